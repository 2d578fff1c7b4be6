/*
 * Moves a held character between the pose offered by the place under it and its standing pose. Two
 * flags order the work: played lets one play per stop look for an offer, and idleAnim lets "idle"
 * start once per play. Each method here sets posture and groups before ReloadAnim, and a clip is
 * started after it.
 */
#include "characters/reactions/O_CharacterAnimation.h"

#include "interaction/input/InputState.h"

engine::Ref<Targeted_CharacterGetAnimation> TargetAnimationOffer() {
    InputState* state = InputState::Instance();
    InteractiveObjects* target = state ? state->_targetInteractiveObject.Get() : nullptr;
    // The object is asked whether it answers this request before the value is fetched, so one
    // without an offer gives an empty reference.
    if (!target || !target->CanGetValue(TargetedEventType::GetTargetInterObjectAnim))
        return {};
    return target->TargetedValue(TargetedEventType::GetTargetInterObjectAnim)
        .AsReceiver<Targeted_CharacterGetAnimation>();
}

bool InCarryIdle(Targeted_Character& character) {
    const engine::Animator* animator = character.anim().Get();
    if (!animator)
        return false;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return info.IsName("Idle_Trolley") || info.IsName("Idle_Basket");
}

void O_CharacterAnimation::OnPlay() {
    Targeted_Character* character = _character.Get();
    if (!played) {
        // Set before the offer is looked up, so a first play over an object without an offer uses
        // up the turn: later plays take nothing until a stop.
        played = true;
        if (auto offer = TargetAnimationOffer(); offer && character) {
            _getAnimation = offer;
            character->SetTargetAnimGroup(offer->animGroupIDs());
            character->SetMainAnimType(offer->mainAnimType());
            character->hideEmoBar = offer->hideEmoBar();
            character->hideActionBar = offer->hideActionBar();
            character->ReloadAnim();
            character->PlayAnim(offer->clipName());
        }
    }
    // Clearing the flag here is what lets the next stop play "idle" again.
    if (idleAnim && character) {
        idleAnim = false;
        character->ResetEmotion(Tessik::AudioClipType::None);
    }
}

void O_CharacterAnimation::OnStop() {
    Targeted_Character* character = _character.Get();
    if (!character)
        return;
    if (played) {
        played = false;
        character->SetMainAnimType(MainAnimType::Stand);
        character->SetTargetAnimGroup({});
        character->hideEmoBar = false;
        character->hideActionBar = false;
        character->ReloadAnim();
        character->ResetEmotion(Tessik::AudioClipType::None);
        character->ResetDefaultAnim();
    }
    // The carry idles return before idleAnim is set, so a later stop, once the character has left
    // them, can still play "idle".
    if (idleAnim || InCarryIdle(*character))
        return;
    if (engine::Animator* animator = character->anim().Get()) {
        animator->Play("idle", 0);
        animator->Advance(0);
    }
    idleAnim = true;
    character->ResetEmotion(Tessik::AudioClipType::None);
}

void O_PlayAnim::OnStop() {
    Targeted_Character* character = _character.Get();
    const auto offer = TargetAnimationOffer();
    if (!offer || !character)
        return;
    _getAnimation = offer;
    character->SetMainAnimType(offer->mainAnimType());
    character->SetTargetAnimGroup(offer->animGroupIDs());
    character->ReloadAnim();
}
