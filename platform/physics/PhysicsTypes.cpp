/*
 * Pairs physics component types with text names in the registry the caller passes in.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/data/TypeRegistry.h"
#include "platform/physics/Physics.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    // Each name is a separate literal, so renaming a C++ class leaves the name scene files use
    // unchanged.
    registry.Component<BoxCollider>("BoxCollider")
        .Component<SphereCollider>("SphereCollider")
        .Component<CapsuleCollider>("CapsuleCollider")
        .Component<RigidBody>("RigidBody")
        .Component<NavigationAgent>("NavigationAgent");
}

}  // namespace engine
