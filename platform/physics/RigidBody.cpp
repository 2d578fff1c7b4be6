/*
 * Enters the body in the physics world while it is active and zeroes its velocity on turning
 * kinematic; deactivation does nothing when no world module is found.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

void RigidBody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (kinematic)
        velocity_ = Vector3::Zero();
}

void RigidBody::OnActivate() {
    Engine::Current().GetModule<PhysicsWorld>().AddBody(*this);
}

void RigidBody::OnDeactivate() {
    if (auto* world = Engine::Current().FindModule<PhysicsWorld>())
        world->RemoveBody(*this);
}

}  // namespace engine
