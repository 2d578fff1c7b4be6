/*
 * A back-end that serves no ads: its readiness queries answer false and its show operations
 * display nothing. Banner, interstitial and rewarded requests still go through the base start
 * wait, so a failed start is reported and thrown as usual. The app-open, medium rectangle and
 * native requests end without that wait.
 */
#include "services/framework/ads/LevelPlayMediation.h"

#include <utility>

namespace Orvik::Ads {

engine::Routine LevelPlayMediation::StartService() {
    co_await ServiceManager::StartService();
}

bool LevelPlayMediation::IsAppOpenAdReady(const std::string&) {
    return false;
}

void LevelPlayMediation::ShowAppOpenAd(const std::string&) {
    engine::Debug::LogWarning("LevelPlayMediation:ShowAppOpenAd: do nothing");
}

engine::Routine LevelPlayMediation::LoadAppOpenAd(std::string) {
    engine::Debug::LogWarning("LevelPlayMediation:LoadAppOpenAd: do nothing");
    co_return;
}

engine::Routine LevelPlayMediation::ShowBanner(std::string adUnitId, bool isShow) {
    co_await AdsMediation::ShowBanner(std::move(adUnitId), isShow);
}

bool LevelPlayMediation::IsInterAdReady(const std::string&) {
    return false;
}

void LevelPlayMediation::ShowInterAd(const std::string&, const std::string&) {}

// After a successful start this ends with no loaded or failed event of its own.
engine::Routine LevelPlayMediation::LoadInterAd(std::string adUnitId) {
    co_await AdsMediation::LoadInterAd(std::move(adUnitId));
}

// Never suspends and ignores both arguments, so showing and hiding come to the same.
engine::Routine LevelPlayMediation::ShowMRec(std::string, bool) {
    co_return;
}

engine::Routine LevelPlayMediation::LoadNativeAd(engine::Ref<NativeAdView>, std::string,
                                                 std::function<void()>,
                                                 std::function<void()> onLoadFailed) {
    engine::Debug::LogWarning("LevelPlayMediation:LoadNativeAd: do nothing");
    // The caller is told of the failure through its own callback, which may be empty; the native
    // format's record gets no report.
    if (onLoadFailed)
        onLoadFailed();
    co_return;
}

bool LevelPlayMediation::IsRewardedAdReady(const std::string&) {
    return false;
}

void LevelPlayMediation::ShowRewardedAd(const std::string&, const std::string&) {}

engine::Routine LevelPlayMediation::LoadRewardedAd(std::string adUnitId) {
    co_await AdsMediation::LoadRewardedAd(std::move(adUnitId));
}

void LevelPlayMediation::OnQuit() {
    engine::Debug::Log("AdsMediation: OnApplicationQuit");
}

}  // namespace Orvik::Ads
