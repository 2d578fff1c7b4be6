#pragma once
// MaxMediationDebugger: the simulated mediation client's debugger screen, where a developer checks
// the advertising networks behind the mediation. There is no screen to draw: opening it logs a
// line and counts. The count belongs to the current engine's services hub, so engines do not
// share it; Reset clears it.

namespace engine::services {

/// The simulated mediation debugger of the current engine (main thread).
class MaxMediationDebugger {
  public:
    /// Opens the debugger: logs "MAX mediation debugger opened" and counts the opening.
    static void Show();
    /// Openings since the hub was made or the last Reset.
    static int TimesShown();
    /// Clears the count.
    static void Reset();
};

}  // namespace engine::services
