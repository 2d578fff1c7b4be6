/*
 * Raises a held character's arms over an object it can interact with and lowers them when it moves
 * away or is released. A set _target stands for raised arms, so the animator is told once per
 * change.
 */
#include "characters/reactions/O_CharacterTargetObjectAnimation.h"

#include "characters/reactions/O_CharacterAnimation.h"
#include "interaction/input/InputState.h"

void O_CharacterTargetObjectAnimation::OnPlay() {
    Targeted_Character* character = _character.Get();
    if (character && InCarryIdle(*character))
        return;
    InputState* state = InputState::Instance();
    if (state && state->CanInteractTarget(_objectIDs)) {
        // Staying over the same object returns here, since a new cross-fade at each step would
        // keep restarting the motion.
        if (state->_targetInteractiveObject == _target)
            return;
        _target = state->_targetInteractiveObject;
        if (engine::Animator* anim = _anim.Get()) {
            anim->SetBool("HandUp", true);
            anim->CrossFadeInFixedTime("HandUp", 0.1f);
        }
        return;
    }
    if (_target) {
        engine::Debug::Log("handdown");
        _target = {};
        if (engine::Animator* anim = _anim.Get())
            anim->SetBool("HandUp", false);
    }
    if (character)
        character->ResetEmotion(Tessik::AudioClipType::None);
}

void O_CharacterTargetObjectAnimation::OnStop() {
    // Without a reached object the stop touches neither the animator nor the face.
    if (!_target)
        return;
    _target = {};
    if (engine::Animator* anim = _anim.Get())
        anim->SetBool("HandUp", false);
    if (Targeted_Character* character = _character.Get())
        character->ResetEmotion(Tessik::AudioClipType::None);
}
