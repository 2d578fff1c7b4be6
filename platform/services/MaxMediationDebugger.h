#pragma once
// MaxMediationDebugger: the simulated mediation client's debugger screen, where a developer checks
// the advertising networks behind the mediation. There is no screen to draw: opening it logs a
// line and counts, process-wide like the other simulated clients; Reset clears the count between
// tests.

namespace engine::services {

/// The simulated mediation debugger.
class MaxMediationDebugger {
  public:
    /// Opens the debugger: logs "MAX mediation debugger opened" and counts the opening.
    static void Show();
    /// Openings since the start or the last Reset.
    static int TimesShown();
    /// Clears the count.
    static void Reset();
};

}  // namespace engine::services
