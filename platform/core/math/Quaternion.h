#pragma once

#include <iosfwd>
#include <string>

#include "platform/core/math/Vector3.h"

namespace engine {

/// Unit quaternion describing a rotation; all angles in the API are in degrees. Euler angles
/// apply Z (roll) first, then X (pitch), then Y (yaw), all in world axes.
struct Quaternion {
    /// Vector part, x.
    float x = 0.0f;
    /// Vector part, y.
    float y = 0.0f;
    /// Vector part, z.
    float z = 0.0f;
    /// Scalar part; 1 for the identity.
    float w = 1.0f;

    /// Identity rotation.
    constexpr Quaternion() = default;
    /// Raw components; no normalization is done.
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// No rotation.
    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// Rotation from Euler angles in degrees, applied Z, then X, then Y (qY * qX * qZ).
    static Quaternion Euler(float x, float y, float z);
    /// Euler(e.x, e.y, e.z).
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Rotation of `degrees` around axis (any length; a zero axis gives Identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Rotation whose +Z faces forward and +Y leans towards up; Identity for a zero forward, and
    /// the shortest turn from +Z when up is parallel to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// Rotation taking +X, +Y, +Z to right, up, forward; they must be orthonormal with
    /// right == Cross(up, forward).
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);
    /// Shortest rotation turning direction from onto direction to (any lengths).
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Spherical interpolation along the shorter arc with t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// Spherical interpolation along the shorter arc; t outside [0, 1] extrapolates.
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalized linear interpolation along the shorter arc with t clamped; faster than Slerp.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    /// Normalized linear interpolation along the shorter arc; t is not clamped.
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from towards to by at most maxDegrees without overshooting; negative turns away.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    /// Inverse rotation (conjugate divided by the squared norm).
    static Quaternion Inverse(Quaternion q);
    /// 4D dot product; |Dot| near 1 means the same rotation.
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees, [0, 180], of the rotation taking a to b.
    static float Angle(Quaternion a, Quaternion b);

    /// Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation.
    /// At +-90 pitch the roll is reported as 0 and folded into yaw.
    Vector3 EulerAngles() const;
    /// Unit-length copy; Identity when the norm is (near) zero.
    Quaternion Normalized() const;
    /// Normalizes in place with the same rule as Normalized().
    void Normalize() { *this = Normalized(); }
    /// Text form with five decimals, e.g. "(0.00000, 0.00000, 0.00000, 1.00000)".
    std::string ToString() const;
};

/// Composition: (a * b) * v == a * (b * v), i.e. b is applied first.
Quaternion operator*(Quaternion a, Quaternion b);
/// Rotates v by q (q is assumed unit length).
Vector3 operator*(Quaternion q, Vector3 v);
/// Same rotation: |Dot(a, b)| > 1 - 1e-6, so q and -q are equal; within about 0.16 degrees.
bool operator==(Quaternion a, Quaternion b);
/// Negation of operator==.
inline bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}
/// Writes ToString() to the stream.
std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace engine
