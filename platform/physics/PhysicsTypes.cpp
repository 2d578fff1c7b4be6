#include "physics/PhysicsTypes.h"

#include "data/TypeRegistry.h"
#include "physics/Physics.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Component<BoxCollider>("BoxCollider")
        .Component<SphereCollider>("SphereCollider")
        .Component<CapsuleCollider>("CapsuleCollider")
        .Component<Rigidbody>("Rigidbody")
        .Component<NavMeshAgent>("NavMeshAgent");
}

}  // namespace engine
