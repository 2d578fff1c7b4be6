// The framework's example ad controller against the game's, over the same ads manager and
// scripted back-end: unlock times after consent, what each back-end's ready does, and which
// unlock times each close or reward moves.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "services/ads/AdUnlockChecks.h"
#include "services/ads/ScriptedAds.h"
#include "services/examples/MySimpleAdController.h"
#include "services/framework/ads/AdmobMediation.h"
#include "services/framework/ads/MaxMediation.h"
#include "services/framework/core/GameSettings.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using namespace ads_testing;
using Orvik::Ads::ScenarioExample::MySimpleAdController;
using Orvik::Core::GameSettings;
using Orvik::Utilities::MainThreadDispatcher;

// The test parameter: it picks the controller under test, and each test body runs once for either
// value.
enum class Kind { Game, Example };

// Puts one of the two controllers on the same manager and scripted back-end. Shared checks run
// unchanged for both, while tables hold rows for both kinds and skip those of the other.
class AdControllerDifferencesTest : public engine::testing::EngineTest,
                                    public ::testing::WithParamInterface<Kind> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainThreadDispatcher::DiscardPending();
        engine::services::ConsentClient::Instance().Reset();
        // The rig brings the game's controller only for Kind::Game, so the example never shares
        // the manager's events with it.
        rig_ = AdsRig::Make(GetParam() == Kind::Game);
        if (GetParam() == Kind::Example) {
            example_ = Make("MySimpleAdController")->AddComponent<MySimpleAdController>();
            // The example gets the same unit ids as the scripted back-end, so the expected load
            // calls can be written alike for both kinds.
            example_->androidDefaultAppOpenAdUnitId = kAppOpenUnit;
            example_->androidDefaultBannerAdUnitId = kBannerUnit;
            example_->androidDefaultInterAdUnitId = kInterUnit;
            example_->androidDefaultMRecAdUnitId = kMRecUnit;
            example_->androidDefaultNativeAdUnitId = kNativeUnit;
            example_->androidDefaultRewardedAdUnitId = kRewardedUnit;
        }
        // Time for consent to be answered and the back-end to start, which also sets the first
        // unlock times.
        StepSeconds(0.5);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // back-end that did not start.
        ASSERT_TRUE(rig_.backend->IsInitialized());
        // Comes after the start, so the unlock times set by consent still use the ordinary
        // countdowns. From here each countdown has its own value, and a moved unlock time shows
        // which one was used.
        UseDistinctAdCountdowns();
        // Drops the calls and log lines of the start, so the tests see only what they cause
        // themselves.
        rig_.backend->calls.clear();
        log_->Clear();
    }
    void TearDown() override {
        MainThreadDispatcher::DiscardPending();
        EngineTest::TearDown();
    }
    // Calls the ready handler directly, so a test can announce either back-end without starting
    // it. example_ is null for the game's kind and so decides which controller is called.
    void Ready(Orvik::Ads::AdsMediation& mediation) {
        if (example_)
            example_->OnAdsMediationReadyHandler(mediation);
        else
            rig_.controller->OnAdsMediationReadyHandler(mediation);
    }
    // Keeps the load requests in call order. The second condition drops entries that begin with
    // "Loaded", which also match "Load".
    std::vector<std::string> Loads() const {
        std::vector<std::string> out;
        for (const auto& call : rig_.backend->calls)
            if (call.rfind("Load", 0) == 0 && call.rfind("Loaded", 0) != 0)
                out.push_back(call);
        return out;
    }

    AdsRig rig_;
    MySimpleAdController* example_ = nullptr;
};

TEST_P(AdControllerDifferencesTest, UnlockTimesAfterConsent) {
    // The one difference after consent: the game holds interstitials back until 60, the example
    // only until 1. The other unlock times are 0 for both.
    const float inter = GetParam() == Kind::Game ? 60.0f : 1.0f;
    EXPECT_EQ(AdsManager::GetTimeToUnlockInterAd(), inter);
    EXPECT_EQ(AdsManager::GetTimeToUnlockRewardedAd(), 0);
    EXPECT_EQ(AdsManager::GetTimeToUnlockAppOpenAd(), 0);
    EXPECT_EQ(AdsManager::GetTimeToUnlockBreakAd(), 0);
}

TEST_P(AdControllerDifferencesTest, WhatEachBackEndsReadyDoes) {
    // Expected results for one back-end's ready: the controller's log lines, the views that exist
    // afterwards and the load calls in order. The game loads everything on MAX and nothing on
    // AdMob, while the example splits the loads between the two and also creates the MRec view on
    // MAX.
    struct Case {
        Kind kind;
        bool max;  // else AdMob
        std::vector<std::string> logs;
        bool bannerView, mRecView;
        std::vector<std::string> loads;
    };
    const std::string maxLog = "MySimpleAdController: Load max ad";
    const std::string admobLog = "MySimpleAdController: Load admob ad";
    // AdMob first: the views MAX creates stay for the rest of the test.
    const std::vector<Case> cases = {
        {Kind::Game, false, {admobLog}, false, false, {}},
        {Kind::Game,
         true,
         {maxLog},
         true,
         false,
         {"LoadRewardedAd:" + kRewardedUnit, "LoadAppOpenAd:" + kAppOpenUnit,
          "LoadInterAd:" + kInterUnit}},
        {Kind::Example,
         false,
         {admobLog},
         false,
         false,
         {"LoadAppOpenAd:" + kAppOpenUnit, "LoadInterAd:" + kInterUnit}},
        {Kind::Example, true, {maxLog}, true, true, {"LoadRewardedAd:" + kRewardedUnit}},
    };
    engine::SceneObject* idle = Make("Idle");
    // Deactivated before the components are added, so they exist as arguments for the handler but
    // never run their own start.
    idle->SetActive(false);  // neither back-end starts
    auto* max = idle->AddComponent<Orvik::Ads::MaxMediation>();
    auto* admob = idle->AddComponent<Orvik::Ads::AdmobMediation>();
    for (const Case& c : cases) {
        if (c.kind != GetParam())
            continue;
        SCOPED_TRACE(c.max ? "MAX" : "AdMob");
        rig_.backend->calls.clear();
        log_->Clear();
        // The two mediations are different types, so one side is cast to the shared base to give
        // the conditional expression a common type.
        Ready(c.max ? static_cast<Orvik::Ads::AdsMediation&>(*max) : *admob);
        Step(2);
        std::vector<std::string> logs;
        // Both controllers log under this same prefix, so one filter serves both kinds.
        for (const auto& text : log_->Texts())
            if (text.rfind("MySimpleAdController", 0) == 0)
                logs.push_back(text);
        EXPECT_EQ(logs, c.logs);
        const auto& client =
            engine::services::ServiceHub::Current().Client<engine::services::MaxClient>();
        // The client's view is an optional value, so an empty one means that the view was never
        // created.
        EXPECT_EQ(client.View(kBannerUnit).has_value(), c.bannerView);
        EXPECT_EQ(client.View(kMRecUnit).has_value(), c.mRecView);
        EXPECT_EQ(Loads(), c.loads);
    }
}

TEST_P(AdControllerDifferencesTest, WhichUnlockTimesEachCloseOrRewardMoves) {
    // The event is a pointer to a member of AdsManager, so a row can name which event to raise on
    // the rig's manager.
    struct Case {
        Kind kind;
        const char* name;
        AdReportEvent AdsManager::*event;
        float appOpen, inter, breakAd;  // durations from now; -1: untouched
    };
    // The durations are the distinct countdowns from SetUp. The game uses a different interstitial
    // wait for each cause, 33, 22 or 44, and also moves the break ad. The example uses 22 for all
    // three and leaves the break ad alone.
    const std::vector<Case> cases = {
        {Kind::Game, "app-open closed", &AdsManager::onAppOpenAdClose, 11, 33, 55},
        {Kind::Game, "interstitial closed", &AdsManager::onInterAdClose, 11, 22, 55},
        {Kind::Game, "reward", &AdsManager::onRewardedAdReceivedReward, 11, 44, 55},
        {Kind::Example, "app-open closed", &AdsManager::onAppOpenAdClose, 11, 22, -1},
        {Kind::Example, "interstitial closed", &AdsManager::onInterAdClose, 11, 22, -1},
        {Kind::Example, "reward", &AdsManager::onRewardedAdReceivedReward, 11, 22, -1},
    };
    for (const Case& c : cases) {
        if (c.kind != GetParam())
            continue;
        SCOPED_TRACE(c.name);
        // Sets the times to -1, a mark that shows afterwards which of them were written.
        ClearAdUnlockTimes();
        (rig_.manager->*c.event).Invoke(AdReportInfo(kInterUnit));
        // The handler does not write the times during the event but queues the work for the main
        // thread, so both marks must still be there until the next frame.
        EXPECT_EQ(AdsManager::GetTimeToUnlockAppOpenAd(), -1);  // queued for the next drain
        EXPECT_EQ(AdsManager::GetTimeToUnlockInterAd(), -1);
        Step();
        // Checks the times as durations from now; for the example the break ad must still carry
        // the -1 mark.
        ExpectAdUnlocksIn(c.appOpen, c.inter, c.breakAd);
    }
}

INSTANTIATE_TEST_SUITE_P(Controllers, AdControllerDifferencesTest,
                         ::testing::Values(Kind::Game, Kind::Example), [](const auto& info) {
                             // Gives the runs readable names. The framework requires them to be
                             // unique and free of spaces and punctuation.
                             return info.param == Kind::Game ? "Game" : "Example";
                         });

}  // namespace
