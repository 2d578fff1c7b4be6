#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    MarkShapeChanged();
}

WorldShape BoxCollider::ComputeWorldShape() const {
    Frame f = WorldFrame();
    Vector3 half(std::fabs(size_.x) * f.scale[0] * 0.5f, std::fabs(size_.y) * f.scale[1] * 0.5f,
                 std::fabs(size_.z) * f.scale[2] * 0.5f);
    return WorldShape::Box(f.center, f.axis, half);
}

float BoxCollider::LocalBoundingRadius() const {
    // The sum, not the diagonal: a box whose axes a parent's uneven scale tilts toward each
    // other reaches that far within its kept bounds.
    return 0.5f * (std::fabs(size_.x) + std::fabs(size_.y) + std::fabs(size_.z));
}

}  // namespace engine
