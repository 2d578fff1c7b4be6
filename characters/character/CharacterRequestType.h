#pragma once
// CharacterRequestType: what a character asks for (stored in designer data by value).

#include "platform/core/Core.h"

/// A character's request kind.
enum class CharacterRequestType : int {
    Food = 0,
    Drink = 1,
    Medicine = 2,
    Injection = 3,
    HairDressing = 4,
    SeeSaw = 5,
    Slide = 6,
    Bath = 7,
    None = 8,
};

/// The names of CharacterRequestType values, as data files and texts spell them.
inline constexpr engine::EnumName<CharacterRequestType> kCharacterRequestTypeNames[] = {
    {"Food", CharacterRequestType::Food},
    {"Drink", CharacterRequestType::Drink},
    {"Medicine", CharacterRequestType::Medicine},
    {"Injection", CharacterRequestType::Injection},
    {"HairDressing", CharacterRequestType::HairDressing},
    {"SeeSaw", CharacterRequestType::SeeSaw},
    {"Slide", CharacterRequestType::Slide},
    {"Bath", CharacterRequestType::Bath},
    {"None", CharacterRequestType::None},
};
/// The name table of CharacterRequestType.
constexpr std::span<const engine::EnumName<CharacterRequestType>> EnumNames(CharacterRequestType) {
    return kCharacterRequestTypeNames;
}
