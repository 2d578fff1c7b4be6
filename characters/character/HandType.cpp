/*
 * Turns a hand value into text through the enum name table.
 */
#include "characters/character/HandType.h"

std::string ToString(HandType type) {
    return engine::EnumText(type);
}
