/*
 * Switches an Animator on and off from targeted events, or at the first frame. In bool mode a play
 * can also start StopCheck, a routine that watches the slots and ends the animation through the
 * same StopAnimation as the event.
 */
#include "interaction/receivers/Targeted_PlayAnimation.h"

void Targeted_PlayAnimation::OnFirstFrame() {
    if (_playAwake)
        PlayAnimation();
}

void Targeted_PlayAnimation::OnEvent(TargetedEventType type) {
    if (type == TargetedEventType::PlayAnimation)
        PlayAnimation();
    else if (type == TargetedEventType::StopAnimation)
        StopAnimation();
}

void Targeted_PlayAnimation::PlayAnimation() {
    engine::Animator* anim = _anim.Get();
    if (!anim)
        return;
    // A trigger leaves no bool to clear, so this path returns before any stop check starts.
    if (_triggerAnim) {
        anim->SetTrigger("trigger");
        return;
    }
    anim->SetBool("bool", true);
    if (_alwayCheckStop) {
        StopRoutine(_icheck);
        _icheck = StartRoutine(StopCheck());
    }
}

void Targeted_PlayAnimation::StopAnimation() {
    if (engine::Animator* anim = _anim.Get())
        anim->SetBool("bool", false);
}

bool Targeted_PlayAnimation::AnyChild() const {
    // Unset slots count as empty. With no slots at all the result is false, and a stop check ends
    // the animation right after its first frame.
    for (const auto& slot : _parents)
        if (slot && slot->child())
            return true;
    return false;
}

engine::Routine Targeted_PlayAnimation::StopCheck() {
    // Without this wait the slots could still be empty when first read, and the animation would
    // stop before a child was recorded.
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[this] { return !AnyChild(); }};
    StopAnimation();
}

void Targeted_PlayAnimation::CheckStopAnim() {
    if (!AnyChild())
        StopAnimation();
}
