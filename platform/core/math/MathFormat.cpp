/*
 * Joins floats into one bracketed list with fixed decimals: {1, 0.5} with 3 gives "(1.000,
 * 0.500)".
 */
#include "platform/core/math/MathFormat.h"

#include <cstdio>

namespace engine::detail {

std::string FormatComponents(std::initializer_list<float> values, int decimals) {
    std::string out = "(";
    char buffer[64];
    bool first = true;
    for (float v : values) {
        if (!first) {
            out += ", ";
        }
        first = false;
        // A float has at most 39 integer digits, so three decimals fit easily.
        std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, static_cast<double>(v));
        out += buffer;
    }
    out += ")";
    return out;
}

}  // namespace engine::detail
