/*
 * Resolves the sphere to a zero-length capsule whose radius follows the largest axis scale: radius
 * -0.5 at scale (1, 2, 3) gives 1.5.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

WorldShape SphereCollider::ComputeWorldShape() const {
    Frame f = WorldFrame();
    float r = std::fabs(radius_) * std::max({f.scale[0], f.scale[1], f.scale[2]});
    return WorldShape::Capsule(f.center, f.center, r);
}

float SphereCollider::LocalBoundingRadius() const {
    return std::fabs(radius_);
}

}  // namespace engine
