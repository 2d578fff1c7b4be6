#pragma once
// BreakAdsUI: the countdown of the break-advertisement warning panel (the BreakAd panel of
// UIManager). StartCountdown opens the panel, drains the bar from full over time + 1 seconds
// (scaled, default ease) and shows time, time - 1, ... 0 at one-second steps of real time; at 0
// it closes the panel and runs the callback. StopCountdown ends the number and the bar where
// they stand, without the callback, and closes the panel. A countdown started while one runs
// replaces it: the first ends without its callback.

#include <functional>

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

/// The break-advertisement countdown.
class BreakAdsUI : public engine::Component {
  public:
    /// Opens the panel and counts time seconds down, then calls callback (when there is one).
    void StartCountdown(int time, std::function<void()> callback);
    /// Shows time; at 0 or less closes the panel and calls callback, else steps again in 1 s.
    void UpdateUI(int time, std::function<void()> callback);
    /// Ends the countdown where it stands without calling its callback, and closes the panel.
    void StopCountdown();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_warningColdownText", _warningColdownText);
        v("_countdownBar", _countdownBar);
    }

  private:
    // Ends the pending step and the bar's tween without completing them.
    void EndCountdown();

    engine::Ref<engine::Text> _warningColdownText;
    engine::Ref<engine::Image> _countdownBar;
    engine::TweenHandle barTween_;
    engine::TweenHandle step_;
};
