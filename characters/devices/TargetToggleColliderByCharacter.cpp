/*
 * Turns a list of colliders on or off in answer to an event, with both directions ending in
 * SetAll, which skips dead references.
 */
#include "characters/devices/TargetToggleColliderByCharacter.h"

#include "interaction/input/InputState.h"

void TargetToggleColliderByCharacter::OnCreate() {
    token_ = engine::EventBus<CharacterInteractiveColliderEvent>::Subscribe(
        this, [this](const CharacterInteractiveColliderEvent& e) {
            if (e.EventType == CharacterInteractiveColliderEventType::Disable)
                DisableCollider();
            else if (e.EventType == CharacterInteractiveColliderEventType::Enable)
                EnableCollider();
        });
}

void TargetToggleColliderByCharacter::OnDestroyed() {
    token_ = {};
}

void TargetToggleColliderByCharacter::DisableCollider() {
    SetAll(false);
}

void TargetToggleColliderByCharacter::EnableCollider() {
    const InputState* state = InputState::Instance();
    // An Enable that comes before setup is complete, or without an InputState, is dropped and not
    // remembered; the colliders stay as they are until another one arrives.
    if (state && state->characterSetupCompleted)
        SetAll(true);
}

void TargetToggleColliderByCharacter::SetAll(bool enabled) {
    for (const auto& collider : _colliders)
        if (engine::Collider* c = collider.Get())
            c->SetEnabled(enabled);
}
