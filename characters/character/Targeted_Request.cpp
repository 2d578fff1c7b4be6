/*
 * Hands the configured _requestType to a Targeted_Character: OnEvent finds the character through
 * the object in hand, while TryRequest is given it by the caller.
 */
#include "characters/character/Targeted_Request.h"

#include "characters/character/Targeted_Character.h"
#include "interaction/input/InputState.h"

void Targeted_Request::OnEvent(TargetedEventType type) {
    if (type != TargetedEventType::MeetRequest)
        return;
    InputState* state = InputState::Instance();
    // A missing InputState and an empty hand both leave character unset and end in the same
    // warning.
    InteractiveObjects* held = state ? state->currentHoldObject().Get() : nullptr;
    engine::Ref<Targeted_Character> character;
    if (held)
        character =
            held->TargetedValue(TargetedEventType::GetCharacter).AsReceiver<Targeted_Character>();
    if (Targeted_Character* live = character.Get()) {
        live->MeetTheRequirements(_requestType);
        return;
    }
    engine::Debug::LogWarning("Targeted_Character not found for the current hold object.");
}

void Targeted_Request::TryRequest(Targeted_Character& character) {
    character.MeetTheRequirements(_requestType);
}
