/*
 * Implements the Vector3 counterparts of the same stateless operations, with angles taken from the
 * 3D cross product instead of a scalar one. SignedAngle builds on Angle, and ProjectOnPlane on
 * Project, so a change to either base function changes both results.
 */
#include "platform/core/math/Vector3.h"

#include <ostream>

#include "platform/core/math/MathFormat.h"

namespace engine {

std::string Vector3::ToString() const {
    return detail::FormatComponents({x, y, z});
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 diff = target - current;
    const float sqrDist = diff.SqrMagnitude();
    if (sqrDist == 0.0f || (maxDistance >= 0.0f && sqrDist <= maxDistance * maxDistance)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) {
        return v.Normalized() * maxLength;
    }
    return v;
}

// The cross length carries the sine and the dot the cosine, both scaled by the same two lengths,
// so the inputs need not be unit length. A zero vector gives atan2(0, 0), which is 0.
float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 stays accurate for nearly parallel vectors where acos(dot) loses precision.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * MathUtil::kRad2Deg;
}

// Only the side of axis matters, not its length. Right to Up has cross product Forward, so axis
// Forward gives 90 and Back gives -90.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * MathUtil::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLen = onNormal.SqrMagnitude();
    if (sqrLen < std::numeric_limits<float>::min()) {
        return Zero();
    }
    return onNormal * (Dot(v, onNormal) / sqrLen);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // A zero planeNormal projects to zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << v.ToString();
}

}  // namespace engine
