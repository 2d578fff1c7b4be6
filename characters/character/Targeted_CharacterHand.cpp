/*
 * Turns targeting events on a hand into changes of the held object, the rig's record of it and the
 * take-back object. NewChild takes the object from the shared InputState, while ResetChild empties
 * hand and record before reloading the owner's clips. CharacterDrop hands the drop to the held
 * object and does not itself clear _child. GetValue answers the types that CanGetValue admits, so
 * both lists must change together.
 */
#include "characters/character/Targeted_CharacterHand.h"

#include "characters/character/CharacterReference.h"
#include "characters/character/Targeted_Character.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_ReturnToOriginalPosition.h"

void Targeted_CharacterHand::OnEvent(TargetedEventType type) {
    switch (type) {
        case TargetedEventType::NewChild: {
            InputState* state = InputState::Instance();
            SetNewChild(state ? state->currentHoldObject() : engine::Ref<InteractiveObjects>());
            break;
        }
        case TargetedEventType::ResetChild:
            _child = nullptr;
            // The record is cleared before ReloadAnim, so the reload runs with this hand already
            // recorded as empty.
            if (CharacterReference* owner = rig())
                owner->ClearHandInfor(_handType);
            if (Targeted_Character* character = _baseChar.Get())
                character->ReloadAnim();
            HideItemInHand();
            break;
        case TargetedEventType::CharacterDrop:
            // The local pointer keeps the object reachable below even if its drop actions send
            // ResetChild, which empties _child.
            if (InteractiveObjects* held = _child.Get()) {
                held->CharacterDropEvent();
                if (auto home = held->GetComponent<O_ReturnToOriginalPosition>()) {
                    engine::Debug::Log("Return to original position");
                    home->OnStop();
                    // A kinematic body is no longer moved by physics forces once the return has
                    // been stopped.
                    if (auto body = held->GetComponent<engine::RigidBody>())
                        body->SetIsKinematic(true);
                }
            }
            HideItemInHand();
            break;
        default:
            break;
    }
}

::TargetedValue Targeted_CharacterHand::GetValue(TargetedEventType type) {
    switch (type) {
        case TargetedEventType::GetNewParent:
            return _parent;
        case TargetedEventType::GetChildBase:
            return baseObj();
        case TargetedEventType::GetCharacter:
            return _baseChar;
        case TargetedEventType::GetHandType:
            return _handType;
        default:
            return {};
    }
}

bool Targeted_CharacterHand::CanGetValue(TargetedEventType type) {
    return type == TargetedEventType::GetNewParent || type == TargetedEventType::GetChildBase ||
           type == TargetedEventType::GetCharacter || type == TargetedEventType::GetHandType;
}

void Targeted_CharacterHand::SetNewChild(const engine::Ref<InteractiveObjects>& object) {
    _child = object;
    if (O_GetItemInHand* takeBack = _itemInHand.Get()) {
        takeBack->SetObject(object);
        // An empty object is still passed on but does not change visibility; hiding is left to
        // HideItemInHand.
        if (object)
            takeBack->GetSceneObject().SetActive(true);
    }
}

void Targeted_CharacterHand::HideItemInHand() {
    if (O_GetItemInHand* takeBack = _itemInHand.Get()) {
        takeBack->SetObject(nullptr);
        takeBack->GetSceneObject().SetActive(false);
    }
}

void Targeted_CharacterHand::ToggleCollider(bool enabled) {
    if (engine::Collider* collider = _collider.Get())
        collider->SetEnabled(enabled);
}

CharacterReference* Targeted_CharacterHand::rig() const {
    // The owner's rig wins; the hierarchy search covers a missing owner and an owner whose rig
    // reference is empty.
    if (Targeted_Character* owner = _baseChar.Get())
        if (CharacterReference* own = owner->characterReference().Get())
            return own;
    return GetComponentInParent<CharacterReference>(true).Get();
}

InteractiveObjects* Targeted_CharacterHand::baseObj() {
    if (!_baseObj)
        _baseObj = GetComponent<InteractiveObjects>();
    return _baseObj.Get();
}
