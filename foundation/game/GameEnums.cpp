/*
 * Unlock keys embed the slot's name, so renaming one changes its keys.
 */
#include "foundation/game/GameEnums.h"

std::string CustomTypeName(CustomType type) {
    return engine::EnumText(type);
}

std::string ClothingUnlockKey(CustomType type, int clothingID) {
    return CustomTypeName(type) + std::to_string(clothingID);
}
