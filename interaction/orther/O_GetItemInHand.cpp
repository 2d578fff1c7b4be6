/*
 * Gives the remembered object to InputState and forgets it, so a second play without a new
 * SetObject does nothing.
 */
#include "interaction/orther/O_GetItemInHand.h"

#include "interaction/input/InputState.h"

void O_GetItemInHand::OnPlay() {
    if (!_objectInHand)
        return;
    if (InputState* state = InputState::Instance())
        state->SetCurentObject(_objectInHand);
    else
        engine::Debug::LogWarning("O_GetItemInHand: no InputState in the scene");
    _objectInHand = nullptr;
}
