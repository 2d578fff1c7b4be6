#pragma once
// RigidBody: makes its object (and the colliders on it and its descendants that have no nearer
// body) move under the physics world at the fixed step.
//
// A dynamic body (not kinematic) falls under gravity when useGravity is set and stops on the
// top of colliders below it, losing its velocity (no bounce, no sliding, no rotation). Contacts of
// a dynamic body raise OnContactBegin; a kinematic body only raises trigger messages and moves
// only when code or a tween moves its transform. Turning a body kinematic clears its velocity.

#include "platform/core/Component.h"
#include "platform/core/math/Vector3.h"

namespace engine {

/// A simulated body.
class RigidBody : public Component {
  public:
    /// A dynamic body of mass 1 under gravity, at rest.
    RigidBody() = default;

    /// True when physics does not move the body (default false).
    bool IsKinematic() const { return isKinematic_; }
    /// Sets whether physics moves the body; becoming kinematic zeroes the velocity.
    void SetIsKinematic(bool kinematic);
    /// True when gravity accelerates the body (default true).
    bool UseGravity() const { return useGravity_; }
    /// Sets whether gravity accelerates the body.
    void SetUseGravity(bool use) { useGravity_ = use; }
    /// Velocity in world units per second (default zero; not saved).
    const Vector3& Velocity() const { return velocity_; }
    /// Sets the velocity in world units per second.
    void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }
    /// Mass in kilograms (default 1; kept for data, the simple solver does not use it).
    float Mass() const { return mass_; }
    /// Sets the mass in kilograms.
    void SetMass(float mass) { mass_ = mass; }

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("mass", mass_);
        v("useGravity", useGravity_);
        v("isKinematic", isKinematic_);
    }

    /// Engine callbacks: an active, enabled body is moved by the fixed step.
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.0f;
    Vector3 velocity_;
};

}  // namespace engine
