/*
 * Matches the pointer's current target against ids cached from the event map, then looks the event
 * up in that same map, so a key added after the first frame is not matched.
 */
#include "interaction/orther/O_ActionWithTarget.h"

#include "interaction/core/InteractiveObjects.h"
#include "interaction/input/InputState.h"

void O_ActionWithTarget::OnFirstFrame() {
    // Emptied first so that a repeated call does not list an id twice.
    _objectIDs.clear();
    for (const auto& entry : _targetEvent.dicts)
        _objectIDs.push_back(entry.Key);
}

bool O_ActionWithTarget::CanPlay() {
    const InputState* state = InputState::Instance();
    return state && state->CanInteractTarget(_objectIDs);
}

void O_ActionWithTarget::OnPlay() {
    const InputState* state = InputState::Instance();
    engine::Ref<InteractiveObjects> target;
    if (!state || !state->CanInteractTarget(_objectIDs, target) || !target)
        return;
    engine::Debug::Log(target->GetSceneObject().Name());
    target->TargetedEvent(_targetEvent.GetValueByKey(target->objectID()));
}
