#include "foundation/game/GameEnums.h"

#include <array>

std::string CustomTypeName(CustomType type) {
    static constexpr std::array<const char*, 20> kNames = {
        "Backpack", "Band",        "Beard", "Bow",     "Bracelet",  "Crossbodie", "Dress",
        "Earing",   "FullOutfit",  "Hair",  "Hat",     "Headphone", "Pant",       "Shirt",
        "Shoes",    "Shoulderbag", "Skirt", "Glasses", "Emotion",   "BodySize"};
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(kNames.size()))
        return std::to_string(index);
    return kNames[static_cast<std::size_t>(index)];
}

std::string ClothingUnlockKey(CustomType type, int clothingID) {
    return CustomTypeName(type) + std::to_string(clothingID);
}
