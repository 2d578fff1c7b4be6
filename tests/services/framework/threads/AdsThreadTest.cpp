// The ad back-ends with their simulated networks answering from worker threads, twice, while the
// main thread runs frames: every back-end callback runs on the main thread and the held state
// ends as one answer would leave it. Run under ThreadSanitizer by the tsan preset.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ThreadTest.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "services/framework/ads/AdmobMediation.h"
#include "services/framework/ads/MaxMediation.h"
#include "services/framework/ads/MySimpleNativeAdView.h"
#include "services/framework/utilities/MainThreadDispatcher.h"

namespace {

using namespace Orvik::Ads;
using engine::services::AdmobClient;
using engine::services::AnswerMode;
using engine::services::MaxClient;
using engine::services::NativeAdClient;
using engine::services::NativeUnitScript;
using engine::services::ServiceHub;

// Joins the workers before the base class empties the dispatcher and tears down the engine, so no
// worker is still answering while that happens.
class AdsThreadTest : public threads_testing::ThreadTest {
  protected:
    void TearDown() override {
        ServiceHub::Current().JoinWorkers();
        ThreadTest::TearDown();
    }
    // Called first in each event handler. The |= makes the flag sticky, so one callback on a wrong
    // thread still fails the test after later correct ones.
    void OnMain() { offMain_ |= std::this_thread::get_id() != mainThread_; }

    bool offMain_ = false;
};

TEST_F(AdsThreadTest, MaxLoadsAndClosesAnsweredTwiceFromWorkersReachTheBackEndOnTheMainThread) {
    constexpr int kUnits = 16;
    MaxClient& client = ServiceHub::Current().Client<MaxClient>();
    // These defaults are set before the component exists. Each load and each close is answered
    // twice, so 16 units give 32 loaded events and one closed ad gives 2 closed events.
    client.defaults.load.mode = AnswerMode::WorkerThread;
    client.defaults.load.times = 2;
    client.defaults.close.mode = AnswerMode::WorkerThread;
    client.defaults.close.times = 2;
    auto* max = Make("Max")->AddComponent<MaxMediation>();
    // Initialization completes over frames, so the test waits for it before it subscribes and
    // loads.
    ASSERT_TRUE(StepUntil([&] { return max->IsInitialized(); }));
    int loaded = 0, rewards = 0, closed = 0;
    AdEventCallbacks& r = max->RewardedAdCallbacks();
    r._onAdLoadedEvent += [&](const std::string&) { OnMain(), ++loaded; };
    r._onAdReceivedRewardEvent += [&](const std::string&, const AdReward&) { OnMain(), ++rewards; };
    r._onAdClosedEvent += [&](const std::string&) { OnMain(), ++closed; };
    std::vector<std::string> units;
    for (int i = 0; i < kUnits; ++i) {
        units.push_back("unit" + std::to_string(i));
        max->StartRoutine(max->LoadRewardedAd(units.back()));
        // Frames run after units 0, 4, 8 and 12, so answers can arrive while later loads are still
        // being requested.
        if (i % 4 == 0)
            Step();
    }
    ASSERT_TRUE(StepUntil([&] { return loaded == 2 * kUnits; }));
    // The second answer for a unit must not undo the first: all 16 must still be ready after 32
    // events.
    for (const std::string& unit : units)
        EXPECT_TRUE(max->IsRewardedAdReady(unit)) << unit;
    max->ShowRewardedAd(units[0], "gold");
    Step();
    client.Close(true);
    // Only the closed count is waited for, so both rewards must have arrived by the second close
    // for the next check to hold.
    ASSERT_TRUE(StepUntil([&] { return closed == 2; }));
    EXPECT_EQ(rewards, 2);  // the back-end passes each on; the ads manager pays once
    EXPECT_FALSE(offMain_);
}

TEST_F(AdsThreadTest, AdmobAnswersTwiceFromWorkersLeaveOneHeldAdAndOneRenderedNativeAd) {
    const std::string unit = "ca-app-pub-0000000000000000/0000000001";
    const std::string native = "ca-app-pub-0000000000000000/0000000002";
    AdmobClient& client = ServiceHub::Current().Client<AdmobClient>();
    // Answers are scripted for this one unit here, and the native unit gets its own script below;
    // both are in place before the loads start.
    client.Script(unit).load.mode = AnswerMode::WorkerThread;
    client.Script(unit).load.times = 2;
    NativeUnitScript script;
    script.load.mode = AnswerMode::WorkerThread;
    script.load.times = 2;
    ServiceHub::Current().Client<NativeAdClient>().SetScript(native, script);

    auto* admob = Make("Admob")->AddComponent<AdmobMediation>();
    ASSERT_TRUE(StepUntil([&] { return admob->IsInitialized(); }));
    int interLoaded = 0, nativeLoaded = 0;
    admob->InterCallbacks()._onAdLoadedEvent +=
        [&](const std::string&) { OnMain(), ++interLoaded; };
    admob->NativeCallbacks()._onAdLoadedEvent +=
        [&](const std::string&) { OnMain(), ++nativeLoaded; };

    engine::SceneObject* panel = Make("NativeAd");
    // Inactive from the start, so that the panel turning active later shows that an ad was
    // rendered into it.
    panel->SetActive(false);
    auto* view = panel->AddComponent<MySimpleNativeAdView>();
    // Builds one child of the panel with a UI transform and a collider, and returns its object so
    // the caller can add the component that the view field needs.
    auto slot = [panel](const char* name) {
        engine::SceneObject* object =
            &engine::UiTransform::Create(name, &panel->GetTransform())->GetSceneObject();
        object->AddComponent<engine::BoxCollider>();
        return object;
    };
    // The view's fields are filled before LoadNativeAd receives the view, so an answer finds its
    // slots in place.
    view->icon = slot("Icon")->AddComponent<engine::TextureImage>();
    view->headline = slot("Headline")->AddComponent<engine::Text>();
    view->adChoises = slot("AdChoices")->AddComponent<engine::TextureImage>();
    view->callToAction = slot("CallToAction")->AddComponent<engine::Button>();

    admob->StartRoutine(admob->LoadInterAd(unit));
    admob->StartRoutine(admob->LoadNativeAd(view, native, {}, {}));
    // Both answers of both loads must be reported before the held state is examined; checking
    // after the first would miss what the second does to it.
    ASSERT_TRUE(StepUntil([&] { return interLoaded == 2 && nativeLoaded == 2; }));
    // Waited for separately, so the test does not assume that the panel opens in the same frame as
    // the loaded event.
    ASSERT_TRUE(StepUntil([&] { return panel->ActiveSelf(); }));
    // Two answers arrived but one interstitial is held; it must be a live ad, not one destroyed
    // when the other answer was handled.
    ASSERT_TRUE(admob->HeldInterAd());
    EXPECT_FALSE(admob->HeldInterAd()->Destroyed());
    EXPECT_TRUE(admob->IsInterAdReady(unit));
    ASSERT_TRUE(view->NativeAd());
    EXPECT_FALSE(view->NativeAd()->Destroyed());  // the second answer rendered nothing
    // The view must have left the waiting list once its ad was rendered, and the repeated answer
    // must not put it back.
    EXPECT_EQ(admob->WaitingViewCount(), 0u);
    EXPECT_FALSE(offMain_);
}

}  // namespace
