#pragma once
// HandType: which hand of a character (stored in designer data by value).

#include <span>
#include <string>

#include "platform/core/Core.h"

/// A character's hand.
enum class HandType : int { Left = 0, Right = 1, None = 2 };

/// The names of HandType, in value order.
inline constexpr engine::EnumName<HandType> kHandTypeNames[] = {
    {"Left", HandType::Left}, {"Right", HandType::Right}, {"None", HandType::None}};
/// The name table of HandType (found by the type registry, the JSON reader and log texts).
constexpr std::span<const engine::EnumName<HandType>> EnumNames(HandType) {
    return kHandTypeNames;
}

/// The name of a value ("Left"); the number in decimal for a value outside the table.
std::string ToString(HandType type);
