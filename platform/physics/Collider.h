#pragma once
// Collider: base of the shapes that ray casts, overlaps and contacts see.
//
// A collider takes part while it is enabled and its object is active in the hierarchy: it joins
// the physics world's broad phase in OnActivate and leaves it in OnDeactivate (which also runs
// before a destroy takes effect). Its layer is its object's layer, read at query time. Shapes
// follow the object's world transform (position, rotation, scale); the broad phase notices moves
// through Transform::ChangeCount and shape edits through the setters (which call MarkShapeChanged).
// Trap: code that writes the saved fields directly on a live collider must call MarkShapeChanged()
// afterwards.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/detail/WorldShape.h"

namespace engine {

class RigidBody;

/// Base of box, sphere and capsule colliders.
class Collider : public Component {
  public:
    /// True when contacts raise trigger enter/exit instead of collisions (default false).
    bool IsTrigger() const { return isTrigger_; }
    /// Sets whether contacts raise trigger messages.
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    /// Shape center in the object's local space (default zero).
    const Vector3& Center() const { return center_; }
    /// Sets the shape center in local space.
    void SetCenter(const Vector3& center);
    /// The object's layer (0..31).
    int Layer() const { return GetSceneObject().Layer(); }

    /// The nearest rigid body on this object or an ancestor, or null (a static collider).
    RigidBody* AttachedRigidBody() const;
    /// World axis-aligned bounds of the shape now.
    Bounds GetBounds() const { return ComputeWorldShape().bounds; }
    /// The point of the shape nearest to a world point (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    /// The shape in world space now.
    virtual WorldShape ComputeWorldShape() const = 0;
    /// Radius of a sphere around Center() that holds the shape, in local units before scale.
    virtual float LocalBoundingRadius() const = 0;

    /// Tells the broad phase the shape changed (setters call it).
    void MarkShapeChanged();

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("isTrigger", isTrigger_);
        v("center", center_);
    }

    /// Engine callbacks: an active, enabled collider takes part in queries and contacts.
    void OnActivate() override;
    void OnDeactivate() override;

  protected:
    Collider() = default;

    /// The object's world frame: the center in world space, unit axes and axis scales.
    struct Frame {
        Vector3 center;
        Vector3 axis[3];
        float scale[3] = {1, 1, 1};
    };
    Frame WorldFrame() const;

  private:
    bool isTrigger_ = false;
    Vector3 center_;
};

}  // namespace engine
