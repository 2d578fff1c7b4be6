/*
 * Decides when the game may show each kind of ad and passes the permitted requests to AdsManager.
 * Once a mediation is ready its default ads are loaded; after that, show requests go through
 * readiness and test-mode checks. When an ad closes or pays its reward, the handlers push back the
 * unlock times of several formats, so ads do not follow each other too closely. Those updates go
 * through the main-thread dispatcher. Returning from a pause can show an app-open ad after a short
 * delay.
 */
#include "services/framework/ads/NewMySimpleAdController.h"

#include <utility>

#include "foundation/game/GameManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/events/BreakAdsEvent.h"
#include "services/framework/ads/AdmobMediation.h"
#include "services/framework/ads/MaxMediation.h"
#include "services/framework/core/GameSettings.h"
#include "services/framework/ump/ConsentFlow.h"
#include "services/framework/utilities/MainThreadDispatcher.h"

namespace Orvik::Ads::ScenarioExample {

using engine::Debug;
using Orvik::Core::GameSettings;

namespace {

constexpr const char* kReminder =
    "Them cac action khac can lam truoc khi show ad, vd log event appflyer, adjust, sdk cua doi "
    "tac o cho nay";
constexpr const char* kNativeReminder =
    "Thêm các action khác cần làm, ví dụ như log event appflyer, adjust, các logic game ở chỗ này";
constexpr float kInterUnlockAtStart = 60;
constexpr float kResumeDelay = 0.5f;

// Without a GameManager the answer is false, so ads behave as in normal play.
bool TestMode() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->testMode;
}

// Unlock times are this clock plus a countdown: a countdown of 30 set at 100 unlocks at 130.
float Now() {
    return static_cast<float>(engine::Time::FixedTime());
}

// Whatever the action reads, such as Now() or the settings, is read when it runs, not when it is
// queued. The dispatcher instance must exist by then.
void Queue(std::function<void()> action) {
    Utilities::MainThreadDispatcher::Instance()->RunOnMainThread(std::move(action));
}

}  // namespace

engine::Routine NewMySimpleAdController::Start() {
    co_await AdController<NewMySimpleAdController>::Start();
    co_await Orvik::UMP::ConsentFlow::WaitConsentFlowComplete();
    // An absolute time on the fixed-step clock, however long consent took.
    AdsManager::SetTimeToUnlockInterAd(kInterUnlockAtStart);
    // Rewarded ads get no opening delay, unlike the 60 given to interstitials above.
    AdsManager::SetTimeToUnlockRewardedAd(0);
}

void NewMySimpleAdController::OnAdsMediationReadyHandler(AdsMediation& mediation) {
    // typeid compares the exact class, so a class derived from MaxMediation would match neither
    // branch. The exact match also makes the static_cast below valid.
    if (typeid(mediation) == typeid(MaxMediation)) {
        Debug::Log("MySimpleAdController: Load max ad");
        // The banner view has to exist before any ShowBanner for this unit, since the MAX back-end
        // only switches existing views. The background is white at half opacity.
        static_cast<MaxMediation&>(mediation).CreateBannerView(DefaultBannerAdUnitId(),
                                                               engine::Color{1, 1, 1, 0.5f});
        AdsManager::LoadRewardedAd(DefaultRewardedAdUnitId());
        AdsManager::LoadAppOpenAd(DefaultAppOpenAdUnitId());
        AdsManager::LoadInterAd(DefaultInterAdUnitId());
    } else if (typeid(mediation) == typeid(AdmobMediation)) {
        Debug::Log("MySimpleAdController: Load admob ad");
    }
}

bool NewMySimpleAdController::CanShowAppOpenAd(const std::string& adUnitId) {
    return AdsManager::IsAppOpenAdReady(adUnitId);
}

bool NewMySimpleAdController::CanShowAppOpenAd() {
    return CanShowAppOpenAd(DefaultAppOpenAdUnitId());
}

bool NewMySimpleAdController::ShowAppOpenAd(const std::string& adUnitId) {
    return AdsManager::ShowAppOpenAd(adUnitId, {});
}

bool NewMySimpleAdController::ShowAppOpenAd() {
    return ShowAppOpenAd(DefaultAppOpenAdUnitId());
}

void NewMySimpleAdController::OnAppOpenAdClose(AdReportInfo) {
    Debug::Log("MySimpleAdController: OnAppOpenAdClose");
    UpdateAppOpenAdShowTime();
    const GameSettings* settings = GameSettings::Instance();
    // With the setting off, the interstitial unlock time stays as it was. With it on and a
    // countdown of 20, an update run at 100 unlocks interstitials at 120. App-open and break ads
    // are pushed back in either case.
    if (settings->can_update_inter_ad_countdown_after_aoa)
        UpdateInterAdShowTime(settings->inter_ad_countdown_after_aoa);
    UpdateBreakAdShowTime();
}

bool NewMySimpleAdController::CanShowInterAd(const std::string& adUnitId) {
    return AdsManager::IsInterAdReady(adUnitId);
}

bool NewMySimpleAdController::ShowInterAd(const std::string& placement, const std::string& adUnitId,
                                          std::function<void()> preShowAction) {
    Debug::LogWarning(kReminder);
    return AdsManager::ShowInterAd(placement, adUnitId, std::move(preShowAction));
}

void NewMySimpleAdController::NewShowInterAd(const std::string& placement,
                                             std::function<void()> preShowAction) {
    // In test mode, and likewise when the ad is not ready, the method returns without running
    // preShowAction. Callers must not put needed game logic there.
    if (TestMode())
        return;
    if (CanShowInterAd(DefaultInterAdUnitId()))
        ShowInterAd(placement, DefaultInterAdUnitId(), std::move(preShowAction));
}

// One closed interstitial restarts three countdowns, its own included, so a break or app-open ad
// cannot follow it at once.
void NewMySimpleAdController::OnInterAdClosed(AdReportInfo) {
    UpdateInterAdShowTime();
    UpdateBreakAdShowTime();
    UpdateAppOpenAdShowTime();
}

bool NewMySimpleAdController::CanShowBreakAd(const std::string& adUnitId) {
    return AdsManager::IsBreakAdReady(adUnitId);
}

bool NewMySimpleAdController::CanShowBreakAd() {
    // Break ads use the interstitial unit but have their own readiness query and their own unlock
    // time.
    return CanShowBreakAd(DefaultInterAdUnitId());
}

bool NewMySimpleAdController::ShowBreakAd(const std::string& placement, const std::string& adUnitId,
                                          std::function<void()> preShowAction) {
    Debug::LogWarning(kReminder);
    return AdsManager::ShowBreakAd(placement, adUnitId, std::move(preShowAction));
}

void NewMySimpleAdController::ShowBreakAd(const std::string& placement,
                                          std::function<void()> preShowAction) {
    if (TestMode())
        return;
    // Asks the manager for break readiness, not interstitial readiness, although the unit is the
    // same. Nothing runs when the answer is false.
    if (AdsManager::IsBreakAdReady(DefaultInterAdUnitId()))
        ShowBreakAd(placement, DefaultInterAdUnitId(), std::move(preShowAction));
}

bool NewMySimpleAdController::CanShowRewardedAd(const std::string& adUnitId) {
    return AdsManager::IsRewardedAdReady(adUnitId);
}

bool NewMySimpleAdController::ShowRewardedAd(const std::string& placement,
                                             const std::string& adUnitId,
                                             std::function<void()> successAction,
                                             std::function<void()> preShowAction) {
    Debug::LogWarning(kReminder);
    return AdsManager::ShowRewardedAd(placement, adUnitId, std::move(successAction),
                                      std::move(preShowAction));
}

void NewMySimpleAdController::NewShowRewardedAd(const std::string& placement,
                                                std::function<void()> successAction,
                                                std::function<void()> preShowAction,
                                                std::function<void()> failAction) {
    // Recorded before any check, so the list also holds requests that end in test mode or find no
    // ad.
    rewardedRequests_.push_back(placement);
    // Test mode grants the reward without an ad: both actions go to the dispatcher in the order a
    // real show would suggest, preparation first and success second.
    if (TestMode()) {
        Queue([preShowAction = std::move(preShowAction), successAction = std::move(successAction)] {
            if (preShowAction)
                preShowAction();
            if (successAction)
                successAction();
        });
        return;
    }
    // failAction belongs to the not-ready case only. Once the request is handed over here, neither
    // it nor the NoVideo screen is used.
    if (CanShowRewardedAd(DefaultRewardedAdUnitId())) {
        ShowRewardedAd(placement, DefaultRewardedAdUnitId(), std::move(successAction),
                       std::move(preShowAction));
        return;
    }
    // The caller's failure action runs before the NoVideo screen is opened, and it runs even when
    // there is no UIManager.
    if (failAction)
        failAction();
    if (UIManager* ui = UIManager::Instance()) {
        ui->ShowUI(UIType::NoVideo, {}, {}, -1);
        return;
    }
    Debug::LogWarning("NewMySimpleAdController: no UIManager; NoVideo not shown");
}

// The countdowns restart when the reward is received, not when the ad closes. Interstitials take
// part only if the settings allow it, with a countdown of their own for this case.
void NewMySimpleAdController::OnRewardedAdReceivedReward(AdReportInfo) {
    UpdateAppOpenAdShowTime();
    const GameSettings* settings = GameSettings::Instance();
    if (settings->can_update_inter_ad_countdown_after_reward)
        UpdateInterAdShowTime(settings->inter_ad_countdown_after_reward);
    UpdateBreakAdShowTime();
}

void NewMySimpleAdController::UpdateAppOpenAdShowTime() {
    Queue([] {
        AdsManager::SetTimeToUnlockAppOpenAd(Now() +
                                             GameSettings::Instance()->appopen_ad_countdown);
    });
}

void NewMySimpleAdController::UpdateInterAdShowTime() {
    Queue([] {
        AdsManager::SetTimeToUnlockInterAd(Now() + GameSettings::Instance()->inter_ad_countdown);
    });
}

// Takes a countdown, not a clock time: 45 queued and run at 200 unlocks at 245. The overload
// without an argument uses the regular countdown from the settings.
void NewMySimpleAdController::UpdateInterAdShowTime(int time) {
    Queue([time] { AdsManager::SetTimeToUnlockInterAd(Now() + static_cast<float>(time)); });
}

void NewMySimpleAdController::UpdateBreakAdShowTime() {
    // The unlock time and the reset of the break event are changed in one action, so no other
    // queued action runs between them.
    Queue([] {
        AdsManager::SetTimeToUnlockBreakAd(Now() + GameSettings::Instance()->break_ad_countdown);
        BreakAdsEvent::ResetInvokeBreakAds();
    });
}

void NewMySimpleAdController::ShowBanner() {
    Debug::Log("show banner");
    // This method only ever turns the banner on. The check keeps a second call from reaching
    // ToggleBanner, which would hide it.
    if (isBannerShowing || TestMode())
        return;
    ToggleBanner();
}

void NewMySimpleAdController::ToggleBanner() {
    // The flag records what was last requested, not what is on screen. From false, the first call
    // asks to show and sets true; the next asks to hide and sets false.
    AdsManager::ShowBanner(DefaultBannerAdUnitId(), !isBannerShowing);
    isBannerShowing = !isBannerShowing;
}

void NewMySimpleAdController::ToggleMRec() {
    AdsManager::ShowMRec(DefaultMRecAdUnitId(), !isMRecShowing);
    isMRecShowing = !isMRecShowing;
}

void NewMySimpleAdController::ShowNativeAd(engine::Ref<NativeAdView> adView,
                                           const std::string& adUnitId,
                                           std::function<void()> onLoaded,
                                           std::function<void()> onLoadFailed) {
    Debug::LogWarning(kNativeReminder);
    AdsManager::ShowNativeAd(std::move(adView), adUnitId, std::move(onLoaded),
                             std::move(onLoadFailed));
}

// Registers the extra units before any of them is loaded, each tied to the mediation that serves
// it. App-open and interstitial go to MAX and are loaded at once; the rewarded unit goes to AdMob
// and is only registered here.
void NewMySimpleAdController::OnRemoteConfigUpdated() {
    Debug::Log("MySimpleAdController:Firebase remote config updated");
    AdsManager* manager = AdsManager::Instance();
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

void NewMySimpleAdController::OnPause(bool paused) {
    // Run as a routine because the resume path has to wait before it acts.
    StartRoutine(OnApplicationPause(paused));
}

engine::Routine NewMySimpleAdController::OnApplicationPause(bool isPause) {
    Debug::Log(std::string("MySimpleAdController:OnApplicationPause: ") +
               (isPause ? "True" : "False"));
    // The first pause notice is swallowed whatever its value, so the one that comes with the
    // launch shows no ad. Later notices find the flag cleared.
    if (isAppStart) {
        isAppStart = false;
        co_return;
    }
    if (isPause)
        co_return;
    // Everything below is asked after the delay, so a skip request made within this half second
    // still counts.
    co_await engine::WaitSeconds{kResumeDelay};
    // With the skip flag set the query answers false; showing consumes the flag (and shows
    // nothing), so a later resume can show an app-open ad again.
    if (AdsManager::IsSkipAppOpenAdOnNextShowRequest()) {
        ShowAppOpenAd(DefaultAppOpenAdUnitId());
        co_return;
    }
    // Reached only without a skip request. Test mode blocks the ad here, while the skip branch
    // above runs in test mode too, so the flag is still consumed.
    if (CanShowAppOpenAd(DefaultAppOpenAdUnitId()) && !TestMode())
        ShowAppOpenAd(DefaultAppOpenAdUnitId());
}

}  // namespace Orvik::Ads::ScenarioExample
