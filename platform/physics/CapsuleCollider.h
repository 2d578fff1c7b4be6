#pragma once
// CapsuleCollider: a capsule around center along one local axis. height is the full length
// including both caps (a height under twice the radius gives a sphere); the radius scales with
// the larger of the two other axis scales, the height with the axis's own scale.

#include <string>

#include "platform/physics/Collider.h"

namespace engine {

/// A capsule collider.
class CapsuleCollider : public Collider {
  public:
    /// A Y-axis capsule of radius 0.5 and height 2 centred on the object.
    CapsuleCollider() = default;
    /// Radius in local units (default 0.5).
    float Radius() const { return radius_; }
    /// Sets the radius in local units.
    void SetRadius(float radius);
    /// Full length including the caps, in local units (default 2).
    float Height() const { return height_; }
    /// Sets the full length in local units.
    void SetHeight(float height);
    /// Local axis the capsule runs along: 0 = X, 1 = Y (default), 2 = Z; others are refused
    /// with a warning.
    int Direction() const { return direction_; }
    /// Sets the axis; other values than 0, 1 and 2 are refused with a warning.
    void SetDirection(int axis);
    /// Why an axis is refused ("" for 0, 1 and 2); loading checks the same.
    static std::string CheckDirection(const int& axis);

    /// The capsule in world space now.
    WorldShape ComputeWorldShape() const override;
    /// Radius of a sphere around the center that holds the shape, before scale.
    float LocalBoundingRadius() const override;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v("radius", radius_);
        v("height", height_);
        v("direction", direction_, &CapsuleCollider::CheckDirection);
    }

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
