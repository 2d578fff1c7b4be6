#pragma once
// StandInMediation: the base of the back-ends whose network client is not there yet. Its start
// runs the service base's start and then reports success when the services hub delivers the
// client's answer (the next frame's delivery); nothing is ever loaded, so every readiness query
// answers false; loads, banner and rectangle shows end after the base start wait; shows do
// nothing; a native request calls its failure callback after the start wait.

#include <string>

#include "services/framework/ads/AdsMediation.h"

namespace Orvik::Ads {

/// A back-end that starts and serves nothing.
class StandInMediation : public AdsMediation {
  public:
    /// Nothing.
    void SetupAppOpenAds() override {}
    /// False.
    bool IsAppOpenAdReady(const std::string& adUnitId) override;
    /// Nothing.
    void ShowAppOpenAd(const std::string& adUnitId) override;
    /// Nothing.
    void SetupBannerAds() override {}
    /// Nothing.
    void SetupInterAds() override {}
    /// False.
    bool IsInterAdReady(const std::string& adUnitId) override;
    /// Nothing.
    void ShowInterAd(const std::string& adUnitId, const std::string& placement) override;
    /// Nothing.
    void SetupMRecAds() override {}
    /// Nothing.
    void SetupNativeAds() override {}
    /// The base start wait, then onLoadFailed when given.
    engine::Routine LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId,
                                 std::function<void()> onLoaded,
                                 std::function<void()> onLoadFailed) override;
    /// Nothing.
    void SetupRewardedAds() override {}
    /// False.
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    /// Nothing.
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

  protected:
    /// The service base's start, then success at the services hub's next delivery.
    engine::Routine StartService() override;
    /// The network's name in the hub's log lines.
    virtual const char* NetworkName() const = 0;
};

}  // namespace Orvik::Ads
