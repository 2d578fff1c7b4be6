/*
 * Links a collider to the physics world: activation registers it, deactivation removes it, and
 * shape edits are reported in between. WorldFrame gives derived shapes their world center, axes
 * and scales.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace engine {

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
    // Setters may run with no current engine or no physics world; there is then nothing to notify.
    if (Engine* e = Engine::TryCurrent())
        if (auto* world = e->FindModule<PhysicsWorld>())
            world->ShapeChanged(*this);
}

RigidBody* Collider::AttachedRigidBody() const {
    return GetSceneObject().GetComponentInParent<RigidBody>(true).Get();
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    return ShapeClosestPoint(ComputeWorldShape(), point);
}

void Collider::OnActivate() {
    Engine::Current().GetModule<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDeactivate() {
    // Unlike activation, this accepts that the world is absent and does nothing.
    if (auto* world = Engine::Current().FindModule<PhysicsWorld>())
        world->RemoveCollider(*this);
}

Collider::Frame Collider::WorldFrame() const {
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    Frame f;
    f.center = m.MultiplyPoint3x4(center_);
    const Vector3 fallback[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int i = 0; i < 3; ++i) {
        Vector4 c = m.GetColumn(i);
        Vector3 v(c.x, c.y, c.z);
        // A matrix column is a scaled axis: (0, 2, 0) gives scale 2 and axis (0, 1, 0). Being a
        // length, the scale is never negative.
        f.scale[i] = v.Magnitude();
        // A zero scale flattens the shape; keep a usable axis so tests stay defined.
        f.axis[i] = f.scale[i] > 1e-12f ? v / f.scale[i] : fallback[i];
    }
    return f;
}

}  // namespace engine
