/*
 * Sends a target its listed events on entry, with _currentTarget as the memory that tells entering
 * from staying.
 */
#include "interaction/drag/Drag_CallActionTarget.h"

#include "interaction/input/InputState.h"

void SendTargetEvents(TargetEventDict& dict, InteractiveObjects& target) {
    // A copy: an event may reach code that edits the map.
    const std::vector<TargetedEventType> events = dict.GetValueByKey(target.objectID());
    // Tested again before each event, so the rest of the list is dropped once an event has
    // destroyed the target.
    engine::Ref<InteractiveObjects> alive(&target);
    for (TargetedEventType type : events) {
        if (!alive)
            return;
        alive->TargetedEvent(type);
    }
}

std::vector<int> TargetEventKeys(const TargetEventDict& dict) {
    std::vector<int> keys;
    keys.reserve(dict.dicts.size());
    for (const auto& entry : dict.dicts)
        keys.push_back(entry.Key);
    return keys;
}

void Drag_CallActionTarget::OnFirstFrame() {
    _objectIDs = TargetEventKeys(_targetEventDict);
}

void Drag_CallActionTarget::OnEvent() {
    InputState* state = InputState::Instance();
    if (!state)
        return;
    if (!state->CanInteractTarget(_objectIDs)) {
        _currentTarget = {};
        return;
    }
    engine::Ref<InteractiveObjects> target = state->_targetInteractiveObject;
    if (target == _currentTarget)
        return;
    // Stored before sending, so a drag step entered again from an event finds this target already
    // current and sends nothing twice.
    _currentTarget = target;
    SendTargetEvents(_targetEventDict, *target);
}
