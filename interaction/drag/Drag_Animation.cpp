/*
 * Runs one InputState query per drag event when flagged, and never reads _anim.
 */
#include "interaction/drag/Drag_Animation.h"

#include "interaction/input/InputState.h"

void Drag_Animation::OnEvent() {
    if (!_useRaycast)
        return;
    if (const InputState* state = InputState::Instance())
        (void)state->CanInteractTarget(_objectIDs);
}
