#pragma once
// AdmobMediation: the AdMob back-end. Unlike the MAX back-end it holds the ads itself: at most
// one loaded ad per full-screen format and one banner view, whatever units are asked for, and it
// attaches its handlers to each ad when that ad arrives. Medium rectangles are not offered. A
// native ad is loaded into the NativeAdView the caller names.

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "services/framework/ads/AdsMediation.h"

namespace Orvik::Ads {

/// The AdMob back-end.
class AdmobMediation : public AdsMediation {
  public:
    /// The local clock the app-open lifetime is measured on.
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// Handed to the client at start: raise ad events on the main thread.
    bool RaiseAdEventsOnMainThread = true;
    /// Handed to the client at start.
    bool iOSAppPauseOnBackground = true;
    /// Lifetime of a loaded app-open ad.
    const std::chrono::hours TIMEOUT{4};
    /// The local clock (tests put their own).
    Clock localClock = [] { return std::chrono::system_clock::now(); };

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        AdsMediation::VisitFields(v);
        v("RaiseAdEventsOnMainThread", RaiseAdEventsOnMainThread);
        v("iOSAppPauseOnBackground", iOSAppPauseOnBackground);
    }

    /// Nothing.
    void SetupAppOpenAds() override {}
    /// True when an app-open ad is held, can be shown and is younger than TIMEOUT.
    bool IsAppOpenAdReady(const std::string& appOpenAdUnitId) override;
    /// Shows the held app-open ad when ready.
    void ShowAppOpenAd(const std::string& appOpenAdUnitId) override;
    /// The start wait, then destroys the held app-open ad and loads one.
    engine::Routine LoadAppOpenAd(std::string adUnitId) override;
    /// Nothing.
    void SetupBannerAds() override {}
    /// Shows (creating the one view on first show) or hides the banner view.
    engine::Routine ShowBanner(std::string adUnitId, bool isShow) override;
    /// Nothing.
    void SetupInterAds() override {}
    /// True when an interstitial is held and can be shown.
    bool IsInterAdReady(const std::string& adUnitId) override;
    /// Shows the held interstitial when ready.
    void ShowInterAd(const std::string& adUnitId, const std::string& placement) override;
    /// The start wait, then destroys the held interstitial and loads one.
    engine::Routine LoadInterAd(std::string adUnitId) override;
    /// Nothing.
    void SetupMRecAds() override {}
    /// Not offered: throws std::logic_error before any waiting.
    engine::Routine ShowMRec(std::string mRecAdUnitId, bool isShow) override;
    /// Nothing.
    void SetupNativeAds() override {}
    /// The start wait, then a native-ad loader for the unit whose first ad adView renders (on
    /// the main-thread dispatcher, activating the view); onLoaded or onLoadFailed follow the
    /// loader's answer.
    engine::Routine LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId,
                                 std::function<void()> onLoaded,
                                 std::function<void()> onLoadFailed) override;
    /// Nothing.
    void SetupRewardedAds() override {}
    /// True when a rewarded ad is held and can be shown.
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    /// Shows the held rewarded ad when ready; its reward raises the rewarded record's reward.
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
    /// The start wait, then destroys the held rewarded ad and loads one.
    engine::Routine LoadRewardedAd(std::string adUnitId) override;

    /// The revenue record of a paid value: platform "admob", source "ADMOB", micro-units / 1e6.
    static AdRevenueInfo GetAdRevenueInfo(const engine::services::AdmobAdValue& value,
                                          const std::string& adUnitId, const std::string& adFormat);

    /// The held ads and banner view (null when none).
    const std::shared_ptr<engine::services::AdmobAd>& HeldAppOpenAd() const { return _appOpenAd; }
    /// The held interstitial.
    const std::shared_ptr<engine::services::AdmobAd>& HeldInterAd() const { return _interAd; }
    /// The held rewarded ad.
    const std::shared_ptr<engine::services::AdmobAd>& HeldRewardedAd() const { return _rewardedAd; }
    /// The banner view.
    const std::shared_ptr<engine::services::AdmobBannerView>& BannerView() const {
        return _bannerView;
    }

    /// Views waiting for their loader's first answer.
    std::size_t WaitingViewCount() const { return viewsMap.size(); }

    /// Destroys the held app-open, rewarded, interstitial ads and the banner view, in that order.
    void OnQuit() override;

  protected:
    /// The service base's start, the two flags, then the client's initialise.
    engine::Routine StartService() override;

  private:
    static engine::services::AdmobClient& Client();
    void CreateBannerView(const std::string& adUnitId);
    void RegisterAdEventHandlers(const std::shared_ptr<engine::services::AdmobAd>& ad,
                                 AdEventCallbacks& record, const std::string& adUnitId,
                                 const char* formatWord, const char* impressionLine);
    void RegisterBannerAdEventHandlers(const std::string& adUnitId);
    void DestroyAppOpenAd();
    void DestroyBannerAd();
    void DestroyInterAd();
    void DestroyRewardedAd();
    void OnNativeLoadedEvent(const std::shared_ptr<engine::services::NativeAdLoader>& loader,
                             const std::shared_ptr<engine::services::NativeAd>& nativeAd);
    void OnNativeLoadFailedEvent(const std::shared_ptr<engine::services::NativeAdLoader>& loader,
                                 const std::string& adUnitId,
                                 const engine::services::AdmobAdError& error);
    void OnRegisterNativeAdViewFailed(const std::string& adUnitId, const std::string& viewName);

    std::shared_ptr<engine::services::AdmobAd> _appOpenAd;
    std::chrono::system_clock::time_point appOpenAdExpireTime{};
    std::shared_ptr<engine::services::AdmobBannerView> _bannerView;
    std::shared_ptr<engine::services::AdmobAd> _interAd;
    std::map<std::shared_ptr<engine::services::NativeAdLoader>, engine::Ref<NativeAdView>> viewsMap;
    std::shared_ptr<engine::services::AdmobAd> _rewardedAd;
};

}  // namespace Orvik::Ads
