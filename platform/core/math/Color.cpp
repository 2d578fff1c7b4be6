/*
 * Converts colours to and from text. Parsing gives nullopt for malformed hex instead of a partial
 * colour. Writing hex clamps and rounds each channel, so values outside [0, 1] do not survive a
 * round trip.
 */
#include "platform/core/math/Color.h"

#include <cmath>
#include <ostream>

#include "platform/core/math/MathFormat.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int ToByte(float channel) {
    // Rounds to nearest, so 0.5 gives 127.5 and then 128.
    return static_cast<int>(std::lround(MathUtil::Clamp01(channel) * 255.0f));
}

void AppendByte(std::string& out, int value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Needs a value from 0 to 255 to stay inside the table; 171 splits into 10 and 11, written
    // "AB".
    out += kDigits[value >> 4];
    out += kDigits[value & 0xF];
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 1 because six digits never reach the fourth channel.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        // The length check leaves an even count, so i + 1 is in range.
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHexRGB() const {
    std::string out = "#";
    AppendByte(out, ToByte(r));
    AppendByte(out, ToByte(g));
    AppendByte(out, ToByte(b));
    return out;
}

std::string Color::ToHex() const {
    std::string out = ToHexRGB();
    AppendByte(out, ToByte(a));
    return out;
}

std::string Color::ToString() const {
    return "RGBA" + detail::FormatComponents({r, g, b, a}, 3);
}

std::ostream& operator<<(std::ostream& os, Color c) {
    return os << c.ToString();
}

}  // namespace engine
