/*
 * Builds a rectangle's text in a fixed stack buffer; the stream operator reuses it, so both
 * outputs match.
 */
#include "platform/core/math/Rect.h"

#include <cstdio>
#include <ostream>

namespace engine {

std::string Rect::ToString() const {
    // Text from huge floats is cut at 159 characters, still null-terminated.
    char buffer[160];
    std::snprintf(buffer, sizeof(buffer), "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)",
                  static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                  static_cast<double>(height));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << r.ToString();
}

}  // namespace engine
