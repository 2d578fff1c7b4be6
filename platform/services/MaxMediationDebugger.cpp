#include "platform/services/MaxMediationDebugger.h"

#include <atomic>

#include "platform/core/Debug.h"

namespace engine::services {

namespace {
std::atomic<int> g_shown{0};
}  // namespace

void MaxMediationDebugger::Show() {
    ++g_shown;
    Debug::Log("MAX mediation debugger opened");
}

int MaxMediationDebugger::TimesShown() {
    return g_shown.load();
}

void MaxMediationDebugger::Reset() {
    g_shown = 0;
}

}  // namespace engine::services
