#pragma once
// Collision: what OnContactBegin receives. Every field describes the OTHER party of the
// contact; the point is shared by both parties' messages.

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector3.h"

namespace engine {

class Collider;
class RigidBody;

/// A contact seen from one of its two parties.
struct Collision {
    Ref<Collider> collider;        ///< The other collider.
    Ref<SceneObject> sceneObject;  ///< The other collider's object.
    Ref<RigidBody> rigidbody;      ///< The other collider's attached body, or none.
    std::string tag;               ///< The other object's tag at contact time.
    int layer = 0;                 ///< The other object's layer at contact time.
    Vector3 point;                 ///< World contact point (on the surface met by the body).
};

}  // namespace engine
