/*
 * Works as a small state machine over hovered_: each play compares the hand under the item with
 * the remembered one and acts only on a change, and stop undoes what is still in effect.
 */
#include "interaction/orther/O_PlayAnimation.h"

#include <algorithm>

#include "interaction/input/InputState.h"

void O_PlayAnimation::OnPlay() {
    InputState* state = InputState::Instance();
    const engine::Ref<InteractiveObjects> target =
        state ? state->_targetHand : engine::Ref<InteractiveObjects>();
    if (!target) {
        if (!hovered_.hand)
            return;
        SetCharacterBool(hovered_.character.Get(), "HandAnim", false);
        CrossFadeCharacter(hovered_.character.Get(), "idle");
        hovered_.Forget();
        return;
    }
    // Remember runs only for a hand other than the remembered one, and a hand it refuses is not
    // animated.
    if (target == hovered_.hand || !hovered_.Remember(target))
        return;
    const engine::Ref<Targeted_Character> character = hovered_.character;
    const HandType hand = hovered_.Receiver(target)->handType();
    SetCharacterBool(character.Get(), "HandAnim", true);
    if (_specificNameAnimation.empty()) {
        CrossFadeCharacter(character.Get(), ToString(hand) + "Hand");
        return;
    }
    // The opposite hand is emptied: over the left hand, the right one drops its item. The
    // reference is tested again afterwards in case the drop removed the character.
    character->DropItem(hand == HandType::Left ? HandType::Right : HandType::Left);
    if (!character)
        return;
    character->PlaySpecialAnim(_specificNameAnimation);
    if (!_disableHand)
        return;
    character->ToggleHand(false);
    // Each character is listed once, even when its two hands are hovered in turn.
    if (std::find(handsOff_.begin(), handsOff_.end(), character) == handsOff_.end())
        handsOff_.push_back(character);
}

void O_PlayAnimation::OnStop() {
    // The list is emptied before the loop, so a call that leads back here finds nothing to repeat.
    // The clear is needed because a moved-from vector has no specified content.
    const std::vector<engine::Ref<Targeted_Character>> handsOff = std::move(handsOff_);
    handsOff_.clear();
    for (const auto& character : handsOff)
        if (Targeted_Character* c = character.Get())
            c->ToggleHand(true);
    if (!hovered_.hand)
        return;
    if (Targeted_Character* character = hovered_.character.Get()) {
        character->ToggleHand(true);
        SetCharacterBool(character, "HandAnim", false);
        CrossFadeCharacter(character, "idle");
    }
    hovered_.Forget();
}
