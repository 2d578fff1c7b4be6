#pragma once
// MaxMediation: the AppLovin MAX back-end. It holds no ads of its own: the MAX client keeps the
// loaded ad of every unit, and the back-end forwards requests to it and turns the client's
// per-format events into the format's AdEventCallbacks record (see the table in Setup*Ads). It
// serves no native ads. Banners and medium rectangles are loaded by the client once their view is
// created; their load events also stand for their display events.

#include <string>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "services/framework/ads/AdsMediation.h"

namespace Orvik::Ads {

/// The AppLovin MAX back-end.
class MaxMediation : public AdsMediation {
  public:
    /// Where banners are created.
    engine::services::MaxAdViewPosition bannerPosition =
        engine::services::MaxAdViewPosition::TopCenter;
    std::string sdkKey;            ///< The account's SDK key, given to the client at start.
    bool isCustomMRecPos = false;  ///< MRecs are created at mRecCustomPos, not mRecPosition.
    /// MRec position when not custom.
    engine::services::MaxAdViewPosition mRecPosition =
        engine::services::MaxAdViewPosition::Centered;
    engine::Vector2 mRecCustomPos;  ///< MRec point when custom.

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        AdsMediation::VisitFields(v);
        v("bannerPosition", bannerPosition);
        v("sdkKey", sdkKey);
        v("isCustomMRecPos", isCustomMRecPos);
        v("mRecPosition", mRecPosition);
        v("mRecCustomPos", mRecCustomPos);
    }

    /// Subscribes the app-open handlers to the client's app-open events.
    void SetupAppOpenAds() override;
    /// The client's readiness of an app-open ad of the unit.
    bool IsAppOpenAdReady(const std::string& appOpenAdUnitId) override;
    /// Asks the client to show the unit's app-open ad (no readiness check).
    void ShowAppOpenAd(const std::string& appOpenAdUnitId) override;
    /// The start wait, then a load when the unit holds no ready ad.
    engine::Routine LoadAppOpenAd(std::string adUnitId) override;
    /// Subscribes the banner handlers.
    void SetupBannerAds() override;
    /// The start wait when showing, then shows or hides the unit's banner.
    engine::Routine ShowBanner(std::string adUnitId, bool isShow) override;
    /// Creates the unit's banner at bannerPosition, not adaptive, with this background colour.
    void CreateBannerView(const std::string& adUnitId, engine::Color backgroundColor);
    /// Subscribes the interstitial handlers.
    void SetupInterAds() override;
    /// The client's readiness of an interstitial of the unit.
    bool IsInterAdReady(const std::string& adUnitId) override;
    /// Asks the client to show the unit's interstitial under placement (no readiness check).
    void ShowInterAd(const std::string& adUnitId, const std::string& placement) override;
    /// The start wait, then a load when the unit holds no ready ad.
    engine::Routine LoadInterAd(std::string adUnitId) override;
    /// Subscribes the MRec handlers.
    void SetupMRecAds() override;
    /// The start wait when showing, then shows or hides the unit's MRec.
    engine::Routine ShowMRec(std::string mRecAdUnitId, bool isShow) override;
    /// Creates the unit's MRec at mRecCustomPos when isCustomMRecPos, else at mRecPosition.
    void CreateMRecView(const std::string& adUnitId);
    /// Does nothing.
    void SetupNativeAds() override {}
    /// The start wait, then the warning "MaxMediation:LoadNativeAd: do nothing" and onLoadFailed.
    engine::Routine LoadNativeAd(engine::Ref<NativeAdView> adView, std::string nativeAdUnitId,
                                 std::function<void()> onLoaded,
                                 std::function<void()> onLoadFailed) override;
    /// Subscribes the rewarded handlers.
    void SetupRewardedAds() override;
    /// The client's readiness of a rewarded ad of the unit.
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    /// When the unit's rewarded ad is ready, asks the client to show it under placement.
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
    /// The start wait, then a load when the unit holds no ready ad.
    engine::Routine LoadRewardedAd(std::string adUnitId) override;

    /// The unit of the last CreateBannerView, empty before.
    const std::string& BannerViewAdUnitId() const { return bannerViewAdUnitId_; }

  protected:
    /// The service base's start, the SDK key, SetupAds, then the client's initialise.
    engine::Routine StartService() override;

  private:
    static engine::services::MaxClient& Client();
    // Subscribes the handlers of format to record as the event table says.
    void Subscribe(engine::services::MaxAdFormat format, AdEventCallbacks& record);

    std::string bannerViewAdUnitId_;
};

}  // namespace Orvik::Ads
