/*
 * Makes the held body kinematic and moves the object under the map root, writing each only when it
 * differs, so repeated drag steps change nothing; a missing body does not prevent the reparenting.
 */
#include "interaction/drag/Drag_Base.h"

#include "interaction/input/InputState.h"

void Drag_Base::OnEvent() {
    if (engine::RigidBody* body = rb.Get()) {
        if (!body->IsKinematic())
            body->SetIsKinematic(true);
    } else {
        engine::Debug::LogError("Drag_Base: rb missing on '" + GetSceneObject().Name() + "'");
    }
    InputState* state = InputState::Instance();
    const auto root = state ? state->mapDefaultParent() : engine::Ref<engine::Transform>();
    if (root && GetTransform().Parent() != root.Get())
        GetTransform().SetParent(root.Get(), true);
}
