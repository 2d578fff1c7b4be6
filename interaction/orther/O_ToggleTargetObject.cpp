/*
 * Routes play and stop to Enable or Disable by _activeWhenDrop, with _targetObj linking an enable
 * to the later disable.
 */
#include "interaction/orther/O_ToggleTargetObject.h"

#include "interaction/input/InputState.h"

void O_ToggleTargetObject::OnPlay() {
    if (_activeWhenDrop)
        Disable();
    else
        Enable();
}

void O_ToggleTargetObject::OnStop() {
    if (_activeWhenDrop)
        Enable();
    else
        Disable();
}

void O_ToggleTargetObject::Disable() {
    if (InteractiveObjects* target = _targetObj.Get())
        target->TargetedEvent(TargetedEventType::DisableTargetObject);
}

void O_ToggleTargetObject::Enable() {
    InputState* state = InputState::Instance();
    engine::Ref<InteractiveObjects> target;
    // Returning here leaves the remembered target without any event.
    if (!state || !state->CanInteractTarget(_objectIDs, target) || !target)
        return;
    // Must precede the assignment, or the previous target could no longer be reached.
    Disable();
    _targetObj = target;
    target->TargetedEvent(TargetedEventType::EnableTargetObject);
}
