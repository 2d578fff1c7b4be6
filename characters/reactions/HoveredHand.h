#pragma once
// HoveredHand: the hand under a held item and its character, as the hand reactions remember them,
// with the hand receivers looked up once per hand. Also the animator calls these reactions make
// on a character: a bool parameter and a cross-fade of 0.1 s.

#include <string>
#include <unordered_map>

#include "characters/character/Targeted_Character.h"
#include "characters/character/Targeted_CharacterHand.h"
#include "interaction/core/InteractiveObjects.h"

/// The remembered hand of a hand reaction.
struct HoveredHand {
    /// The hand's interactive object (none: no hand remembered).
    engine::Ref<InteractiveObjects> hand;
    /// The hand's character.
    engine::Ref<Targeted_Character> character;
    /// The receiver of each hand met so far.
    std::unordered_map<engine::Ref<InteractiveObjects>, engine::Ref<Targeted_CharacterHand>> dict;

    /// The hand receiver on target, looked up once and kept; null when it has none.
    Targeted_CharacterHand* Receiver(const engine::Ref<InteractiveObjects>& target) {
        auto it = dict.find(target);
        if (it == dict.end())
            it = dict.emplace(target, target->GetComponent<Targeted_CharacterHand>()).first;
        return it->second.Get();
    }
    /// Remembers target and its receiver's character; false (nothing remembered) when target
    /// has no hand receiver with a character.
    bool Remember(const engine::Ref<InteractiveObjects>& target) {
        Targeted_CharacterHand* receiver = Receiver(target);
        if (!receiver || !receiver->baseChar())
            return false;
        hand = target;
        character = receiver->baseChar();
        return true;
    }
    /// Forgets hand and character.
    void Forget() {
        hand = {};
        character = {};
    }
};

/// Sets the bool parameter name of character's animator (nothing without one).
inline void SetCharacterBool(Targeted_Character* character, const std::string& name, bool value) {
    if (!character)
        return;
    if (engine::Animator* animator = character->anim().Get())
        animator->SetBool(name, value);
}

/// Cross-fades character's animator to state over 0.1 s (nothing without one).
inline void CrossFadeCharacter(Targeted_Character* character, const std::string& state) {
    if (!character)
        return;
    if (engine::Animator* animator = character->anim().Get())
        animator->CrossFadeInFixedTime(state, 0.1f);
}
