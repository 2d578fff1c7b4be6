/*
 * Passes a click on this object on to the mediation debugger.
 */
#include "town/debug/CheckMax.h"

#include "platform/services/Services.h"

void CheckMax::OnPointerClick(engine::PointerEventData&) {
    engine::services::MaxMediationDebugger::Show();
}
