/*
 * Implements the Vector2 functions that format, move, clamp, measure angles and project, on top of
 * the inline operators, Dot and SqrMagnitude in the header. They are pure functions on values and
 * share no state. Limits are tested on squared lengths, so the early returns need no square root.
 */
#include "platform/core/math/Vector2.h"

#include <ostream>

#include "platform/core/math/MathFormat.h"

namespace engine {

std::string Vector2::ToString() const {
    return detail::FormatComponents({x, y});
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const Vector2 diff = target - current;
    const float sqrDist = diff.SqrMagnitude();
    // The zero test prevents 0/0 below. The sign is tested because a negative maxDistance squares
    // to a positive number; such a call moves away from target. From (0,0) to (3,4), 5 returns
    // target, 2 gives (1.2,1.6) and -5 gives (-3,-4).
    if (sqrDist == 0.0f || (maxDistance >= 0.0f && sqrDist <= maxDistance * maxDistance)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistance;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) {
        return v.Normalized() * maxLength;
    }
    return v;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    // atan2 stays accurate for nearly parallel vectors where acos(dot) loses precision.
    const float cross = from.x * to.y - from.y * to.x;
    return std::atan2(MathUtil::Abs(cross), Dot(from, to)) * MathUtil::kRad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    const float degrees = std::atan2(cross, Dot(from, to)) * MathUtil::kRad2Deg;
    // A cross product of -0.0 with a negative dot, as for (-1,0) to (1,0), makes atan2 return -pi;
    // folding it keeps opposite directions at +180.
    return degrees <= -180.0f ? 180.0f : degrees;
}

Vector2 Vector2::Project(Vector2 v, Vector2 onNormal) {
    const float sqrLen = onNormal.SqrMagnitude();
    // Below the smallest normal float the division could overflow or be 0/0.
    if (sqrLen < std::numeric_limits<float>::min()) {
        return Zero();
    }
    return onNormal * (Dot(v, onNormal) / sqrLen);
}

Vector2 Vector2::ProjectOnPlane(Vector2 v, Vector2 planeNormal) {
    return v - Project(v, planeNormal);
}

std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << v.ToString();
}

}  // namespace engine
