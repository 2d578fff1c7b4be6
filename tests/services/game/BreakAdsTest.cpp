// The break-advertisement timer and its warning countdown.

#include <string>
#include <vector>

#include "GameAdsRig.h"
#include "foundation/game/GameManager.h"
#include "services/framework/core/GameSettings.h"

namespace game_ads_testing {
namespace {

using Orvik::Core::GameSettings;
using Strings = std::vector<std::string>;

class BreakAdsTest : public GameAdsRig {
  protected:
    bool Pending() const { return breakAds_->IsCallPending(&BreakAds::ShowCountdownUI); }
    void BreakReady() { rig_.backend->interReady = {kInterUnit}; }
};

// At the defaults the warning opens 87 s after the start and counts 3, 2, 1, 0 in real seconds
// (the game may run slower meanwhile); at 0 it closes and a break is asked for.
TEST_F(BreakAdsTest, ACycleAtTheDefaults) {
    BreakReady();
    breakAds_->CallInvokeOpenApp();
    EXPECT_TRUE(log_->Contains("bat dau tinh thoi gian break ad"));
    StepSeconds(86.9);
    EXPECT_FALSE(Shown(UIType::BreakAd));
    StepSeconds(0.15);
    EXPECT_TRUE(Shown(UIType::BreakAd));
    EXPECT_EQ(Count(), "3");
    EXPECT_GT(Bar(), 0.9f);  // full when the panel opened, a few frames ago
    engine::Time::SetTimeScale(0.5f);
    Strings counts;
    for (int second = 0; second < 3; ++second) {
        StepSeconds(1.0);
        counts.push_back(Count());
    }
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(counts, (Strings{"2", "1", "0"}));
    EXPECT_GT(Bar(), 0.0f);  // the bar drains over 4 s of game time, half of it gone by now
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(UIType::BreakAd));
    EXPECT_EQ(interCalls_, Strings{"Auto_Inter"});
    EXPECT_FALSE(Pending());  // the controller's reset after the close starts the next cycle
}

// A break the controller cannot give starts a new full period at once.
TEST_F(BreakAdsTest, ARefusedBreakWaitsAnotherPeriod) {
    breakAds_->StartInvokeBreakAd();
    StepSeconds(90.1);
    EXPECT_TRUE(interCalls_.empty());
    EXPECT_TRUE(log_->Contains("reset thoi gian break ad"));
    StepSeconds(86.8);
    EXPECT_FALSE(Shown(UIType::BreakAd));
    StepSeconds(0.2);
    EXPECT_TRUE(Shown(UIType::BreakAd));
}

// Neither a break that was not queued (test mode) nor a break interstitial that failed to
// display stops the breaks: a new period starts.
TEST_F(BreakAdsTest, AFailedBreakRestartsTheTimer) {
    for (bool testMode : {true, false}) {
        SCOPED_TRACE(testMode ? "test mode" : "show failed");
        engine::SceneObject* game = nullptr;
        if (testMode) {
            game = Make("GameManager");
            game->AddComponent<GameManager>()->testMode = true;
        }
        BreakReady();
        breakAds_->StartInvokeBreakAd();
        StepSeconds(90.1);
        if (!testMode) {
            EXPECT_FALSE(Pending());
            rig_.manager->onInterAdShowFailed.Invoke(Orvik::Ads::AdReportInfo(kInterUnit));
        }
        EXPECT_TRUE(Pending());
        // An unrelated interstitial failure later does not restart anything.
        breakAds_->StopInvokeBreakAd();
        rig_.manager->onInterAdShowFailed.Invoke(Orvik::Ads::AdReportInfo(kInterUnit));
        EXPECT_FALSE(Pending());
        if (game)
            engine::DestroyNow(game);
    }
}

// Every event during the main tutorial is ignored, the opening's start only warns, and a
// countdown that ends during the tutorial asks for nothing and schedules nothing.
TEST_F(BreakAdsTest, TheMainTutorialHoldsTheTimer) {
    breakAds_->tutorial = true;
    breakAds_->CallInvokeOpenApp();
    EXPECT_TRUE(log_->Contains("chua hoan thanh tut"));
    BreakAdsEvent::StartInvokeBreakAds();
    BreakAdsEvent::ResetInvokeBreakAds();
    EXPECT_FALSE(Pending());

    breakAds_->tutorial = false;
    BreakAdsEvent::StartInvokeBreakAds();
    EXPECT_TRUE(Pending());
    BreakReady();
    StepSeconds(88.0);
    breakAds_->tutorial = true;
    BreakAdsEvent::StopInvokeBreakAds();  // ignored: the countdown goes on
    StepSeconds(2.5);
    EXPECT_TRUE(interCalls_.empty());
    EXPECT_FALSE(Pending());
}

// Two starts schedule two warnings; a stop cancels both and closes the countdown; a reset cancels
// both and schedules one.
TEST_F(BreakAdsTest, StartsStopsAndResets) {
    breakAds_->StartInvokeBreakAd();
    StepSeconds(10.0);
    breakAds_->StartInvokeBreakAd();
    StepSeconds(77.5);  // the first warning opened at 87 s
    EXPECT_TRUE(Shown(UIType::BreakAd));
    EXPECT_TRUE(Pending());  // the second, at 97 s
    breakAds_->StopInvokeBreakAd();
    EXPECT_TRUE(log_->Contains("dung goi break ad"));
    EXPECT_FALSE(Pending());
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(UIType::BreakAd));
    StepSeconds(5.0);
    EXPECT_EQ(Count(), "3");  // ended where it stood
    EXPECT_TRUE(interCalls_.empty());

    breakAds_->StartInvokeBreakAd();
    breakAds_->StartInvokeBreakAd();
    StepSeconds(20.0);
    breakAds_->ResetInvokeBreakAds();
    StepSeconds(86.8);
    EXPECT_FALSE(Shown(UIType::BreakAd));
    StepSeconds(0.4);
    EXPECT_TRUE(Shown(UIType::BreakAd));
    EXPECT_FALSE(Pending());
}

// With break_ad_on_off off start, stop and reset only log; a warning scheduled before still
// comes.
TEST_F(BreakAdsTest, TurnedOffTheTimerOnlyLogs) {
    breakAds_->StartInvokeBreakAd();
    GameSettings::Instance()->break_ad_on_off = false;
    breakAds_->StopInvokeBreakAd();
    breakAds_->ResetInvokeBreakAds();
    breakAds_->StartInvokeBreakAd();
    for (const char* line :
         {"bat dau tinh thoi gian break ad", "dung goi break ad", "reset thoi gian break ad"})
        EXPECT_TRUE(log_->Contains(line)) << line;
    StepSeconds(87.2);
    EXPECT_TRUE(Shown(UIType::BreakAd));
    EXPECT_FALSE(Pending());
    GameSettings::Instance()->break_ad_on_off = true;
}

// A countdown started while one runs replaces it: only the second callback runs, on its own
// schedule.
TEST_F(BreakAdsTest, ASecondCountdownReplacesTheFirst) {
    Strings calls;
    Countdown().StartCountdown(3, [&] { calls.push_back("first"); });
    StepSeconds(1.5);
    EXPECT_EQ(Count(), "2");
    Countdown().StartCountdown(3, [&] { calls.push_back("second"); });
    EXPECT_EQ(Count(), "3");
    StepSeconds(2.9);
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.2);
    EXPECT_EQ(calls, Strings{"second"});
    EXPECT_EQ(Count(), "0");
}

}  // namespace
}  // namespace game_ads_testing
