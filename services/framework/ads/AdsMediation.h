#pragma once
// AdsMediation: the abstract ad back-end, one per ad network. It is a non-singleton service: its
// start routine runs ServiceManager's, starts the network client and reports once through
// OnInitSucceedHandler or OnInitFailedHandler. Each format's events go out through its
// AdEventCallbacks record, which lives as long as the component.
//
// The base load and show routines are the start wait: they poll the status once per wait interval
// of the ads manager (each waiter counting from its own await; 1 real second while no manager has
// started) until it is Finished; a failed start reports a load failure on the format's record
// (app-open included, so the unit leaves "loading" and retries) and throws BaseException, which
// ends the routine and every routine awaiting it. Subclass routines first await the base routine
// of the same operation, then do their work. A successful start tells the ads manager, when one
// lives.

#include <functional>
#include <string>

#include "platform/core/Core.h"
#include "services/framework/ads/AdEventCallbacks.h"
#include "services/framework/utilities/ServiceManager.h"

namespace Orvik::Ads {

class NativeAdView;

/// Abstract ad back-end component.
class AdsMediation : public Orvik::Utilities::ServiceManager {
  public:
    /// The app-open format's events (lives as long as the component).
    AdEventCallbacks& AppOpenCallbacks() { return appOpenCallbacks_; }
    /// The banner format's events.
    AdEventCallbacks& BannerCallbacks() { return bannerCallbacks_; }
    /// The interstitial format's events.
    AdEventCallbacks& InterCallbacks() { return interCallbacks_; }
    /// The medium rectangle format's events.
    AdEventCallbacks& MRecCallbacks() { return mrecCallbacks_; }
    /// The native format's events.
    AdEventCallbacks& NativeCallbacks() { return nativeCallbacks_; }
    /// The rewarded format's events.
    AdEventCallbacks& RewardedAdCallbacks() { return rewardedCallbacks_; }

    /// Saved fields (the service base's).
    template <class V>
    void VisitFields(V& v) {
        ServiceManager::VisitFields(v);
    }

    /// Connects every format's client events: the six set-up operations in format order.
    virtual void SetupAds();
    /// Connects the app-open client events.
    virtual void SetupAppOpenAds() = 0;
    /// True when an app-open ad of the unit is loaded and can be shown now.
    virtual bool IsAppOpenAdReady(const std::string& adUnitId) = 0;
    /// Shows the unit's loaded app-open ad (main thread, after a true readiness query).
    virtual void ShowAppOpenAd(const std::string& adUnitId) = 0;
    /// Loads an app-open ad; base: the start wait.
    virtual engine::Routine LoadAppOpenAd(std::string adUnitId);
    /// Connects the banner client events.
    virtual void SetupBannerAds() = 0;
    /// Shows or hides the banner; base: the start wait, only when isShow.
    virtual engine::Routine ShowBanner(std::string adUnitId, bool isShow);
    /// Connects the interstitial client events.
    virtual void SetupInterAds() = 0;
    /// True when an interstitial of the unit is loaded and can be shown now.
    virtual bool IsInterAdReady(const std::string& adUnitId) = 0;
    /// Shows the unit's loaded interstitial.
    virtual void ShowInterAd(const std::string& adUnitId, const std::string& placement) = 0;
    /// Loads an interstitial; base: the start wait.
    virtual engine::Routine LoadInterAd(std::string adUnitId);
    /// Connects the medium rectangle client events.
    virtual void SetupMRecAds() = 0;
    /// Shows or hides the medium rectangle; base: the start wait, only when isShow.
    virtual engine::Routine ShowMRec(std::string adUnitId, bool isShow);
    /// Connects the native client events.
    virtual void SetupNativeAds() = 0;
    /// Loads a native ad into adView; base: the start wait (fills nothing, calls nothing).
    virtual engine::Routine LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId,
                                         std::function<void()> onLoaded,
                                         std::function<void()> onLoadFailed);
    /// Connects the rewarded client events.
    virtual void SetupRewardedAds() = 0;
    /// True when a rewarded ad of the unit is loaded and can be shown now.
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    /// Shows the unit's loaded rewarded ad.
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
    /// Loads a rewarded ad; base: the start wait.
    virtual engine::Routine LoadRewardedAd(std::string adUnitId);

  protected:
    /// The service's success handling, then OnAdsMediationReady of the live ads manager.
    void OnInitSucceedHandler() override;

    /// The start wait of operation; on a failed start reports on `report` first.
    /// `report` is one of this component's records, which outlive the routine.
    engine::Routine WaitForStart(std::string operation, AdEventCallbacks* report,
                                 std::string adUnitId);

  private:
    AdEventCallbacks appOpenCallbacks_;
    AdEventCallbacks bannerCallbacks_;
    AdEventCallbacks interCallbacks_;
    AdEventCallbacks mrecCallbacks_;
    AdEventCallbacks nativeCallbacks_;
    AdEventCallbacks rewardedCallbacks_;
};

}  // namespace Orvik::Ads
