/*
 * Decides when the example loads, shows and holds back ads, and leaves the ad work itself to
 * AdsManager. A back-end's ready call triggers the first loads, close and reward callbacks push
 * the app-open and interstitial unlock times forward, and a return from the background may show an
 * app-open ad. Unlock times are absolute readings of the fixed-step clock, and the pacing methods
 * write them through the main-thread dispatcher.
 */
#include "services/examples/MySimpleAdController.h"

#include <typeinfo>
#include <utility>

#include "services/framework/ads/AdmobMediation.h"
#include "services/framework/ads/MaxMediation.h"
#include "services/framework/core/GameSettings.h"
#include "services/framework/ump/ConsentFlow.h"
#include "services/framework/utilities/MainThreadDispatcher.h"

namespace Orvik::Ads::ScenarioExample {

using engine::Debug;
using Orvik::Core::GameSettings;

namespace {

// Vietnamese reminder, logged as a warning ahead of interstitial and rewarded shows, that other
// actions such as event logging can be placed before the show.
constexpr const char* kReminder =
    "Them cac action khac can lam truoc khi show ad, vd log event appflyer, adjust, sdk cua doi "
    "tac o cho nay";
constexpr const char* kNativeReminder =
    "Thêm các action khác cần làm, ví dụ như log event appflyer, adjust, các logic game ở chỗ này";
constexpr float kInterUnlockAtStart = 1.0f;
constexpr float kResumeDelay = 0.5f;

// Unlock times are compared with this clock's scale, so pacing has to start from the fixed-step
// time and not from another clock.
float Now() {
    return static_cast<float>(engine::Time::FixedTime());
}

void Queue(std::function<void()> action) {
    Utilities::MainThreadDispatcher::Instance()->RunOnMainThread(std::move(action));
}

}  // namespace

// Each co_await holds the routine back, so neither unlock time is written before the consent flow
// has completed. If consent ends at clock 0.4, interstitials have 0.6 left to wait; if it ends at
// 8, the 1.0 has already passed and adds no wait.
engine::Routine MySimpleAdController::Start() {
    co_await AdController<MySimpleAdController>::Start();
    co_await Orvik::UMP::ConsentFlow::WaitConsentFlowComplete();
    // An absolute time on the fixed-step clock, however long consent took.
    AdsManager::SetTimeToUnlockInterAd(kInterUnlockAtStart);
    AdsManager::SetTimeToUnlockRewardedAd(0);
}

void MySimpleAdController::OnAdsMediationReadyHandler(AdsMediation& mediation) {
    // typeid matches the exact dynamic type, which makes the static_cast below valid; a class
    // derived from MaxMediation would match neither branch.
    if (typeid(mediation) == typeid(MaxMediation)) {
        Debug::Log("MySimpleAdController: Load max ad");
        auto& max = static_cast<MaxMediation&>(mediation);
        max.CreateBannerView(DefaultBannerAdUnitId(), engine::Color{1, 1, 1, 0.5f});
        max.CreateMRecView(DefaultMRecAdUnitId());
        AdsManager::LoadRewardedAd(DefaultRewardedAdUnitId());
    } else if (typeid(mediation) == typeid(AdmobMediation)) {
        Debug::Log("MySimpleAdController: Load admob ad");
        AdsManager::LoadAppOpenAd(DefaultAppOpenAdUnitId());
        AdsManager::LoadInterAd(DefaultInterAdUnitId());
    }
}

bool MySimpleAdController::CanShowAppOpenAd(const std::string& adUnitId) {
    return AdsManager::IsAppOpenAdReady(adUnitId);
}

bool MySimpleAdController::ShowAppOpenAd(const std::string& adUnitId) {
    return AdsManager::ShowAppOpenAd(adUnitId, {});
}

// Closing one full-screen format delays both, so an interstitial does not follow directly on an
// app-open ad, or the reverse.
void MySimpleAdController::OnAppOpenAdClose(AdReportInfo) {
    Debug::Log("MySimpleAdController: OnAppOpenAdClose");
    UpdateAppOpenAdShowTime();
    UpdateInterAdShowTime();
}

bool MySimpleAdController::CanShowInterAd(const std::string& adUnitId) {
    return AdsManager::IsInterAdReady(adUnitId);
}

// Readiness is not checked here through CanShowInterAd; the result is whatever the manager's show
// call returns.
bool MySimpleAdController::ShowInterAd(const std::string& placement, const std::string& adUnitId,
                                       std::function<void()> preShowAction) {
    Debug::LogWarning(kReminder);
    return AdsManager::ShowInterAd(placement, adUnitId, std::move(preShowAction));
}

void MySimpleAdController::OnInterAdClosed(AdReportInfo) {
    UpdateInterAdShowTime();
    UpdateAppOpenAdShowTime();
}

bool MySimpleAdController::CanShowRewardedAd(const std::string& adUnitId) {
    return AdsManager::IsRewardedAdReady(adUnitId);
}

bool MySimpleAdController::ShowRewardedAd(const std::string& placement, const std::string& adUnitId,
                                          std::function<void()> successAction,
                                          std::function<void()> preShowAction) {
    Debug::LogWarning(kReminder);
    return AdsManager::ShowRewardedAd(placement, adUnitId, std::move(successAction),
                                      std::move(preShowAction));
}

// Pacing hangs on the reward and not on the ad closing, so both countdowns run from the moment the
// reward arrives.
void MySimpleAdController::OnRewardedAdReceivedReward(AdReportInfo) {
    UpdateAppOpenAdShowTime();
    UpdateInterAdShowTime();
}

void MySimpleAdController::UpdateAppOpenAdShowTime() {
    // The clock and the countdown are read when the queued action runs, not when it is queued. An
    // action that runs at 120 with a countdown of 30 sets the unlock time to 150, replacing the
    // earlier value.
    Queue([] {
        AdsManager::SetTimeToUnlockAppOpenAd(Now() +
                                             GameSettings::Instance()->appopen_ad_countdown);
    });
}

void MySimpleAdController::UpdateInterAdShowTime() {
    Queue([] {
        AdsManager::SetTimeToUnlockInterAd(Now() + GameSettings::Instance()->inter_ad_countdown);
    });
}

void MySimpleAdController::ToggleBanner() {
    // The request uses the negated flag before the flag itself changes: from false it asks for
    // true and then stores true. The flag records the last request, not what is on screen.
    AdsManager::ShowBanner(DefaultBannerAdUnitId(), !isBannerShowing);
    isBannerShowing = !isBannerShowing;
}

void MySimpleAdController::ToggleMRec() {
    AdsManager::ShowMRec(DefaultMRecAdUnitId(), !isMRecShowing);
    isMRecShowing = !isMRecShowing;
}

void MySimpleAdController::ShowNativeAd(engine::Ref<NativeAdView> adView,
                                        const std::string& adUnitId, std::function<void()> onLoaded,
                                        std::function<void()> onLoadFailed) {
    Debug::LogWarning(kNativeReminder);
    AdsManager::ShowNativeAd(std::move(adView), adUnitId, std::move(onLoaded),
                             std::move(onLoadFailed));
}

void MySimpleAdController::OnRemoteConfigUpdated() {
    Debug::Log("MySimpleAdController:Firebase remote config updated");
    AdsManager* manager = AdsManager::Instance();
    // One info object serves both MAX units; each id is registered with its back-end before its
    // load is requested.
    AdUnitInfo onMax;
    onMax.adsMediation = manager->GetComponentInChildren<MaxMediation>(true);
    AdsManager::AddNewAppOpenAdUnitInfo(additionalAppOpenAdUnitId, onMax);
    AdsManager::AddNewInterAdUnitInfo(additionalInterAdUnitId, onMax);
    AdUnitInfo onAdmob;
    onAdmob.adsMediation = manager->GetComponentInChildren<AdmobMediation>(true);
    AdsManager::AddNewRewardedAdUnitInfo(additionalRewardedAdUnitId, onAdmob);
    AdsManager::LoadAppOpenAd(additionalAppOpenAdUnitId);
    AdsManager::LoadInterAd(additionalInterAdUnitId);
}

void MySimpleAdController::OnPause(bool paused) {
    // This callback cannot suspend, so the delayed part of a resume runs in a routine of its own.
    StartRoutine(OnApplicationPause(paused));
}

engine::Routine MySimpleAdController::OnApplicationPause(bool isPause) {
    Debug::Log(std::string("MySimpleAdController:OnApplicationPause: ") +
               (isPause ? "True" : "False"));
    // The first notification is swallowed whichever way it points. With false, true, false, the
    // first only clears the flag, the second returns as a pause, and the third goes on to the
    // delay and a possible ad.
    if (isAppStart) {
        isAppStart = false;
        co_return;
    }
    if (isPause)
        co_return;
    // The skip flag and ad readiness are read after the wait, so a change made during that half
    // second still counts.
    co_await engine::WaitSeconds{kResumeDelay};
    // With the skip flag set the query answers false; showing consumes the flag (and shows
    // nothing), so a later resume can show an app-open ad again.
    if (AdsManager::IsSkipAppOpenAdOnNextShowRequest()) {
        ShowAppOpenAd(DefaultAppOpenAdUnitId());
        co_return;
    }
    if (CanShowAppOpenAd(DefaultAppOpenAdUnitId()))
        ShowAppOpenAd(DefaultAppOpenAdUnitId());
}

}  // namespace Orvik::Ads::ScenarioExample
