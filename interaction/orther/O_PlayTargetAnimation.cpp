/*
 * Sends animation events to the target under a held item, with _targetObject remembering which one
 * to stop.
 */
#include "interaction/orther/O_PlayTargetAnimation.h"

#include "interaction/input/InputState.h"

void O_PlayTargetAnimation::StopTarget() {
    if (InteractiveObjects* target = _targetObject.Get())
        target->TargetedEvent(TargetedEventType::StopAnimation);
}

void O_PlayTargetAnimation::OnPlay() {
    InputState* state = InputState::Instance();
    engine::Ref<InteractiveObjects> target;
    if (!state || !state->CanInteractTarget(_objectIDs, target) || !target) {
        StopTarget();
        return;
    }
    if (target != _targetObject) {
        // The old target is stopped before the reference is overwritten, since nothing here could
        // reach it afterwards.
        StopTarget();
        _targetObject = target;
    }
    target->TargetedEvent(TargetedEventType::PlayAnimation);
}

void O_PlayTargetAnimation::OnStop() {
    StopTarget();
}
