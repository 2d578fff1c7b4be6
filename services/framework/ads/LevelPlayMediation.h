#pragma once
// LevelPlayMediation: a placeholder back-end for the LevelPlay network that calls no network.
// Its start never reports, so its status stays Starting and every start wait on it polls for
// the rest of the run: interstitial and rewarded loads and banner shows never end. Nothing is
// ever ready; a native request fails at once. The settings below are scene data nothing reads.

#include <string>

#include "platform/core/Core.h"
#include "services/framework/ads/AdsMediation.h"

namespace Orvik::Ads {

/// The LevelPlay banner kind (stored as int).
enum class BannerType : int { BANNER = 0, MREC = 1 };

/// The names of BannerType values, as data files and texts spell them.
inline constexpr engine::EnumName<BannerType> kBannerTypeNames[] = {
    {"BANNER", BannerType::BANNER},
    {"MREC", BannerType::MREC},
};
/// The name table of BannerType.
constexpr std::span<const engine::EnumName<BannerType>> EnumNames(BannerType) {
    return kBannerTypeNames;
}
/// The LevelPlay banner size (stored as int).
enum class BannerSize : int { BANNER = 0, LARGE = 1, SMART = 2 };

/// The names of BannerSize values, as data files and texts spell them.
inline constexpr engine::EnumName<BannerSize> kBannerSizeNames[] = {
    {"BANNER", BannerSize::BANNER},
    {"LARGE", BannerSize::LARGE},
    {"SMART", BannerSize::SMART},
};
/// The name table of BannerSize.
constexpr std::span<const engine::EnumName<BannerSize>> EnumNames(BannerSize) {
    return kBannerSizeNames;
}

/// Placeholder LevelPlay back-end.
class LevelPlayMediation : public AdsMediation {
  public:
    BannerType currentBannerType = BannerType::BANNER;  ///< Editor-set, unread.
    bool isCustomBannerSize = false;                    ///< Editor-set, unread.
    BannerSize bannerSize = BannerSize::BANNER;         ///< Editor-set, unread.
    int bannerSizeX = 320;                              ///< Editor-set, unread.
    int bannerSizeY = 50;                               ///< Editor-set, unread.
    std::string sdkKey;                                 ///< Scene data, unread.
    bool isRewardedVideoManualAPI = false;              ///< Editor-set, unread.

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        AdsMediation::VisitFields(v);
        v("currentBannerType", currentBannerType);
        v("isCustomBannerSize", isCustomBannerSize);
        v("bannerSize", bannerSize);
        v("bannerSizeX", bannerSizeX);
        v("bannerSizeY", bannerSizeY);
        v("sdkKey", sdkKey);
        v("isRewardedVideoManualAPI", isRewardedVideoManualAPI);
    }

    /// Nothing.
    void SetupAppOpenAds() override {}
    /// False.
    bool IsAppOpenAdReady(const std::string& adUnitId) override;
    /// Warns "LevelPlayMediation:ShowAppOpenAd: do nothing".
    void ShowAppOpenAd(const std::string& adUnitId) override;
    /// Warns "LevelPlayMediation:LoadAppOpenAd: do nothing" and ends.
    engine::Routine LoadAppOpenAd(std::string adUnitId) override;
    /// Nothing.
    void SetupBannerAds() override {}
    /// The base start wait, then ends (forever, as the start never reports).
    engine::Routine ShowBanner(std::string adUnitId, bool isShow) override;
    /// Nothing.
    void SetupInterAds() override {}
    /// False.
    bool IsInterAdReady(const std::string& adUnitId) override;
    /// Nothing.
    void ShowInterAd(const std::string& adUnitId, const std::string& placement) override;
    /// The base start wait, then ends.
    engine::Routine LoadInterAd(std::string adUnitId) override;
    /// Nothing.
    void SetupMRecAds() override {}
    /// Does nothing, not even the start wait.
    engine::Routine ShowMRec(std::string adUnitId, bool isShow) override;
    /// Nothing.
    void SetupNativeAds() override {}
    /// Warns "LevelPlayMediation:LoadNativeAd: do nothing", then calls onLoadFailed when given.
    engine::Routine LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId,
                                 std::function<void()> onLoaded,
                                 std::function<void()> onLoadFailed) override;
    /// Nothing.
    void SetupRewardedAds() override {}
    /// False.
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    /// Nothing.
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
    /// The base start wait, then ends.
    engine::Routine LoadRewardedAd(std::string adUnitId) override;

    /// Logs "AdsMediation: OnApplicationQuit".
    void OnQuit() override;

  protected:
    /// The service base's start routine and nothing else: no report, status stays Starting.
    engine::Routine StartService() override;
};

}  // namespace Orvik::Ads
