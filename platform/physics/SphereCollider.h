#pragma once
// SphereCollider: a sphere around center; its radius scales with the largest axis scale.

#include "platform/physics/Collider.h"

namespace engine {

/// A sphere collider.
class SphereCollider : public Collider {
  public:
    /// A sphere of radius 0.5 centred on the object.
    SphereCollider() = default;
    /// Radius in local units (default 0.5).
    float Radius() const { return radius_; }
    /// Sets the radius in local units.
    void SetRadius(float radius);

    /// The sphere in world space now.
    WorldShape ComputeWorldShape() const override;
    /// Radius of a sphere around the center that holds the shape, before scale.
    float LocalBoundingRadius() const override;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v("radius", radius_);
    }

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
