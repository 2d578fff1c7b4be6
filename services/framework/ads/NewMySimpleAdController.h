#pragma once
// NewMySimpleAdController: the game's ad controller, the only way the game asks for advertising.
// On top of the ads manager it adds the game's policy:
//   - pacing: after every app-open ad, interstitial and reward it moves the app-open,
//     interstitial and break unlock times forward by GameSettings durations, read when the
//     queued update runs on the main-thread dispatcher;
//   - test mode (GameManager::testMode): no interstitial, break ad, banner or resume app-open ad,
//     and rewarded requests succeed without an ad at the dispatcher's next drain;
//   - a rewarded request that finds no ad runs the caller's failure action and opens NoVideo;
//   - first loads when the AppLovin MAX back-end is ready, an app-open ad 0.5 s after a resume.
// At start it waits for consent and then locks interstitials until the fixed-step clock passes
// 60 s (an absolute time) and unlocks rewarded ads.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "services/framework/ads/AdController.h"

namespace Orvik::Ads {
class NativeAdView;
}

namespace Orvik::Ads::ScenarioExample {

/// The game's ad controller.
class NewMySimpleAdController : public AdController<NewMySimpleAdController> {
  public:
    /// Editor-set MAX app-open unit that OnRemoteConfigUpdated registers and loads.
    std::string additionalAppOpenAdUnitId;
    /// Editor-set MAX interstitial unit that OnRemoteConfigUpdated registers and loads.
    std::string additionalInterAdUnitId;
    /// Editor-set AdMob rewarded unit that OnRemoteConfigUpdated registers.
    std::string additionalRewardedAdUnitId;
    /// The first pause-or-resume notification of the run is still to come.
    bool isAppStart = true;
    /// The controller last asked for the default banner to be shown.
    bool isBannerShowing = false;
    /// The controller last asked for the default rectangle to be shown.
    bool isMRecShowing = false;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        AdController<NewMySimpleAdController>::VisitFields(v);
        v("additionalAppOpenAdUnitId", additionalAppOpenAdUnitId);
        v("additionalInterAdUnitId", additionalInterAdUnitId);
        v("additionalRewardedAdUnitId", additionalRewardedAdUnitId);
        v("isAppStart", isAppStart);
        v("isBannerShowing", isBannerShowing);
        v("isMRecShowing", isMRecShowing);
    }
    /// Methods scene data may bind to buttons or events.
    template <class V>
    void VisitMethods(V& v) {
        v("ToggleBanner", &NewMySimpleAdController::ToggleBanner);
        v("ToggleMRec", &NewMySimpleAdController::ToggleMRec);
        v("OnRemoteConfigUpdated", &NewMySimpleAdController::OnRemoteConfigUpdated);
    }

    /// MAX: logs, creates the banner view and loads the rewarded, app-open and interstitial
    /// defaults; AdMob: logs; any other back-end: nothing.
    void OnAdsMediationReadyHandler(AdsMediation& mediation) override;
    /// IsAppOpenAdReady of the manager.
    bool CanShowAppOpenAd(const std::string& adUnitId) override;
    /// The default app-open unit's readiness (the opening asks it).
    bool CanShowAppOpenAd();
    /// The manager's app-open show without a pre-show action.
    bool ShowAppOpenAd(const std::string& adUnitId) override;
    /// Shows the default app-open unit.
    bool ShowAppOpenAd();
    /// Logs, then paces app-open, interstitial (when enabled) and break ads.
    void OnAppOpenAdClose(AdReportInfo adReportInfo) override;
    /// IsInterAdReady of the manager.
    bool CanShowInterAd(const std::string& adUnitId) override;
    /// The reminder warning, then the manager's interstitial show.
    bool ShowInterAd(const std::string& placement, const std::string& adUnitId,
                     std::function<void()> preShowAction) override;
    /// Shows the default interstitial when not in test mode and ready; else nothing.
    void NewShowInterAd(const std::string& placement, std::function<void()> preShowAction = {});
    /// Paces interstitial, break and app-open ads.
    void OnInterAdClosed(AdReportInfo adReportInfo) override;
    /// IsBreakAdReady of the manager.
    bool CanShowBreakAd(const std::string& adUnitId);
    /// The default interstitial unit's break readiness.
    bool CanShowBreakAd();
    /// The reminder warning, then the manager's break show.
    bool ShowBreakAd(const std::string& placement, const std::string& adUnitId,
                     std::function<void()> preShowAction);
    /// Shows a break ad on the default unit when not in test mode and ready; else nothing.
    void ShowBreakAd(const std::string& placement, std::function<void()> preShowAction);
    /// IsRewardedAdReady of the manager.
    bool CanShowRewardedAd(const std::string& adUnitId) override;
    /// The reminder warning, then the manager's rewarded show.
    bool ShowRewardedAd(const std::string& placement, const std::string& adUnitId,
                        std::function<void()> successAction,
                        std::function<void()> preShowAction) override;
    /// Every rewarded offer: in test mode success at the next drain; when ready the ad (success
    /// after its reward); otherwise failAction at once, then the NoVideo panel.
    void NewShowRewardedAd(const std::string& placement, std::function<void()> successAction,
                           std::function<void()> preShowAction = {},
                           std::function<void()> failAction = {});
    /// Paces app-open, interstitial (when enabled) and break ads.
    void OnRewardedAdReceivedReward(AdReportInfo adReportInfo) override;
    /// Queues: interstitial unlock = now + time whole seconds.
    void UpdateInterAdShowTime(int time);
    /// Queues: break unlock = now + break_ad_countdown, then the break-ad timer restarts.
    void UpdateBreakAdShowTime();
    /// Logs "show banner"; shows the default banner unless shown already or in test mode.
    void ShowBanner();
    /// Asks the manager to show or hide the default banner, flipping isBannerShowing.
    void ToggleBanner();
    /// Asks the manager to show or hide the default rectangle, flipping isMRecShowing.
    void ToggleMRec();
    /// The native reminder warning, then the manager's native show.
    void ShowNativeAd(engine::Ref<NativeAdView> adView, const std::string& adUnitId,
                      std::function<void()> onLoaded, std::function<void()> onLoadFailed);
    /// Registers the three additional units on their back-ends, loads the app-open and
    /// interstitial ones.
    void OnRemoteConfigUpdated();

    /// Placements of the rewarded requests so far, in order (for diagnostics and tests).
    const std::vector<std::string>& RewardedRequests() const { return rewardedRequests_; }

    /// Starts the pause-and-resume routine.
    void OnPause(bool paused) override;

  protected:
    /// The base start, the consent wait, then the interstitial lock at 60 s and rewarded unlock.
    engine::Routine Start() override;

  private:
    void UpdateAppOpenAdShowTime();
    void UpdateInterAdShowTime();
    engine::Routine OnApplicationPause(bool isPause);

    std::vector<std::string> rewardedRequests_;
};

}  // namespace Orvik::Ads::ScenarioExample
