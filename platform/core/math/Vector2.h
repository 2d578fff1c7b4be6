#pragma once

#include <cmath>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "platform/core/math/MathUtil.h"

namespace engine {

struct Vector3;

/// 2D vector of floats for screen positions, UVs and flat gameplay math; +Y is up.
struct Vector2 {
    /// X component (right).
    float x = 0.0f;
    /// Y component (up).
    float y = 0.0f;

    /// Below this magnitude Normalized() returns the zero vector.
    static constexpr float kEpsilon = 1e-5f;
    /// Squared distance under which two vectors compare equal (distance 1e-5).
    static constexpr float kEqualSqrDistance = 1e-10f;

    /// Zero vector.
    constexpr Vector2() = default;
    /// Vector from its components.
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    /// Drops z from a Vector3 (defined in Vector3.h).
    explicit constexpr Vector2(const Vector3& v);

    /// (0, 0).
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    /// (1, 1).
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    /// (0, 1).
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    /// (0, -1).
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    /// (-1, 0).
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    /// (1, 0).
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    /// Component by index 0..1; throws std::out_of_range otherwise.
    constexpr float& operator[](int i) {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        throw std::out_of_range("Vector2 index out of range");
    }
    /// Component by index 0..1; throws std::out_of_range otherwise.
    constexpr float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

    /// Squared length; cheaper than Magnitude() for comparisons.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// Length.
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit-length copy; the zero vector when Magnitude() < kEpsilon.
    Vector2 Normalized() const {
        const float m = Magnitude();
        return m > kEpsilon ? Vector2(x / m, y / m) : Zero();
    }
    /// Normalizes in place with the same rule as Normalized().
    void Normalize() { *this = Normalized(); }
    /// Text form with two decimals, e.g. "(1.00, 2.00)".
    std::string ToString() const;

    /// Adds o component-wise.
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    /// Subtracts o component-wise.
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    /// Multiplies both components by s.
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    /// Divides both components by s (no zero check).
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    /// Dot product.
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Distance between two points.
    static float Distance(Vector2 a, Vector2 b);
    /// Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise minimum.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {MathUtil::Min(a.x, b.x), MathUtil::Min(a.y, b.y)};
    }
    /// Component-wise maximum.
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {MathUtil::Max(a.x, b.x), MathUtil::Max(a.y, b.y)};
    }
    /// Interpolates without clamping t.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Interpolates with t clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, MathUtil::Clamp01(t));
    }
    /// Moves current towards target by at most maxDistance without overshooting.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    /// Copy of v shortened to maxLength if longer; direction kept.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    /// Unsigned angle between two directions in degrees, [0, 180]; 0 if either is zero.
    static float Angle(Vector2 from, Vector2 to);
    /// Signed angle in degrees, (-180, 180], positive counter-clockwise (from +X towards +Y).
    static float SignedAngle(Vector2 from, Vector2 to);
    /// Part of v along onNormal (any length); zero when onNormal is zero.
    static Vector2 Project(Vector2 v, Vector2 onNormal);
    /// v minus its part along planeNormal (any length).
    static Vector2 ProjectOnPlane(Vector2 v, Vector2 planeNormal);
    /// Mirrors direction off a surface with the given unit normal.
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal);
    /// v rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
};

/// Component-wise sum.
constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
/// Component-wise difference.
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
/// Negated vector.
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
/// Vector scaled by s.
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
/// Vector scaled by s.
constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}
/// Vector divided by s (no zero check).
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}

/// Approximate equality: squared distance below Vector2::kEqualSqrDistance.
constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < Vector2::kEqualSqrDistance;
}
/// Negation of operator==.
constexpr bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

constexpr Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

/// Writes ToString() to the stream.
std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace engine
