/*
 * Passes an ignored request kind to the character at three moments: the first frame, pick-up and
 * set-down. Without a character, each of them does nothing.
 */
#include "characters/character/O_CharacterIgnoreRequest.h"

#include "characters/character/Targeted_Character.h"
#include "interaction/input/InputState.h"

Targeted_Character* O_CharacterIgnoreRequest::Character() {
    if (Targeted_Character* set = _character.Get())
        return set;
    return GetComponent<Targeted_Character>().Get();
}

void O_CharacterIgnoreRequest::OnFirstFrame() {
    if (Targeted_Character* character = Character())
        character->SetIgnoreRequest(_defaultIgnore);
}

void O_CharacterIgnoreRequest::OnPlay() {
    if (Targeted_Character* character = Character())
        character->SetIgnoreRequest(CharacterRequestType::None);
}

void O_CharacterIgnoreRequest::OnStop() {
    // The object under the character is read from the shared input state, so it must still be set
    // there when this runs. If it tells no kind, the None set by OnPlay stays in force.
    Targeted_Character* character = Character();
    InputState* state = InputState::Instance();
    InteractiveObjects* target = state ? state->_targetInteractiveObject.Get() : nullptr;
    if (!character || !target || !target->CanGetValue(TargetedEventType::GetIgnoreRequest))
        return;
    if (std::optional<CharacterRequestType> kind =
            target->TargetedValue(TargetedEventType::GetIgnoreRequest)
                .AsEnum<CharacterRequestType>())
        character->SetIgnoreRequest(*kind);
}
