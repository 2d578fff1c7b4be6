#pragma once
// HandType: which hand of a character (stored in designer data by value).

#include <string>
#include <utility>
#include <vector>

/// A character's hand.
enum class HandType : int { Left = 0, Right = 1, None = 2 };

/// Every value with its name, in value order (for the type registry and for log texts).
const std::vector<std::pair<std::string, HandType>>& HandTypeNames();
/// The name of a value ("Left"); the number in decimal for a value outside the list.
std::string ToString(HandType type);
