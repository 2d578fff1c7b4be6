#pragma once
// RayHit: what a ray cast found.

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector3.h"

namespace engine {

class Collider;
class RigidBody;

/// One hit of a ray cast.
struct RayHit {
    Ref<Collider> collider;        ///< The collider hit.
    Ref<SceneObject> sceneObject;  ///< The collider's object.
    Ref<RigidBody> rigidbody;      ///< The collider's attached body, or none.
    Vector3 point;                 ///< World point where the ray entered the shape.
    Vector3 normal;                ///< Unit surface normal at point, facing the ray.
    float distance = 0;            ///< Distance from the ray origin to point.
};

}  // namespace engine
