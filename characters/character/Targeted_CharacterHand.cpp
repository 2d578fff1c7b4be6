#include "characters/character/Targeted_CharacterHand.h"

#include "characters/character/CharacterReference.h"

void Targeted_CharacterHand::OnEvent(TargetedEventType type) {
    switch (type) {
        case TargetedEventType::ResetChild:
            _child = nullptr;
            if (CharacterReference* owner = rig())
                owner->ClearHandInfor(_handType);
            break;
        case TargetedEventType::CharacterDrop:
            if (InteractiveObjects* held = _child.Get())
                held->CharacterDropEvent();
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
        case TargetedEventType::GetHandType:
            return _handType;
        default:
            return {};
    }
}

bool Targeted_CharacterHand::CanGetValue(TargetedEventType type) {
    return type == TargetedEventType::GetNewParent || type == TargetedEventType::GetChildBase ||
           type == TargetedEventType::GetHandType;
}

void Targeted_CharacterHand::ToggleCollider(bool enabled) {
    if (engine::Collider* collider = _collider.Get())
        collider->SetEnabled(enabled);
}

CharacterReference* Targeted_CharacterHand::rig() const {
    return GetComponentInParent<CharacterReference>(true).Get();
}

InteractiveObjects* Targeted_CharacterHand::baseObj() {
    if (!_baseObj)
        _baseObj = GetComponent<InteractiveObjects>();
    return _baseObj.Get();
}
