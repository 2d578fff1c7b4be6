/*
 * Counts openings in a state object looked up again through the current hub on each call, so after
 * a change of current hub the same methods read and clear that hub's own count.
 */
#include "platform/services/MaxMediationDebugger.h"

#include "platform/core/Debug.h"
#include "platform/services/ServiceHub.h"

namespace engine::services {

namespace {

// The debugger's count, one per hub.
struct DebuggerState {
    explicit DebuggerState(ServiceHub&) {}
    int shown = 0;
};

DebuggerState& State() {
    return ServiceHub::Current().Client<DebuggerState>();
}

}  // namespace

void MaxMediationDebugger::Show() {
    ++State().shown;
    Debug::Log("MAX mediation debugger opened");
}

int MaxMediationDebugger::TimesShown() {
    return State().shown;
}

void MaxMediationDebugger::Reset() {
    State().shown = 0;
}

}  // namespace engine::services
