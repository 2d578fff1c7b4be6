/*
 * Turns an accepted tap into an animator change and closes the gate _canUseAniamtion until a wait
 * routine reopens it. OnEvent closes the gate and starts WaitAnimation; OnActivate reopens it when
 * a wait was cut short.
 */
#include "interaction/click/Click_PlayAnimationClip.h"

#include <string>

#include "platform/data/Data.h"

void Click_PlayAnimationClip::OnActivate() {
    // A count above zero means a wait never reached its decrement. A gate loaded as closed with no
    // wait counted stays closed.
    if (waits_ > 0) {
        waits_ = 0;
        _canUseAniamtion = true;
    }
}

void Click_PlayAnimationClip::OnEvent() {
    engine::Debug::Log(std::string("Click_PlayAnimationClip OnEvent ") +
                       engine::BoolText(_isTriggerAnim) + " " + engine::BoolText(_animBool));
    if (!_isCanUseAnimationWhenPlay && !_canUseAniamtion)
        return;
    engine::Debug::Log(std::string("Click_PlayAnimationClip OnEvent _canUseAniamtion: ") +
                       engine::BoolText(_canUseAniamtion));
    _canUseAniamtion = false;
    // Started before the animator check, so with anim missing the wait still runs, with length 0,
    // and reopens the gate.
    StartRoutine(WaitAnimation());
    engine::Animator* animator = anim.Get();
    if (!animator) {
        engine::Debug::LogError("Click_PlayAnimationClip: anim missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    if (!_isTriggerAnim) {
        _animBool = !_animBool;
        animator->SetBool("bool", _animBool);
        return;
    }
    animator->SetTrigger("trigger");
    if (!_audio)
        return;
    if (ObjectAudio* audio = ObjectAudio::Of(*this, _objectAudio))
        audio->PlayStacked(_soundStack);
}

engine::Routine Click_PlayAnimationClip::WaitAnimation() {
    ++waits_;
    co_await engine::NextFrame{};
    // Read one frame after the tap, so that the animator can first react to the changed parameter.
    const float length = anim ? anim->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    engine::Debug::Log(engine::Format("Waiting for animation: {0} seconds", length));
    co_await engine::WaitSeconds{length};
    --waits_;
    _canUseAniamtion = true;
    engine::Debug::Log("Animation finished, can use again");
}
