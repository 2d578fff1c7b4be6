#include "characters/character/HandType.h"

const std::vector<std::pair<std::string, HandType>>& HandTypeNames() {
    static const std::vector<std::pair<std::string, HandType>> names = {
        {"Left", HandType::Left}, {"Right", HandType::Right}, {"None", HandType::None}};
    return names;
}

std::string ToString(HandType type) {
    for (const auto& [name, value] : HandTypeNames())
        if (value == type)
            return name;
    return std::to_string(static_cast<int>(type));
}
