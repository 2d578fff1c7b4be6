/*
 * Objects are placed first and then handed to a collider helper, which attaches the component,
 * sets its shape and returns it so that a caller can chain a further setting such as the trigger
 * flag or the layer.
 */
#pragma once
// Small scene builders shared by the physics tests.

#include <string>

#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace engine::testing {

// The position is in world space even when a parent is given, while the scale is relative to the
// parent.
inline SceneObject* Place(const std::string& name, Vector3 position, Vector3 euler = {},
                          Vector3 scale = Vector3::One(), Transform* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->GetTransform().SetPosition(position);
    o->GetTransform().SetEulerAngles(euler);
    o->GetTransform().SetLocalScale(scale);
    return o;
}

inline BoxCollider* AddBox(SceneObject* o, Vector3 size = Vector3::One(), Vector3 center = {}) {
    auto* c = o->AddComponent<BoxCollider>();
    c->SetSize(size);
    c->SetCenter(center);
    return c;
}

inline SphereCollider* AddSphere(SceneObject* o, float radius = 0.5f, Vector3 center = {}) {
    auto* c = o->AddComponent<SphereCollider>();
    c->SetRadius(radius);
    c->SetCenter(center);
    return c;
}

// The height is the full length with both round ends: height 2 and radius 0.5 put the end centers
// 0.5 from the middle. Direction 0 lays the capsule along x, and the default 1 stands it along y.
inline CapsuleCollider* AddCapsule(SceneObject* o, float radius, float height, int direction = 1) {
    auto* c = o->AddComponent<CapsuleCollider>();
    c->SetRadius(radius);
    c->SetHeight(height);
    c->SetDirection(direction);
    return c;
}

/// Name of the object a ray hits first, or "" for a miss.
inline std::string FirstHit(const Ray& ray, float maxDistance = PhysicsWorld::kInfinity,
                            int mask = kDefaultRaycastLayers) {
    auto hit = Physics::Raycast(ray, maxDistance, mask);
    return hit ? hit->sceneObject->Name() : std::string();
}

}  // namespace engine::testing
