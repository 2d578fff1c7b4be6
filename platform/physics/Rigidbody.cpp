/*
 * Registers the body with the physics world on enable, removes it on disable if a world is found,
 * and drops its velocity on turning kinematic.
 */
#include "physics/Rigidbody.h"

#include "core/Engine.h"
#include "physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (kinematic)
        velocity_ = Vector3::Zero();
}

void Rigidbody::OnEnable() {
    Engine::Current().GetModule<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = Engine::Current().FindModule<PhysicsWorld>())
        world->RemoveBody(*this);
}

}  // namespace engine
