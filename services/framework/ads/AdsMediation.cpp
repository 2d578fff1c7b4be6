/*
 * Holds back ad requests until the back-end's start has ended, and tells the ads manager when it
 * succeeded. The base load and show routines all go through WaitForStart, each with its own
 * format's callback record. A subclass routine that awaits them continues only after a successful
 * start, or at once for a hide; otherwise the exception ends it too.
 */
#include "services/framework/ads/AdsMediation.h"

#include <utility>

#include "services/framework/ads/AdsManager.h"
#include "services/framework/exception/BaseException.h"

namespace Orvik::Ads {

namespace {
constexpr const char* kCantStart = "Ad mediation cant start";
}  // namespace

void AdsMediation::OnInitSucceedHandler() {
    ServiceManager::OnInitSucceedHandler();
    // A back-end started without a manager (a test, a scene of its own) must not conjure one.
    if (AdsManager::Existing())
        AdsManager::OnAdsMediationReady(*this);
}

void AdsMediation::SetupAds() {
    SetupAppOpenAds();
    SetupBannerAds();
    SetupInterAds();
    SetupMRecAds();
    SetupNativeAds();
    SetupRewardedAds();
}

engine::Routine AdsMediation::WaitForStart(std::string operation, AdEventCallbacks* report,
                                           std::string adUnitId) {
    // Finished means the start has ended, not that it worked; isInitialized tells the two apart
    // afterwards.
    while (status != Orvik::Utilities::ManagerStatus::Finished) {
        co_await AdsManager::WaitInterval();
    }
    if (isInitialized)
        co_return;
    // The report has to go out before the throw, which ends this routine. It uses the same slot as
    // a real load failure, so the manager's handlers treat both alike.
    if (report && !report->_onAdLoadFailedEvent.Empty())
        report->_onAdLoadFailedEvent.Invoke(adUnitId, AdErrorInfo::FromFramework(kCantStart));
    throw Orvik::Exception::BaseException("AdsMediation:" + operation +
                                          ": Mediation cant start. Action canceled");
}

engine::Routine AdsMediation::LoadAppOpenAd(std::string adUnitId) {
    co_await WaitForStart("LoadAppOpenAd", &appOpenCallbacks_, std::move(adUnitId));
}

engine::Routine AdsMediation::ShowBanner(std::string adUnitId, bool isShow) {
    // Hiding does not wait, so a subclass continues past its await even if the start is pending or
    // has failed.
    if (!isShow)
        co_return;
    co_await WaitForStart("ShowBanner", &bannerCallbacks_, std::move(adUnitId));
}

engine::Routine AdsMediation::LoadInterAd(std::string adUnitId) {
    co_await WaitForStart("LoadInterAd", &interCallbacks_, std::move(adUnitId));
}

engine::Routine AdsMediation::ShowMRec(std::string adUnitId, bool isShow) {
    if (!isShow)
        co_return;
    co_await WaitForStart("ShowMRec", &mrecCallbacks_, std::move(adUnitId));
}

engine::Routine AdsMediation::LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId,
                                           std::function<void()> onLoaded,
                                           std::function<void()> onLoadFailed) {
    (void)adView;
    (void)onLoaded;
    (void)onLoadFailed;
    co_await WaitForStart("LoadNativeAd", &nativeCallbacks_, std::move(adUnitId));
}

engine::Routine AdsMediation::LoadRewardedAd(std::string adUnitId) {
    co_await WaitForStart("LoadRewardedAd", &rewardedCallbacks_, std::move(adUnitId));
}

}  // namespace Orvik::Ads
