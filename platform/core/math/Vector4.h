#pragma once

#include <cmath>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include "platform/core/math/MathUtil.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"

namespace engine {

/// 4D vector of floats, used for homogeneous coordinates and matrix columns.
struct Vector4 {
    /// X component.
    float x = 0.0f;
    /// Y component.
    float y = 0.0f;
    /// Z component.
    float z = 0.0f;
    /// W component (1 for points, 0 for directions).
    float w = 0.0f;

    /// Below this magnitude Normalized() returns the zero vector.
    static constexpr float kEpsilon = 1e-5f;
    /// Squared distance under which two vectors compare equal (distance 1e-5).
    static constexpr float kEqualSqrDistance = 1e-10f;

    /// Zero vector.
    constexpr Vector4() = default;
    /// Vector from its components.
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    /// Extends a Vector3 with w = 0 (a direction; pass w = 1 explicitly for a point).
    explicit constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    /// Extends a Vector3 with the given w.
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    /// (0, 0, 0, 0).
    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1, 1).
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// Component by index 0..3; throws std::out_of_range otherwise.
    constexpr float& operator[](int i) {
        if (i == 0)
            return x;
        if (i == 1)
            return y;
        if (i == 2)
            return z;
        if (i == 3)
            return w;
        throw std::out_of_range("Vector4 index out of range");
    }
    /// Component by index 0..3; throws std::out_of_range otherwise.
    constexpr float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

    /// Squared length; cheaper than Magnitude() for comparisons.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    /// Length.
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unit-length copy; the zero vector when Magnitude() < kEpsilon.
    Vector4 Normalized() const {
        const float m = Magnitude();
        return m > kEpsilon ? Vector4(x / m, y / m, z / m, w / m) : Zero();
    }
    /// Normalizes in place with the same rule as Normalized().
    void Normalize() { *this = Normalized(); }
    /// Text form with two decimals, e.g. "(1.00, 2.00, 3.00, 4.00)".
    std::string ToString() const;

    /// Adds o component-wise.
    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    /// Subtracts o component-wise.
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    /// Multiplies every component by s.
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    /// Divides every component by s (no zero check).
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    /// Dot product.
    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Distance between two points.
    static float Distance(Vector4 a, Vector4 b);
    /// Component-wise product.
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    /// Component-wise minimum.
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {MathUtil::Min(a.x, b.x), MathUtil::Min(a.y, b.y), MathUtil::Min(a.z, b.z),
                MathUtil::Min(a.w, b.w)};
    }
    /// Component-wise maximum.
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {MathUtil::Max(a.x, b.x), MathUtil::Max(a.y, b.y), MathUtil::Max(a.z, b.z),
                MathUtil::Max(a.w, b.w)};
    }
    /// Interpolates without clamping t.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    /// Interpolates with t clamped to [0, 1].
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, MathUtil::Clamp01(t));
    }
    /// Moves current towards target by at most maxDistance without overshooting.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistance);
    /// Copy of v shortened to maxLength if longer; direction kept.
    static Vector4 ClampMagnitude(Vector4 v, float maxLength);
    /// Part of v along onNormal (any length); zero when onNormal is zero.
    static Vector4 Project(Vector4 v, Vector4 onNormal);
};

/// Component-wise sum.
constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
/// Component-wise difference.
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
/// Negated vector.
constexpr Vector4 operator-(Vector4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
/// Vector scaled by s.
constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
/// Vector scaled by s.
constexpr Vector4 operator*(float s, Vector4 v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
/// Vector divided by s (no zero check).
constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}

/// Approximate equality: squared distance below Vector4::kEqualSqrDistance.
constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).SqrMagnitude() < Vector4::kEqualSqrDistance;
}
/// Negation of operator==.
constexpr bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

/// Drops w.
constexpr Vector3 ToVector3(Vector4 v) {
    return {v.x, v.y, v.z};
}
/// Drops z and w.
constexpr Vector2 ToVector2(Vector4 v) {
    return {v.x, v.y};
}
/// Extends with w = 0.
constexpr Vector4 ToVector4(Vector3 v) {
    return Vector4(v);
}
/// Extends with z = 0 and w = 0.
constexpr Vector4 ToVector4(Vector2 v) {
    return {v.x, v.y, 0.0f, 0.0f};
}

/// Writes ToString() to the stream.
std::ostream& operator<<(std::ostream& os, Vector4 v);

}  // namespace engine
