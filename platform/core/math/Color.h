#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math/MathUtil.h"

namespace engine {

/// Linear RGBA colour with float channels, nominally in [0, 1] (values outside are allowed).
struct Color {
    /// Red channel.
    float r = 0.0f;
    /// Green channel.
    float g = 0.0f;
    /// Blue channel.
    float b = 0.0f;
    /// Alpha; 1 is opaque.
    float a = 1.0f;

    /// Squared 4D distance under which two colours compare equal.
    static constexpr float kEqualSqrDistance = 1e-10f;

    /// Opaque black.
    constexpr Color() = default;
    /// Colour from channels; alpha defaults to opaque.
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    /// (1, 1, 1, 1).
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// (0, 0, 0, 1).
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// (1, 0, 0, 1).
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    /// (0, 1, 0, 1).
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    /// (0, 0, 1, 1).
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// (1, 0.92, 0.016, 1): a warm yellow, not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    /// (0, 1, 1, 1).
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    /// (1, 0, 1, 1).
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    /// (0.5, 0.5, 0.5, 1).
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    /// Fully transparent black (0, 0, 0, 0).
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Per-channel interpolation, alpha included, with t clamped to [0, 1].
    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, MathUtil::Clamp01(t));
    }
    /// Per-channel interpolation without clamping t.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }

    /// Parses "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case; nullopt otherwise
    /// (missing '#', other lengths, spaces, non-hex characters).
    static std::optional<Color> FromHex(std::string_view text);
    /// "#RRGGBBAA" in upper case; channels are clamped to [0, 1] and rounded to 8 bits.
    std::string ToHex() const;
    /// "#RRGGBB" in upper case, alpha dropped; same rounding as ToHex().
    std::string ToHexRGB() const;
    /// Text form with three decimals, e.g. "RGBA(1.000, 0.000, 0.000, 1.000)".
    std::string ToString() const;

    /// Adds o per channel.
    constexpr Color& operator+=(Color o) {
        r += o.r;
        g += o.g;
        b += o.b;
        a += o.a;
        return *this;
    }
    /// Multiplies every channel, alpha included, by s.
    constexpr Color& operator*=(float s) {
        r *= s;
        g *= s;
        b *= s;
        a *= s;
        return *this;
    }
};

/// Per-channel sum, alpha included; not clamped.
constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
/// Per-channel difference, alpha included; not clamped.
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Per-channel product (tinting), alpha included.
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
/// Every channel, alpha included, scaled by s.
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
/// Every channel, alpha included, scaled by s.
constexpr Color operator*(float s, Color c) {
    return c * s;
}
/// Every channel, alpha included, divided by s (no zero check).
constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}

/// Approximate equality: squared RGBA distance below Color::kEqualSqrDistance.
constexpr bool operator==(Color x, Color y) {
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < Color::kEqualSqrDistance;
}
/// Negation of operator==.
constexpr bool operator!=(Color x, Color y) {
    return !(x == y);
}

/// Writes ToString() to the stream.
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace engine
