#pragma once
// BreakAds: the break-advertisement timer. Once the main tutorial is done it waits
// break_ad_countdown - warning_break_ad_countdown seconds of game time (a delayed call of
// ShowCountdownUI by name), opens the warning countdown, and at 0 asks the ad controller for a
// break advertisement with the placement "Auto_Inter". The BreakAdsEvent game event starts,
// stops and resets it (the tutorial starts it, the ad controller resets it after every closed
// or paid advertisement); every event is ignored during the main tutorial. Settings are read
// from GameSettings when used; with break_ad_on_off off, start, stop and reset only log.
//
// So that breaks never stop: a break request the controller does not queue (refused, test mode)
// and a break interstitial that fails to display (the ads manager's show-failed event) start a
// new full period at once.

#include "foundation/game/events/BreakAdsEvent.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"

/// The break-advertisement timer.
class BreakAds : public engine::Component {
  public:
    /// Subscribes to BreakAdsEvent.
    void OnCreate() override;
    /// Listens to the ads manager's interstitial show failures.
    void OnFirstFrame() override;
    /// Ends the subscription.
    void OnDestroyed() override;

    /// The event-bus listener: start, stop or reset once the main tutorial is done.
    void OnBusEvent(BreakAdsEvent e);
    /// Starts the timer unless the main tutorial still runs (bound to the opening's end).
    void CallInvokeOpenApp();
    /// Schedules the warning a period minus the warning time from now (a pending one stays).
    void StartInvokeBreakAd();
    /// Cancels every pending warning and stops the countdown.
    void StopInvokeBreakAd();
    /// Stop, then start: a new full period.
    void ResetInvokeBreakAds();
    /// Opens the warning countdown (called by name after the delay).
    void ShowCountdownUI();
    /// Stops the warning countdown.
    void HidecountdownUI();
    /// The countdown's end: asks for the break advertisement, or starts a new period.
    void ShowBreakAd();

    /// Saved fields (none).
    template <class V>
    void VisitFields(V&) {}
    /// Methods scene data binds.
    template <class V>
    void VisitMethods(V& v) {
        v("CallInvokeOpenApp", &BreakAds::CallInvokeOpenApp);
        v("ShowCountdownUI", &BreakAds::ShowCountdownUI);
        v("StartInvokeBreakAd", &BreakAds::StartInvokeBreakAd);
        v("StopInvokeBreakAd", &BreakAds::StopInvokeBreakAd);
    }

  protected:
    /// True while the main tutorial track still has a step to show.
    virtual bool InMainTutorial() const;

  private:
    void OnBreakShowFailed();

    engine::SubscriptionToken busToken_;
    bool breakShowPending_ = false;  // a break ad was queued and has not closed or failed yet
};
