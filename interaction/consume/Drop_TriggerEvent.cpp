/*
 * Swaps the released item for a new object at the same pose. The shared InputState supplies the
 * target and, for a moment, carries the copy to it: the copy is set as the held object, NewChild
 * is sent, and both references are cleared before the item is destroyed.
 */
#include "interaction/consume/Drop_TriggerEvent.h"

#include <string>

#include "interaction/click/LooseCopy.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_SetParent.h"

void Drop_TriggerEvent::OnEvent() {
    InputState* state = InputState::Instance();
    if (!state || !state->CanInteractTarget(_objectIDs))
        return;
    const std::string& name = GetSceneObject().Name();
    // Without a replacement the method leaves before anything is spawned, so the item survives; a
    // missing particle system only logs a warning.
    if (!_objectChange) {
        engine::Debug::LogWarning("Object Change is not assigned in " + name);
        return;
    }
    const engine::Vector3 position = GetTransform().Position();
    const engine::Quaternion rotation = GetTransform().Rotation();
    if (_particleSystem) {
        if (engine::SceneObject* effect =
                CopyIntoSceneOf(_particleSystem->GetSceneObject(), *this, position, rotation))
            engine::Destroy(effect, 5.0f);
    } else {
        engine::Debug::LogWarning("Particle System is not assigned in " + name);
    }
    engine::Debug::Log("Trigger Event");
    engine::SceneObject* copy = CopyIntoSceneOf(*_objectChange, *this, position, rotation);
    if (!copy)
        return;
    copy->SetActive(true);

    // The seat is asked for before NewChild goes out, so the answer describes the target as it was
    // before it took the copy.
    const engine::Ref<InteractiveObjects> target = state->_targetInteractiveObject;
    const engine::Ref<InteractiveObjects> made = copy->GetComponent<InteractiveObjects>();
    const engine::Ref<engine::Transform> seat =
        target ? target->TargetedValue(TargetedEventType::GetNewParent).AsTransform()
               : engine::Ref<engine::Transform>();
    // The slot records what it is handed as the held object: the copy, not the item.
    state->_currentHoldObject = made;
    if (target)
        target->TargetedEvent(TargetedEventType::NewChild);

    engine::Transform& pose = copy->GetTransform();
    if (seat) {
        // The world pose need not be kept here, since the local position and rotation are
        // overwritten next.
        pose.SetParent(seat.Get(), false);
        pose.SetLocalPosition(engine::Vector3::Zero());
        pose.SetLocalRotation(engine::Quaternion::Identity());
        // Taking the copy out later frees the slot it was put in.
        if (auto setParent = copy->GetComponent<O_SetParent>(); setParent && target)
            setParent->SetInteractiveParent(target);
    } else if (auto root = state->mapDefaultParent()) {
        pose.SetParent(root.Get(), true);
    }
    if (engine::Transform* parent = pose.Parent())
        engine::Debug::Log("Set Parent to " + parent->GetSceneObject().Name());
    // Set after parenting in either branch, so a local scale left by the reparenting does not
    // remain.
    pose.SetLocalScale(engine::Vector3::One());
    state->_targetInteractiveObject = {};
    state->_currentHoldObject = {};
    engine::Destroy(&GetSceneObject());
}
