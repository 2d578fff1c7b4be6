/*
 * Implements the Vector4 versions of formatting, distance, movement, clamping and projection as
 * stateless functions. All four components count alike, so w adds to lengths and distances and is
 * scaled with the rest.
 */
#include "platform/core/math/Vector4.h"

#include <ostream>

#include "platform/core/math/MathFormat.h"

namespace engine {

std::string Vector4::ToString() const {
    return detail::FormatComponents({x, y, z, w});
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistance) {
    const Vector4 diff = target - current;
    const float sqrDist = diff.SqrMagnitude();
    // Returning target itself avoids rounding drift on arrival and, for equal inputs, a division
    // by zero.
    if (sqrDist == 0.0f || (maxDistance >= 0.0f && sqrDist <= maxDistance * maxDistance)) {
        return target;
    }
    return current + diff / std::sqrt(sqrDist) * maxDistance;
}

Vector4 Vector4::ClampMagnitude(Vector4 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) {
        // This scales w too, so a point with w = 1 does not keep that w when it is shortened.
        return v.Normalized() * maxLength;
    }
    return v;
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    const float sqrLen = onNormal.SqrMagnitude();
    // The limit guards the division only and lies far below kEpsilon squared, so very short
    // normals still project.
    if (sqrLen < std::numeric_limits<float>::min()) {
        return Zero();
    }
    return onNormal * (Dot(v, onNormal) / sqrLen);
}

std::ostream& operator<<(std::ostream& os, Vector4 v) {
    return os << v.ToString();
}

}  // namespace engine
