/*
 * Reaches out with a character's arm while an item is over its hand, acting when the hand changes
 * and not at every step. The hovered_ record holds the hand and character between steps, and its
 * kept receivers outlive Forget.
 */
#include "characters/reactions/O_CharacterHandAnimation.h"

#include "characters/character/HandType.h"
#include "interaction/input/InputState.h"

void O_CharacterHandAnimation::OnPlay() {
    InputState* state = InputState::Instance();
    const engine::Ref<InteractiveObjects> target =
        state ? state->_targetHand : engine::Ref<InteractiveObjects>();
    if (!target) {
        if (!hovered_.hand)
            return;
        Targeted_Character* character = hovered_.character.Get();
        SetCharacterBool(character, "HandAnim", false);
        if (character && !character->specialAnim().empty())
            CrossFadeCharacter(character, character->specialAnim());
        hovered_.Forget();
        return;
    }
    // The comparison comes first so that Remember runs for a new hand. Its success means the hand
    // has a receiver, so the pointer fetched below is not null.
    if (target == hovered_.hand || !hovered_.Remember(target))
        return;
    Targeted_CharacterHand* receiver = hovered_.Receiver(target);
    SetCharacterBool(hovered_.character.Get(), "HandAnim", true);
    CrossFadeCharacter(hovered_.character.Get(), ToString(receiver->handType()) + "Hand");
}

void O_CharacterHandAnimation::OnStop() {
    if (!hovered_.hand)
        return;
    if (Targeted_Character* character = hovered_.character.Get()) {
        character->ResetSpecialAnim();
        SetCharacterBool(character, "HandAnim", false);
    }
    hovered_.Forget();
}
