#pragma once
// BoxCollider: a box of the given size around center, in the object's local space.

#include "platform/physics/Collider.h"

namespace engine {

/// A box collider.
class BoxCollider : public Collider {
  public:
    /// A unit box centred on the object.
    BoxCollider() = default;
    /// Full size along the local axes (default (1, 1, 1)); negative parts count as positive.
    const Vector3& Size() const { return size_; }
    /// Sets the full size along the local axes.
    void SetSize(const Vector3& size);

    /// The box in world space now.
    WorldShape ComputeWorldShape() const override;
    /// Radius of a sphere around the center that holds the shape, before scale.
    float LocalBoundingRadius() const override;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v("size", size_);
    }

  private:
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
