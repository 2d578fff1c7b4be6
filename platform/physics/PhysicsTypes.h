#pragma once
// Registration of the physics components that scene files may name.

namespace engine {
class TypeRegistry;

/// Registers BoxCollider, SphereCollider, CapsuleCollider, RigidBody and NavigationAgent.
void RegisterPhysicsTypes(TypeRegistry& registry);
}  // namespace engine
