/*
 * Defers each play or stop through CallLater, then runs the matching list with every reaction
 * guarded.
 */
#include "interaction/orther/O_WithDelay.h"

void O_WithDelay::OnPlay() {
    CallLater(&O_WithDelay::OnPlayWithDelay, _delay);
}

void O_WithDelay::OnStop() {
    CallLater(&O_WithDelay::OnStopWithDelay, _delay);
}

void O_WithDelay::OnPlayWithDelay() {
    // The copy keeps the loop valid if a reaction changes the list. Skipping this component stops
    // it from rescheduling itself without end.
    const auto list = _ortherActionsOnPlay;
    for (const auto& ref : list)
        if (OrtherAction* action = ref.Get(); action && action != this)
            engine::CallGuarded(action, "OnPlay", [&] { action->OnPlay(); });
}

void O_WithDelay::OnStopWithDelay() {
    const auto list = _ortherActionsOnStop;
    for (const auto& ref : list)
        if (OrtherAction* action = ref.Get(); action && action != this)
            engine::CallGuarded(action, "OnStop", [&] { action->OnStop(); });
}
