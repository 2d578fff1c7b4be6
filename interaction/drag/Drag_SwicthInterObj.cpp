/*
 * Makes the configured _objects the input state's current object, when an input state exists.
 */
#include "interaction/drag/Drag_SwicthInterObj.h"

#include "interaction/input/InputState.h"

void Drag_SwicthInterObj::OnEvent() {
    if (InputState* state = InputState::Instance())
        state->SetCurentObject(_objects);
}
