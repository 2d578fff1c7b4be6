#pragma once
// BreakAdsUI: the countdown of the break-advertisement warning panel. For now it takes the
// requests of UIManager and shows nothing; the countdown arrives with the advertising breaks.

#include <functional>

#include "platform/core/Core.h"

/// The break-advertisement countdown.
class BreakAdsUI : public engine::Component {
  public:
    /// Counts time seconds, then calls callback (not run yet: nothing is called).
    void StartCountdown(int time, std::function<void()> callback);
    /// Ends the countdown without calling its callback.
    void StopCountdown();
};
