/*
 * Collects the event map's keys as the accepted ids at the first frame, then sends events at
 * release only to a target matching them.
 */
#include "interaction/drop/Drop_CallActionTarget.h"

#include "interaction/input/InputState.h"

void Drop_CallActionTarget::OnFirstFrame() {
    _objectIDs = TargetEventKeys(_targetEventDict);
}

void Drop_CallActionTarget::OnEvent() {
    InputState* state = InputState::Instance();
    if (!state || !state->CanInteractTarget(_objectIDs))
        return;
    SendTargetEvents(_targetEventDict, *state->_targetInteractiveObject);
}
