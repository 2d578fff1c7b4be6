/*
 * Sends a register its check event when the held item enters it; _currentTargetObject is set
 * before the event goes out and cleared when CanShowPoint fails, so a return counts as new.
 */
#include "interaction/drag/Drag_CheckCashRegister.h"

#include "interaction/input/InputState.h"

void Drag_CheckCashRegister::OnEvent() {
    InputState* state = InputState::Instance();
    if (!state)
        return;
    engine::Ref<InteractiveObjects> target;
    if (!state->CanShowPoint(_objectIDs, target)) {
        _currentTargetObject = {};
        return;
    }
    if (target == _currentTargetObject)
        return;
    _currentTargetObject = target;
    engine::Debug::Log("Drag_CheckCashRegister: " + target->GetSceneObject().Name());
    target->TargetedEvent(TargetedEventType::CheckCashRegister);
}
