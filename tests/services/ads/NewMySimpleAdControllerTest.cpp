// The game's ad controller over the ads manager and a scripted back-end: rewarded requests,
// pacing, the interstitial lock at 60 s, banners, resume ads and the back-end ready handlers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/game/GameManager.h"
#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "services/ads/AdUnlockChecks.h"
#include "services/ads/ScriptedAds.h"
#include "services/framework/ads/AdmobMediation.h"
#include "services/framework/ads/MaxMediation.h"
#include "services/framework/core/GameSettings.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using namespace ads_testing;
using Orvik::Ads::ScenarioExample::NewMySimpleAdController;
using Orvik::Core::GameSettings;
using Orvik::Utilities::MainThreadDispatcher;

// This log line marks a request that got past the controller's own checks: a rewarded request with
// no ready ad and a locked interstitial leave none. It is compared as a whole string, so the text
// must match the logged line exactly.
constexpr const char* kReminder =
    "Them cac action khac can lam truoc khi show ad, vd log event appflyer, adjust, sdk cua doi "
    "tac o cho nay";

// Narrowed to float and read from the fixed-step clock, the scale on which the unlock times are
// expressed. Those are absolute times, so tests expect Now() plus a duration.
float Now() {
    return static_cast<float>(engine::Time::FixedTime());
}

// Each test gets a rig whose back-end has finished starting, with the journals emptied afterwards.
// Work the controller queues runs only when a test steps the engine, so tests can check the state
// both before and after the drain.
class NewMySimpleAdControllerTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Queued actions can capture a test's locals by reference, so none may stay behind to run
        // in the next test. TearDown empties the queue again for the same reason.
        MainThreadDispatcher::DiscardPending();
        // The consent client is reached through a shared instance, so it is reset before the rig's
        // consent flow can start and read it.
        engine::services::ConsentClient::Instance().Reset();
        rig_ = AdsRig::Make(true);
        // Nothing in the rig starts before the next frame, and its readiness checks repeat every
        // 0.05 s, so half a second leaves room for several of them.
        StepSeconds(0.5);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a back-end that has not started.
        ASSERT_TRUE(rig_.backend->IsInitialized());
        UseDistinctAdCountdowns();
        // Tests count calls and log lines exactly, so whatever the start recorded has to go first.
        Backend().calls.clear();
        log_->Clear();
    }
    void TearDown() override {
        MainThreadDispatcher::DiscardPending();
        EngineTest::TearDown();
    }
    ScriptedAdsMediation& Backend() { return *rig_.backend; }
    NewMySimpleAdController& Ads() { return *rig_.controller; }
    // Takes effect from the moment it is called, so a test calls it before the request it wants to
    // influence.
    void TestMode() { Make("GameManager")->AddComponent<GameManager>()->testMode = true; }
    std::vector<std::string> Texts() const { return log_->Texts(); }
    // Counts whole-line matches, unlike the back-end's Count, which matches by prefix.
    int Lines(const std::string& text) const {
        const auto texts = Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    // Position of the first line with this text, or -1.
    int At(const std::string& text) const {
        // Texts() returns a fresh vector on each call. Both iterators must come from this one
        // copy, or the search would run between two unrelated containers.
        const auto texts = Texts();
        auto it = std::find(texts.begin(), texts.end(), text);
        // Since -1 is below every real index, one number serves both for presence (at least 0) and
        // for order (one position greater than another).
        return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
    }

    AdsRig rig_;
};

// --- Rewarded requests ---

TEST_F(NewMySimpleAdControllerTest, TestModeGrantsAtTheNextDrainWithoutAskingForAnAd) {
    TestMode();
    int calls = 0;
    AdsManager::AddRewardedAdCallListener([&](std::string) { ++calls; });
    std::vector<std::string> journal;
    // All three callbacks write to one journal, so it shows their order as well as which of them
    // ran.
    Ads().NewShowRewardedAd(
        "shop", [&] { journal.push_back("success"); }, [&] { journal.push_back("pre"); },
        [&] { journal.push_back("fail"); });
    // Even with no ad to wait for, nothing runs inside the call itself; a caller can't rely on the
    // reward being paid when it returns.
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"pre", "success"}));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Backend().calls.empty());
}

TEST_F(NewMySimpleAdControllerTest, AReadyAdPaysAfterTheRewardAndBeforeThePacing) {
    Backend().rewardedReady = {kRewardedUnit};
    // -1 means the success action has not run. It can't be confused with the 0 that the action
    // reads later, which is the app-open unlock time before any pacing.
    float appOpenUnlockAtSuccess = -1;
    Ads().NewShowRewardedAd(
        "shop", [&] { appOpenUnlockAtSuccess = AdsManager::GetTimeToUnlockAppOpenAd(); });
    EXPECT_TRUE(At(kReminder) >= 0);
    Step();
    ASSERT_EQ(Backend().Count("ShowRewardedAd:" + kRewardedUnit + ":shop"), 1);
    // Showing the ad pays nothing; only the reward event does.
    EXPECT_EQ(appOpenUnlockAtSuccess, -1);

    Backend().FinishRewarded(true);
    Step();
    EXPECT_EQ(appOpenUnlockAtSuccess, 0);  // the success ran before the pacing updates
    EXPECT_NEAR(AdsManager::GetTimeToUnlockAppOpenAd(), Now() + 11, 0.05);
    // The interstitial gets the after-reward countdown of 44 s, not the ordinary 22 s.
    EXPECT_NEAR(AdsManager::GetTimeToUnlockInterAd(), Now() + 44, 0.05);
    EXPECT_NEAR(AdsManager::GetTimeToUnlockBreakAd(), Now() + 55, 0.05);
}

TEST_F(NewMySimpleAdControllerTest, NoReadyAdRunsTheFailureActionThenOpensNoVideo) {
    int calls = 0;
    AdsManager::AddRewardedAdCallListener([&](std::string) { ++calls; });
    bool succeeded = false;
    Ads().NewShowRewardedAd(
        "shop", [&] { succeeded = true; }, {}, [] { engine::Debug::Log("failure action"); });
    // The failure action logs a line of its own so that its position can be compared with the
    // NoVideo line. Both are read before any Step, which shows that this path runs inside the
    // call, unlike the success path.
    const int fail = At("failure action");
    const int noVideo = At("NewMySimpleAdController: no UIManager; NoVideo not shown");
    ASSERT_GE(fail, 0);
    EXPECT_GT(noVideo, fail);
    // Extra frames give any wrongly queued success or load time to show up before the checks for
    // absence.
    Step(3);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(calls, 0);  // the manager was not asked
    EXPECT_EQ(Backend().Count("LoadRewardedAd:"), 0);
    EXPECT_EQ(At(kReminder), -1);
}

TEST_F(NewMySimpleAdControllerTest, AnAdClosedWithoutTheRewardRunsNeitherAction) {
    Backend().rewardedReady = {kRewardedUnit};
    bool succeeded = false, failed = false;
    Ads().NewShowRewardedAd(
        "shop", [&] { succeeded = true; }, {}, [&] { failed = true; });
    Step();
    // Raises the closed event alone; the reward event that would lead to the success action is
    // left out.
    Backend().FinishRewarded(false);
    Step(3);
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(failed);
    EXPECT_EQ(AdsManager::GetTimeToUnlockAppOpenAd(), 0);  // no pacing without a reward
}

// --- Pacing ---

TEST_F(NewMySimpleAdControllerTest, EachCloseOrRewardMovesTheUnlockTimesItsWay) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop raise three different events on the same manager.
        AdReportEvent AdsManager::*event;
        bool flag;                      // the "after" flag of the case's event
        float appOpen, inter, breakAd;  // durations; -1: untouched
    };
    // In the two rows with the flag off, only the interstitial time keeps its -1; app-open still
    // moves by 11 and break by 55. A closed interstitial uses the plain countdown, 22, where an
    // app-open ad uses 33 and a reward 44.
    const std::vector<Case> cases = {
        {"app-open closed", &AdsManager::onAppOpenAdClose, true, 11, 33, 55},
        {"app-open closed, no inter update", &AdsManager::onAppOpenAdClose, false, 11, -1, 55},
        {"interstitial closed", &AdsManager::onInterAdClose, true, 11, 22, 55},
        {"reward", &AdsManager::onRewardedAdReceivedReward, true, 11, 44, 55},
        {"reward, no inter update", &AdsManager::onRewardedAdReceivedReward, false, 11, -1, 55},
    };
    GameSettings* s = GameSettings::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the times back to -1, so a value left by the previous row can't satisfy this one.
        ClearAdUnlockTimes();
        // Both flags take the row's value, though each event depends on at most one of them.
        s->can_update_inter_ad_countdown_after_aoa = c.flag;
        s->can_update_inter_ad_countdown_after_reward = c.flag;
        (rig_.manager->*c.event).Invoke(AdReportInfo(kInterUnit));
        EXPECT_EQ(AdsManager::GetTimeToUnlockAppOpenAd(), -1);  // queued, not yet run
        Step();
        ExpectAdUnlocksIn(c.appOpen, c.inter, c.breakAd);
    }
    // One line for each of the two app-open rows; the other three events don't log it.
    EXPECT_EQ(Lines("MySimpleAdController: OnAppOpenAdClose"), 2);
}

TEST_F(NewMySimpleAdControllerTest, SettingsAreReadWhenTheQueuedUpdateRuns) {
    rig_.manager->onInterAdClose.Invoke(AdReportInfo(kInterUnit));
    // The countdown was 22 when the event fired. Reading it at that moment would give Now() + 22
    // instead of the 7 expected below.
    GameSettings::Instance()->inter_ad_countdown = 7;  // a remote update before the drain
    Step();
    EXPECT_NEAR(AdsManager::GetTimeToUnlockInterAd(), Now() + 7, 0.05);
    // An explicit duration takes the place of the setting, and it is queued as well, hence the
    // Step before the check.
    Ads().UpdateInterAdShowTime(3);
    Step();
    EXPECT_NEAR(AdsManager::GetTimeToUnlockInterAd(), Now() + 3, 0.05);  // an earlier time too
}

TEST_F(NewMySimpleAdControllerTest, InterstitialsWaitUntilTheClockPassesSixtySeconds) {
    // The lock is a point on the clock, not a wait counted from the request: about 0.5 s has
    // passed here and the value is still exactly 60.
    EXPECT_EQ(AdsManager::GetTimeToUnlockInterAd(), 60);
    EXPECT_EQ(AdsManager::GetTimeToUnlockRewardedAd(), 0);
    Backend().interReady = {kInterUnit};
    int calls = 0;
    AdsManager::AddInterAdCallListener([&](std::string) { ++calls; });
    // The unit is loaded, so the clock is the only thing holding this request back.
    Ads().NewShowInterAd("level");
    EXPECT_EQ(calls, 0);
    // Break ads are not held back by it.
    Ads().ShowBreakAd("break", {});
    EXPECT_EQ(calls, 1);
    Step();
    // Showing the break ad used up the loaded interstitial, so the unit is filled again. No close
    // event was raised for it, so pacing has not moved the lock away from 60.
    Backend().interReady = {kInterUnit};
    while (Now() <= 60)
        Step();
    Ads().NewShowInterAd("level");
    Step();
    EXPECT_EQ(Backend().Count("ShowInterAd:" + kInterUnit + ":level"), 1);
    // One from the break ad and one from the second interstitial request; the refused request adds
    // none.
    EXPECT_EQ(Lines(kReminder), 2);
}

TEST_F(NewMySimpleAdControllerTest, TestModeDropsInterstitialsBreaksAndBanners) {
    TestMode();
    Backend().interReady = {kInterUnit};
    // Opens the time lock, so test mode is the only reason left for the interstitial to be
    // dropped.
    AdsManager::SetTimeToUnlockInterAd(0);
    int calls = 0;
    AdsManager::AddInterAdCallListener([&](std::string) { ++calls; });
    Ads().NewShowInterAd("level");
    Ads().ShowBreakAd("break", {});
    Ads().ShowBanner();
    Step();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Ads().isBannerShowing);
    EXPECT_EQ(Backend().Count("ShowBanner:"), 0);
    // The opening's own request still shows a ready app-open ad.
    Backend().appOpenReady = {kAppOpenUnit};
    EXPECT_TRUE(Ads().ShowAppOpenAd());
}

// --- Banners ---

TEST_F(NewMySimpleAdControllerTest, ShowBannerTwiceShowsItOnceAndToggleHidesIt) {
    Ads().ShowBanner();
    Ads().ShowBanner();
    // Both calls log, but only the first reaches the back-end.
    EXPECT_EQ(Lines("show banner"), 2);
    EXPECT_EQ(Backend().Count("ShowBanner:" + kBannerUnit), 1);
    EXPECT_TRUE(Ads().isBannerShowing);
    Ads().ToggleBanner();
    EXPECT_EQ(Backend().Count("HideBanner:" + kBannerUnit), 1);
    EXPECT_FALSE(Ads().isBannerShowing);
    // The MRec has not been shown yet, so its first toggle shows it, whereas the banner's toggle
    // above hid it.
    Ads().ToggleMRec();
    EXPECT_EQ(Backend().Count("ShowMRec:" + kMRecUnit), 1);
    EXPECT_TRUE(Ads().isMRecShowing);
}

// --- Pause and resume ---

TEST_F(NewMySimpleAdControllerTest, AResumeShowsAReadyAppOpenAdHalfASecondLater) {
    Backend().appOpenReady = {kAppOpenUnit};
    engine_->Pause(false);  // the first notification of the run only logs
    StepSeconds(1);
    EXPECT_EQ(Backend().Count("ShowAppOpenAd:"), 0);
    engine_->Pause(true);
    StepSeconds(1);
    EXPECT_EQ(Backend().Count("ShowAppOpenAd:"), 0);
    engine_->Pause(false);
    // The two steps bracket the half-second delay: nothing at 0.45 s, shown by 0.55 s.
    StepSeconds(0.45);
    EXPECT_EQ(Backend().Count("ShowAppOpenAd:"), 0);
    StepSeconds(0.1);
    EXPECT_EQ(Backend().Count("ShowAppOpenAd:"), 1);
    EXPECT_EQ(Texts().front(), "MySimpleAdController:OnApplicationPause: False");
    EXPECT_EQ(Lines("MySimpleAdController:OnApplicationPause: True"), 1);
}

TEST_F(NewMySimpleAdControllerTest, AResumeConsumesTheSkipFlagSoALaterResumeShowsAnAd) {
    Backend().appOpenReady = {kAppOpenUnit};
    // Uses up the notification that only logs. Otherwise the resume below would be ignored for
    // that reason and would not test the skip flag.
    engine_->Pause(true);  // the run's first notification
    AdsManager::SkipAppOpenAdOnNextShowRequest();
    engine_->Pause(false);
    StepSeconds(1);
    EXPECT_EQ(Backend().Count("ShowAppOpenAd:"), 0);
    EXPECT_FALSE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
    engine_->Pause(true);
    engine_->Pause(false);
    StepSeconds(1);
    // The skipped resume left the loaded ad in place, so this one still has an ad to show and the
    // count is exactly one.
    EXPECT_EQ(Backend().Count("ShowAppOpenAd:"), 1);
}

TEST_F(NewMySimpleAdControllerTest, TestModeShowsNoResumeAd) {
    TestMode();
    Backend().appOpenReady = {kAppOpenUnit};
    // Being the first notification, the pause leaves the resume as the second, which would show
    // the ready ad if test mode were off.
    engine_->Pause(true);
    engine_->Pause(false);
    StepSeconds(1);
    EXPECT_EQ(Backend().Count("ShowAppOpenAd:"), 0);
}

// --- Back-ends ready ---

TEST_F(NewMySimpleAdControllerTest, ReadyHandlersGoByTheBackEndsExactType) {
    struct SubMax : Orvik::Ads::MaxMediation {};
    engine::SceneObject* idle = Make("Idle");
    idle->SetActive(false);  // none of them starts
    auto* max = idle->AddComponent<Orvik::Ads::MaxMediation>();
    auto* subMax = idle->AddComponent<SubMax>();
    auto* admob = idle->AddComponent<Orvik::Ads::AdmobMediation>();

    // Deriving from MaxMediation is not enough: the subclass gets no log line and no unit ids,
    // just like the scripted back-end, which is neither type.
    Ads().OnAdsMediationReadyHandler(*subMax);
    Ads().OnAdsMediationReadyHandler(Backend());
    EXPECT_TRUE(Texts().empty());
    // AdMob goes before MAX because the next check compares the entire log, which must hold this
    // one line only.
    Ads().OnAdsMediationReadyHandler(*admob);
    EXPECT_EQ(Texts(), std::vector<std::string>{"MySimpleAdController: Load admob ad"});

    Ads().OnAdsMediationReadyHandler(*max);
    EXPECT_GE(At("MySimpleAdController: Load max ad"), 0);
    EXPECT_EQ(max->BannerViewAdUnitId(), kBannerUnit);
    EXPECT_TRUE(subMax->BannerViewAdUnitId().empty());
    // The loads land on the scripted back-end rather than on the one passed in, because the
    // manager's unit lists map these ids to it.
    Step(2);
    EXPECT_EQ(Backend().Count("LoadRewardedAd:" + kRewardedUnit), 1);
    EXPECT_EQ(Backend().Count("LoadAppOpenAd:" + kAppOpenUnit), 1);
    EXPECT_EQ(Backend().Count("LoadInterAd:" + kInterUnit), 1);
}

TEST_F(NewMySimpleAdControllerTest, RemoteConfigRegistersTheAdditionalUnitsOnTheirBackEnds) {
    // Both back-ends hang under the manager but stay inactive, so they can be assigned units
    // without starting.
    engine::SceneObject* maxObject =
        engine::SceneObject::Create("Max", &rig_.manager->GetSceneObject().GetTransform());
    maxObject->SetActive(false);
    auto* max = maxObject->AddComponent<Orvik::Ads::MaxMediation>();
    engine::SceneObject* admobObject =
        engine::SceneObject::Create("Admob", &rig_.manager->GetSceneObject().GetTransform());
    admobObject->SetActive(false);
    auto* admob = admobObject->AddComponent<Orvik::Ads::AdmobMediation>();
    // The shape of an id decides its back-end: the two sixteen-character ids end up on MAX, and
    // the one with the ca-app-pub- prefix on AdMob.
    Ads().additionalAppOpenAdUnitId = "aaaaaaaaaaaaaaaa";
    Ads().additionalInterAdUnitId = "bbbbbbbbbbbbbbbb";
    Ads().additionalRewardedAdUnitId = "ca-app-pub-1111111111111111/2222222222";

    Ads().OnRemoteConfigUpdated();
    EXPECT_GE(At("MySimpleAdController:Firebase remote config updated"), 0);
    AdsManager& m = *rig_.manager;
    EXPECT_EQ(m.appOpenAdUnitList.Find("aaaaaaaaaaaaaaaa")->adsMediation.Get(), max);
    EXPECT_EQ(m.interAdUnitList.Find("bbbbbbbbbbbbbbbb")->adsMediation.Get(), max);
    EXPECT_EQ(
        m.rewardedAdUnitList.Find("ca-app-pub-1111111111111111/2222222222")->adsMediation.Get(),
        admob);
    // The app-open and interstitial units are loading (on the idle back-end); the rewarded not.
    EXPECT_TRUE(m.appOpenAdUnitList.Find("aaaaaaaaaaaaaaaa")->isLoading);
    EXPECT_TRUE(m.interAdUnitList.Find("bbbbbbbbbbbbbbbb")->isLoading);
    EXPECT_FALSE(m.rewardedAdUnitList.Find("ca-app-pub-1111111111111111/2222222222")->isLoading);
}

}  // namespace
