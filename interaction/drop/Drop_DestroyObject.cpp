/*
 * Consumes an item on a target and runs a timed loop that brings it back. Hiding the item leads to
 * OnDeactivate, which schedules CanEnableObject; a tick that finds the place free goes through
 * EnableObject and Place, and activation ends the loop. A refusal on the way leaves the timer
 * running for the next try. Place relies on the links gathered in OnFirstFrame, so that must have
 * run before the first recovery.
 */
#include "interaction/drop/Drop_DestroyObject.h"

#include <string>

#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drag/Drag_GetChildFromParent2.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_SetParent.h"
#include "interaction/receivers/Targeted_Parent.h"
#include "interaction/tween/ObjectRotate.h"
#include "platform/physics/Physics.h"

void Drop_DestroyObject::OnFirstFrame() {
    engine::Debug::Log("Drop_DestroyObject set up for " + GetSceneObject().Name());
    _originLocalPosition = GetTransform().LocalPosition();
    _originLocalEulerAngles = GetTransform().LocalEulerAngles();
    // Both piles are looked up once, so later reparenting does not change which pile the item
    // returns to.
    _dragGetChildFromParent = GetComponentInParent<Drag_GetChildFromParent>();
    _dragGetChildFromParent2 = GetComponentInParent<Drag_GetChildFromParent2>();
    if (auto setParent = GetComponent<O_SetParent>())
        _parentInteractiveObject = setParent->GetParent();
}

void Drop_DestroyObject::OnEvent() {
    InputState* state = InputState::Instance();
    if (!state || !state->CanInteractTarget(_objectIDs))
        return;
    if (const auto& held = state->_currentHoldObject)
        if (auto rotate = held->GetComponent<ObjectRotate>())
            rotate->StopTween();
    if (auto target = state->_targetInteractiveObject) {
        // The first event may end the target's life, hence the second test before the particle
        // event.
        target->TargetedEvent(TargetedEventType::PlayTweenAnim);
        if (target)
            target->TargetedEvent(TargetedEventType::DropPlayParticle);
    }
    // Both references are dropped before the item goes, so code run by its deactivation no longer
    // finds it held.
    state->_currentHoldObject = {};
    state->_targetInteractiveObject = {};
    if (_canRestore)
        GetSceneObject().SetActive(false);
    else
        engine::Destroy(&GetSceneObject());
}

void Drop_DestroyObject::OnDeactivate() {
    // Done before the _autoRestore test, so a recovery started by hand through RestoreProcessing
    // has a return point too.
    if (auto io = GetComponent<InteractiveObjects>())
        _originPosition = io->_originPosition;
    if (!_autoRestore)
        return;
    if (auto rotate = GetComponent<ObjectRotate>())
        rotate->RestDefaulRotation();
    RestoreProcessing();
}

void Drop_DestroyObject::OnActivate() {
    CancelCalls();
}

void Drop_DestroyObject::RestoreProcessing() {
    // Cancelling first keeps a single timer, and a repeated call restarts the wait. With
    // _recoverTime 5 the checks come after 5, 10 and 15 seconds.
    CancelCalls(&Drop_DestroyObject::CanEnableObject);
    CallRepeating(&Drop_DestroyObject::CanEnableObject, _recoverTime, _recoverTime);
}

void Drop_DestroyObject::CannotEnable() const {
    engine::Debug::Log("can not enable: " + GetSceneObject().Name());
}

void Drop_DestroyObject::CanEnableObject() {
    const std::string& name = GetSceneObject().Name();
    engine::Debug::Log("CanEnableObject called for " + name);
    // This precedes the pile branch, so a radius of 0 also skips the CanAddChild tests; Place can
    // still refuse the item.
    if (_radius <= 0) {
        EnableObject();
        return;
    }
    engine::Debug::Log("No colliders found for 22: " + name);
    if (_isOnRefridgerator) {
        const auto self = GetComponent<InteractiveObjects>();
        // Each pile that exists must have room. With neither, the item goes straight to
        // EnableObject and Place decides.
        if (_dragGetChildFromParent && !_dragGetChildFromParent->CanAddChild(self)) {
            CannotEnable();
            return;
        }
        if (!_dragGetChildFromParent2 || _dragGetChildFromParent2->CanAddChild(self))
            EnableObject();
        else
            CannotEnable();
        return;
    }
    if (!PlaceIsFree()) {
        CannotEnable();
        return;
    }
    InputState* state = InputState::Instance();
    // Reparenting comes before EnableObject, so that a slot or pile used in Place can still take
    // the item over from this root.
    if (auto root = state ? state->mapDefaultParent() : engine::Ref<engine::Transform>())
        GetTransform().SetParent(root.Get(), true);
    EnableObject();
}

bool Drop_DestroyObject::PlaceIsFree() {
    const auto found =
        engine::Physics::OverlapSphere(_originPosition + _offsetPosition, _radius,
                                       engine::LayerMask::GetMask({"InteractiveObject"}));
    if (found.empty())
        return true;
    engine::Debug::Log("Found collider: " + GetSceneObject().Name());
    for (const auto& collider : found) {
        if (!collider)
            continue;
        auto other = collider->GetComponentInParent<InteractiveObjects>();
        // An object must be both draggable and droppable to be ignored; one that can be dragged
        // but not dropped still blocks.
        if (!other || (other->CanDrag() && other->CanDrop()))
            continue;
        engine::Debug::Log("Name: " + other->GetSceneObject().Name());
        return false;
    }
    return true;
}

void Drop_DestroyObject::EnableObject() {
    // Placing comes before activation, so a refused item stays hidden and an accepted one appears
    // where it belongs.
    if (!Place()) {
        CannotEnable();
        return;
    }
    if (_toggleObject)
        _toggleObject->OnStop();
    engine::Debug::Log("Enable: " + GetSceneObject().Name());
    if (_appearIsKinematic)
        if (auto body = GetComponent<engine::RigidBody>())
            body->SetIsKinematic(true);
    GetSceneObject().SetActive(true);
    // Ends the check even when the item was already active and SetActive changed nothing.
    CancelCalls();
}

bool Drop_DestroyObject::Place() {
    const auto self = GetComponent<InteractiveObjects>();
    // Without a recorded slot object the item stands free: it gets the world return point and the
    // local angles from the first frame.
    if (!_parentInteractiveObject) {
        GetTransform().SetPosition(_originPosition);
        GetTransform().SetLocalEulerAngles(_originLocalEulerAngles);
        return true;
    }
    if (!_dragGetChildFromParent && !_dragGetChildFromParent2) {
        auto slot = _parentInteractiveObject->GetComponent<Targeted_Parent>();
        // The slot took another item meanwhile: wait until it is free again.
        if (slot && slot->child() && slot->child() != self)
            return false;
        auto setParent = GetComponent<O_SetParent>();
        if (!setParent || !self) {
            engine::Debug::LogError("Drop_DestroyObject: O_SetParent missing on '" +
                                    GetSceneObject().Name() + "'");
            return false;
        }
        if (!setParent->SetParent(TargetedEventType::GetNewParent, *_parentInteractiveObject))
            return false;
        // The slot records the item only after SetParent has succeeded, so a refusal does not
        // leave the slot claimed by a hidden item.
        if (slot)
            slot->SetChild(self);
        return true;
    }
    // With both piles present this one decides alone; its refusal is not passed on to the other.
    if (_dragGetChildFromParent) {
        engine::Debug::Log("Drag_GetChildFromParent is not null for " + GetSceneObject().Name());
        return _dragGetChildFromParent->AddChild(self);
    }
    return _dragGetChildFromParent2->AddChild(self);
}

void Drop_DestroyObject::AddAction() {
    // Without an InteractiveAction nothing changes, and the ids keep their saved values.
    auto actions = GetComponent<InteractiveAction>();
    if (!actions)
        return;
    _objectIDs = {85};
    actions->GetAllAction();
}
