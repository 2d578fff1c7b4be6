#pragma once
// MySimpleAdController: the framework's example ad controller, used only by the example scene
// "AdScene" (the game asks NewMySimpleAdController). It differs from the game's controller:
//   - after consent, interstitials unlock once the fixed-step clock passes 1.0 (an absolute time)
//     and rewarded ads at once;
//   - the MAX back-end's ready makes the banner and MRec views and loads the rewarded unit; the
//     AdMob back-end's ready loads the app-open and interstitial units;
//   - pacing knows only the app-open and interstitial countdowns (no break ads);
//   - no test mode and no no-video panel.
// The three additional units are editor-set ids that OnRemoteConfigUpdated registers and loads.

#include <functional>
#include <string>

#include "platform/core/Core.h"
#include "services/framework/ads/AdController.h"

namespace Orvik::Ads {
class NativeAdView;
}

namespace Orvik::Ads::ScenarioExample {

/// The framework's example ad controller.
class MySimpleAdController : public AdController<MySimpleAdController> {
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
        AdController<MySimpleAdController>::VisitFields(v);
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
        v("ToggleBanner", &MySimpleAdController::ToggleBanner);
        v("ToggleMRec", &MySimpleAdController::ToggleMRec);
        v("OnRemoteConfigUpdated", &MySimpleAdController::OnRemoteConfigUpdated);
    }

    /// MAX: logs, makes the banner and MRec views, loads the rewarded default; AdMob: logs and
    /// loads the app-open and interstitial defaults; any other back-end: nothing.
    void OnAdsMediationReadyHandler(AdsMediation& mediation) override;
    /// IsAppOpenAdReady of the manager.
    bool CanShowAppOpenAd(const std::string& adUnitId) override;
    /// The manager's app-open show without a pre-show action.
    bool ShowAppOpenAd(const std::string& adUnitId) override;
    /// Logs, then paces app-open and interstitial ads.
    void OnAppOpenAdClose(AdReportInfo adReportInfo) override;
    /// IsInterAdReady of the manager.
    bool CanShowInterAd(const std::string& adUnitId) override;
    /// The reminder warning, then the manager's interstitial show.
    bool ShowInterAd(const std::string& placement, const std::string& adUnitId,
                     std::function<void()> preShowAction) override;
    /// Paces interstitial, then app-open ads.
    void OnInterAdClosed(AdReportInfo adReportInfo) override;
    /// IsRewardedAdReady of the manager.
    bool CanShowRewardedAd(const std::string& adUnitId) override;
    /// The reminder warning, then the manager's rewarded show.
    bool ShowRewardedAd(const std::string& placement, const std::string& adUnitId,
                        std::function<void()> successAction,
                        std::function<void()> preShowAction) override;
    /// Paces app-open, then interstitial ads.
    void OnRewardedAdReceivedReward(AdReportInfo adReportInfo) override;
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

    /// Starts the pause-and-resume routine.
    void OnPause(bool paused) override;

  protected:
    /// The base start, the consent wait, then interstitials unlock at 1.0 and rewarded at 0.
    engine::Routine Start() override;

  private:
    void UpdateAppOpenAdShowTime();
    void UpdateInterAdShowTime();
    engine::Routine OnApplicationPause(bool isPause);
};

}  // namespace Orvik::Ads::ScenarioExample
