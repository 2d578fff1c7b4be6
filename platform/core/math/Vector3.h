#pragma once

#include <cmath>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Vector2.h"

namespace engine {

/// 3D vector of floats; the world is left-handed with +X right, +Y up and +Z forward.
struct Vector3 {
    /// X component (right).
    float x = 0.0f;
    /// Y component (up).
    float y = 0.0f;
    /// Z component (forward).
    float z = 0.0f;

    /// Below this magnitude Normalized() returns the zero vector.
    static constexpr float kEpsilon = 1e-5f;
    /// Squared distance under which two vectors compare equal (distance 1e-5).
    static constexpr float kEqualSqrDistance = 1e-10f;

    /// Zero vector.
    constexpr Vector3() = default;
    /// Vector from its components.
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    /// Extends a Vector2 with z = 0.
    explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    /// (0, 0, 0).
    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1).
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    /// (0, 1, 0).
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    /// (0, -1, 0).
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    /// (-1, 0, 0).
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    /// (1, 0, 0).
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    /// (0, 0, 1).
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    /// (0, 0, -1).
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    /// Component by index 0..2; throws std::out_of_range otherwise.
    constexpr float& operator[](int i) {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        if (i == 2)
            return z;
        throw std::out_of_range("Vector3 index out of range");
    }
    /// Component by index 0..2; throws std::out_of_range otherwise.
    constexpr float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

    /// Squared length; cheaper than Magnitude() for comparisons.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// Length.
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit-length copy; the zero vector when Magnitude() < kEpsilon.
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > kEpsilon ? Vector3(x / m, y / m, z / m) : Zero();
    }
    /// Normalizes in place with the same rule as Normalized().
    void Normalize() { *this = Normalized(); }
    /// Text form with two decimals, e.g. "(1.00, 2.00, 3.00)".
    std::string ToString() const;

    /// Adds o component-wise.
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    /// Subtracts o component-wise.
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    /// Multiplies every component by s.
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    /// Divides every component by s (no zero check).
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    /// Dot product.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product; Cross(Up, Forward) == Right, Cross(Right, Up) == Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Distance between two points.
    static float Distance(Vector3 a, Vector3 b);
    /// Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    /// Component-wise minimum.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {MathUtil::Min(a.x, b.x), MathUtil::Min(a.y, b.y), MathUtil::Min(a.z, b.z)};
    }
    /// Component-wise maximum.
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {MathUtil::Max(a.x, b.x), MathUtil::Max(a.y, b.y), MathUtil::Max(a.z, b.z)};
    }
    /// Interpolates without clamping t.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Interpolates with t clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, MathUtil::Clamp01(t));
    }
    /// Moves current towards target by at most maxDistance without overshooting.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    /// Copy of v shortened to maxLength if longer; direction kept.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    /// Unsigned angle between two directions in degrees, [0, 180]; 0 if either is zero.
    static float Angle(Vector3 from, Vector3 to);
    /// Angle in degrees, (-180, 180], signed by which side of axis the turn from -> to lies.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// Part of v along onNormal (any length); zero when onNormal is zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    /// v minus its part along planeNormal (any length).
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    /// Mirrors direction off a surface with the given unit normal.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal);
};

/// Component-wise sum.
constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
/// Component-wise difference.
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
/// Negated vector.
constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
/// Vector scaled by s.
constexpr Vector3 operator*(Vector3 v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
/// Vector scaled by s.
constexpr Vector3 operator*(float s, Vector3 v) {
    return {v.x * s, v.y * s, v.z * s};
}
/// Vector divided by s (no zero check).
constexpr Vector3 operator/(Vector3 v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}

/// Approximate equality: squared distance below Vector3::kEqualSqrDistance.
constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < Vector3::kEqualSqrDistance;
}
/// Negation of operator==.
constexpr bool operator!=(Vector3 a, Vector3 b) {
    return !(a == b);
}

constexpr Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

/// Drops z.
constexpr Vector2 ToVector2(Vector3 v) {
    return Vector2(v);
}
/// Extends with z = 0.
constexpr Vector3 ToVector3(Vector2 v) {
    return Vector3(v);
}

/// Writes ToString() to the stream.
std::ostream& operator<<(std::ostream& os, Vector3 v);

}  // namespace engine
