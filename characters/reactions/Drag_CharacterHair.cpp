/*
 * Restyles the character whose head is the current target in InputState. Both handlers remember
 * the last head they accepted, so repeated events over the same head act once, and having no head
 * clears that memory. The hair switch also enforces a delay between changes; the colour switch
 * does not.
 */
#include "characters/reactions/Drag_CharacterHair.h"

#include "characters/character/ClothingManager.h"
#include "interaction/input/InputState.h"

engine::Ref<Targeted_Character> HeadCharacter(InteractiveObjects& head) {
    return head.TargetedValue(TargetedEventType::GetCharacter).AsReceiver<Targeted_Character>();
}

namespace {

engine::Ref<InteractiveObjects> StepHead() {
    InputState* state = InputState::Instance();
    return state ? state->_targetHead : engine::Ref<InteractiveObjects>();
}

}  // namespace

void Drag_CharacterSwicthHair::OnEvent() {
    const engine::Ref<InteractiveObjects> head = StepHead();
    if (!head) {
        // Forgetting the head lets the same character be changed again when the tool leaves and
        // comes back.
        _currentCharacter = {};
        return;
    }
    // With a delay of 0.5 and a last switch at 10.0, a new head at 10.3 is ignored and one at 10.5
    // is accepted. An ignored head is not remembered, so a later event over it can still succeed.
    if (head == _currentCharacter || engine::Time::GameTime() - _lastSwitchTime < _delayTime)
        return;
    _currentCharacter = head;
    const engine::Ref<Targeted_Character> character = HeadCharacter(*head);
    if (!character)
        return;
    if (ClothingManager* clothing = ClothingManager::Instance()) {
        const int current = character->GetCurrentItemName(CustomType::Hair);
        if (auto hair = clothing->RandomClothing(CustomType::Hair, current))
            character->EquipItem(hair->assetReference, CustomType::Hair, -1, false);
    }
    // The delay starts and the request is reported even when the catalogue offered no hair. A head
    // without a character returns earlier and starts no delay.
    CaculateSwitchDelay();
    if (character)
        character->MeetTheRequirements(CharacterRequestType::HairDressing);
}

void Drag_CharacterSwicthHair::CaculateSwitchDelay() {
    const double now = engine::Time::GameTime();
    if (now - _lastSwitchTime >= _delayTime)
        _lastSwitchTime = now;
}

void Drag_CharacterSwitchHairColor::OnEvent() {
    const engine::Ref<InteractiveObjects> head = StepHead();
    if (!head) {
        _currentCharacter = {};
        return;
    }
    if (head == _currentCharacter)
        return;
    // Remembered before the character lookup, so a head that yields no character is not looked up
    // again on each event.
    _currentCharacter = head;
    if (const engine::Ref<Targeted_Character> character = HeadCharacter(*head))
        character->ClothingSwitchColor(CustomType::Hair, _color);
}
