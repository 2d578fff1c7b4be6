/*
 * Turns a radius, a full height and an axis into a world-space capsule, stored as a segment plus a
 * radius, and reports each accepted edit through MarkShapeChanged.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeChanged();
}

std::string CapsuleCollider::CheckDirection(const int& axis) {
    return axis >= 0 && axis <= 2 ? "" : "must be 0, 1 or 2, not " + std::to_string(axis);
}

void CapsuleCollider::SetDirection(int axis) {
    if (std::string why = CheckDirection(axis); !why.empty()) {
        Debug::LogWarning("CapsuleCollider.direction " + why);
        return;
    }
    direction_ = axis;
    MarkShapeChanged();
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
    Frame f = WorldFrame();
    // Saved data may hold any int; an unknown axis reads as Y rather than indexing out of range.
    int a = (direction_ >= 0 && direction_ <= 2) ? direction_ : 1;
    float radialScale = std::max(f.scale[(a + 1) % 3], f.scale[(a + 2) % 3]);
    float r = std::fabs(radius_) * radialScale;
    // Height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5, so the caps end 1 from the center.
    // Height 0.6 would give -0.2, which becomes 0: a sphere.
    float halfLength = std::max(std::fabs(height_) * f.scale[a] * 0.5f - r, 0.0f);
    Vector3 offset = f.axis[a] * halfLength;
    return WorldShape::Capsule(f.center - offset, f.center + offset, r);
}

float CapsuleCollider::LocalBoundingRadius() const {
    // The farthest point is a cap's tip, or the sphere's surface when the height is under twice
    // the radius.
    return std::max(std::fabs(radius_), std::fabs(height_) * 0.5f);
}

}  // namespace engine
