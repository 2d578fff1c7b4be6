// The MAX back-end over the simulated MAX client: the event table, start, loads, shows, ad
// views, native requests, and answers that come twice or from a worker thread.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/ads/MaxMediation.h"
#include "services/framework/ump/ConsentFlow.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using namespace Orvik::Ads;
using engine::services::AnswerMode;
using engine::services::MaxAdFormat;
using engine::services::MaxAdInfo;
using engine::services::MaxAdViewPosition;
using engine::services::MaxClient;
using engine::services::MaxErrorInfo;
using engine::services::MaxRewardInfo;
using engine::services::ServiceError;
using engine::services::ServiceHub;
using Orvik::Utilities::ManagerStatus;

// Drives the MAX back-end against the simulated client held by the service hub and compares what
// reaches its callbacks with expected strings. A test scripts the client's answers, creates the
// back-end, starts a load, show or view call and then steps simulated time so that waits and
// answers can run. The fixture writes callbacks into events_ as text in the order they arrive, so
// one vector comparison checks the slot, unit, order and number of calls. Scripts for the start
// itself have to be set before the back-end is made, since making it already asks for the start.
const std::string kUnit = "5123456789abcdef";

class MaxMediationTest : public engine::testing::EngineTest {
  protected:
    MaxClient& Client() { return ServiceHub::Current().Client<MaxClient>(); }

    // A back-end whose start has been asked for; Start() steps it to its end.
    void Make() {
        // The key and the recorders are set before any frame is stepped, so the start finds the
        // key and no callback can pass unrecorded.
        engine::SceneObject* object = engine::SceneObject::Create("Max");
        max_ = object->AddComponent<MaxMediation>();
        max_->sdkKey = "key-0001";
        Record("AppOpen", max_->AppOpenCallbacks());
        Record("Banner", max_->BannerCallbacks());
        Record("Inter", max_->InterCallbacks());
        Record("MRec", max_->MRecCallbacks());
        Record("Rewarded", max_->RewardedAdCallbacks());
    }
    // Ends with an empty events_, so a test sees just what it causes itself. Tests that need a
    // failed or held start call Make() instead, because this helper asserts that the start
    // succeeded.
    void Start() {
        Make();
        StepSeconds(0.2);
        ASSERT_TRUE(max_->IsInitialized());
        events_.clear();
    }
    // Every slot of record appends "<format>:<slot>:<unit>" to events_.
    void Record(const std::string& format, AdEventCallbacks& r) {
        // Builds a handler for the slots that pass just a unit. The format is copied into each
        // handler because the handlers outlive this call; slot may stay a pointer since it points
        // to a string literal.
        auto unitOnly = [this, format](const char* slot) {
            return [this, format, slot](const std::string& unit) {
                events_.push_back(format + ":" + slot + ":" + unit);
            };
        };
        r._onAdLoadedEvent += unitOnly("Loaded");
        r._onAdDisplayedEvent += unitOnly("Displayed");
        r._onAdClickedEvent += unitOnly("Clicked");
        r._onAdClosedEvent += unitOnly("Closed");
        r._onAdExpandedEvent += unitOnly("Expanded");
        r._onAdCollapsedEvent += unitOnly("Collapsed");
        // The code and message are part of the text, so code 7 with "no fill" on unit u1 becomes
        // "Inter:LoadFailed:u1:7:no fill".
        r._onAdLoadFailedEvent += [this, format](const std::string& unit, const AdErrorInfo& e) {
            events_.push_back(format + ":LoadFailed:" + unit + ":" + std::to_string(e.Code) + ":" +
                              e.Message);
        };
        r._onAdFailedToDisplayEvent +=
            [this, format](const std::string& unit, const AdErrorInfo& e) {
                events_.push_back(format + ":FailedToDisplay:" + unit + ":" +
                                  std::to_string(e.Code) + ":" + e.Message);
            };
        r._onAdImpressionEvent +=
            [this, format](const std::string& unit, const AdRevenueInfo& info) {
                // The text keeps just the unit; value, currency and placement are checked through
                // revenue_, which Start() does not clear.
                revenue_.push_back(info);
                events_.push_back(format + ":Impression:" + unit);
            };
        r._onAdReceivedRewardEvent += [this, format](const std::string& unit, const AdReward& w) {
            events_.push_back(format + ":Reward:" + unit + ":" + w.Label);
        };
    }

    // The scene object owns the component, so this pointer is not to be used once that object is
    // destroyed.
    MaxMediation* max_ = nullptr;
    std::vector<std::string> events_;
    std::vector<AdRevenueInfo> revenue_;
};

// --- The event table ---

TEST_F(MaxMediationTest, EachClientEventRaisesTheFormatsCallbacksInOrderAndUnsubscribedOnesNone) {
    Start();
    // Expected callbacks of one format, in the order they must come when the same ten client
    // events are raised.
    struct Row {
        MaxAdFormat format;
        std::vector<std::string> expected;
    };
    const std::string u = "u1";
    // The rows differ where the formats do. For Banner and MRec a failed load also reports
    // FailedToDisplay, which is why that entry stands before Loaded, and the later displayFailed
    // event adds nothing. These two have Expanded and Collapsed but no Closed, and Reward appears
    // for Rewarded alone.
    const std::vector<Row> rows = {
        {MaxAdFormat::AppOpen,
         {"AppOpen:LoadFailed:u1:7:no fill", "AppOpen:Loaded:u1",
          "AppOpen:FailedToDisplay:u1:7:no fill", "AppOpen:Displayed:u1", "AppOpen:Clicked:u1",
          "AppOpen:Impression:u1", "AppOpen:Closed:u1"}},
        {MaxAdFormat::Banner,
         {"Banner:LoadFailed:u1:7:no fill", "Banner:FailedToDisplay:u1:7:no fill",
          "Banner:Loaded:u1", "Banner:Displayed:u1", "Banner:Clicked:u1", "Banner:Impression:u1",
          "Banner:Expanded:u1", "Banner:Collapsed:u1"}},
        {MaxAdFormat::Interstitial,
         {"Inter:LoadFailed:u1:7:no fill", "Inter:Loaded:u1", "Inter:FailedToDisplay:u1:7:no fill",
          "Inter:Displayed:u1", "Inter:Clicked:u1", "Inter:Impression:u1", "Inter:Closed:u1"}},
        {MaxAdFormat::MRec,
         {"MRec:LoadFailed:u1:7:no fill", "MRec:FailedToDisplay:u1:7:no fill", "MRec:Loaded:u1",
          "MRec:Displayed:u1", "MRec:Clicked:u1", "MRec:Impression:u1", "MRec:Expanded:u1",
          "MRec:Collapsed:u1"}},
        {MaxAdFormat::Rewarded,
         {"Rewarded:LoadFailed:u1:7:no fill", "Rewarded:Loaded:u1",
          "Rewarded:FailedToDisplay:u1:7:no fill", "Rewarded:Displayed:u1", "Rewarded:Clicked:u1",
          "Rewarded:Impression:u1", "Rewarded:Closed:u1", "Rewarded:Reward:u1:gem"}},
    };
    const MaxErrorInfo error{7, "no fill", "detail"};
    for (const Row& row : rows) {
        events_.clear();
        // All ten events are raised for every format, including those the format has no use for.
        // An unwanted subscription would then add a string and fail the comparison.
        auto& e = Client().Events(row.format);
        const MaxAdInfo info{"AppLovin", u, "X", 0.5, "exact", ""};
        e.loadFailed.Raise(u, error);
        e.loaded.Raise(u, info);
        e.displayFailed.Raise(u, error, info);
        e.displayed.Raise(u, info);
        e.clicked.Raise(u, info);
        e.revenuePaid.Raise(u, info);
        e.hidden.Raise(u, info);
        e.expanded.Raise(u, info);
        e.collapsed.Raise(u, info);
        e.rewardReceived.Raise(u, MaxRewardInfo{"gem", 3}, info);
        EXPECT_EQ(events_, row.expected) << static_cast<int>(row.format);
    }
    // Stops here when nothing was recorded, because back() on an empty vector is undefined.
    ASSERT_FALSE(revenue_.empty());
    EXPECT_EQ(revenue_.back().AdPlatform, "AppLovin");
    // The raised info holds no currency, so USD is filled in on the way to the callback.
    EXPECT_EQ(revenue_.back().Currency, "USD");
    EXPECT_DOUBLE_EQ(revenue_.back().Value, 0.5);
}

TEST_F(MaxMediationTest, EventsOfADestroyedBackEndReachNoOne) {
    Start();
    // From here on max_ dangles, so the rest works through the client and events_. The raise would
    // reach a destroyed object if the back-end had left its handlers subscribed.
    engine::DestroyNow(&max_->GetSceneObject());
    Client().Events(MaxAdFormat::Rewarded).loaded.Raise(kUnit, MaxAdInfo{});
    EXPECT_TRUE(events_.empty());
}

// --- Start ---

TEST_F(MaxMediationTest, AStartGivesTheKeySubscribesAndReportsTheInitialisedEvent) {
    Start();
    EXPECT_EQ(Client().SdkKey(), "key-0001");
    EXPECT_EQ(Client().InitializeCalls(), 1);
    EXPECT_TRUE(log_->Contains("AdsMediation: MAX SDK Initialized"));
    // The counts show that a start subscribes once and just to what a format uses: a banner has
    // expanded but not hidden, and the reward event belongs to rewarded ads.
    EXPECT_EQ(Client().Events(MaxAdFormat::Banner).expanded.Count(), 1);
    EXPECT_EQ(Client().Events(MaxAdFormat::Banner).hidden.Count(), 0);
    EXPECT_EQ(Client().Events(MaxAdFormat::Rewarded).rewardReceived.Count(), 1);
    EXPECT_EQ(Client().Events(MaxAdFormat::Interstitial).rewardReceived.Count(), 0);
}

TEST_F(MaxMediationTest, AFailedStartIsLoggedAndLaterLoadsReportAFailureWithoutLoading) {
    // Set before Make(), because the start is asked for there and would otherwise be answered with
    // success.
    Client().initialize.error = ServiceError{3, "offline"};
    Make();
    StepSeconds(0.2);
    EXPECT_TRUE(log_->Contains("AdsMediation: MAX SDK init failed"));
    EXPECT_FALSE(max_->IsInitialized());
    // Finished means that the start has ended, not that it worked, so IsInitialized() has to be
    // asked as well.
    EXPECT_EQ(max_->GetManagerStatus(), ManagerStatus::Finished);
    max_->StartRoutine(max_->LoadRewardedAd(kUnit));
    StepSeconds(2);
    ASSERT_EQ(events_.size(), 1u);
    // rfind with position 0 tests for a prefix. The code and message after the unit are left open
    // here; the zero load calls below show that the failure came without asking the client.
    EXPECT_EQ(events_[0].rfind("Rewarded:LoadFailed:" + kUnit, 0), 0u) << events_[0];
    EXPECT_EQ(Client().LoadCalls(kUnit), 0);
}

// --- Loads ---

TEST_F(MaxMediationTest, ALoadFillsOnceAndAReadyUnitIsNotLoadedAgain) {
    Client().Script(kUnit).load.mode = AnswerMode::Immediate;
    Start();
    max_->StartRoutine(max_->LoadRewardedAd(kUnit));
    StepSeconds(1.5);
    EXPECT_EQ(events_, std::vector<std::string>{"Rewarded:Loaded:" + kUnit});
    EXPECT_TRUE(max_->IsRewardedAdReady(kUnit));
    // The second request must end quietly: the client still counts one load and no second Loaded
    // callback is raised.
    max_->StartRoutine(max_->LoadRewardedAd(kUnit));
    StepSeconds(1.5);
    EXPECT_EQ(Client().LoadCalls(kUnit), 1);
    EXPECT_EQ(events_.size(), 1u);
}

TEST_F(MaxMediationTest, AFailedLoadHandsOverTheScriptedCodeAndMessage) {
    auto& load = Client().Script(kUnit).load;
    load.mode = AnswerMode::Immediate;
    // Unlike after a failed start, the client itself answers here, so its code and message must
    // come through unchanged as ":204:No fill".
    load.error = ServiceError{204, "No fill"};
    Start();
    max_->StartRoutine(max_->LoadInterAd(kUnit));
    StepSeconds(1.5);
    EXPECT_EQ(events_, std::vector<std::string>{"Inter:LoadFailed:" + kUnit + ":204:No fill"});
    EXPECT_FALSE(max_->IsInterAdReady(kUnit));
}

TEST_F(MaxMediationTest, AnAnswerFromAWorkerThreadArrivingTwiceIsDeliveredOnTheMainThread) {
    auto& load = Client().Script(kUnit).load;
    load.mode = AnswerMode::WorkerThread;
    // The same answer is delivered twice. The back-end does not filter duplicates, so two
    // callbacks are expected; paying once is checked under the ads manager further down.
    load.times = 2;
    Start();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    // Added beside the recorder, this handler notes the thread that each delivery runs on. It
    // refers to a local vector, so it must not be called after the test has returned.
    max_->RewardedAdCallbacks()._onAdLoadedEvent +=
        [&](const std::string&) { threads.push_back(std::this_thread::get_id()); };
    max_->StartRoutine(max_->LoadRewardedAd(kUnit));
    StepSeconds(1.5);
    // Waiting for the workers first makes sure both answers have been handed in, and the frames
    // after it let the main thread deliver them. Without the join the count would depend on thread
    // timing.
    ServiceHub::Current().JoinWorkers();
    Step(2);
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_EQ(threads[0], main);
    EXPECT_EQ(threads[1], main);
    EXPECT_TRUE(max_->IsRewardedAdReady(kUnit));
}

// --- Shows ---

TEST_F(MaxMediationTest, ARewardedShowIsDisplayedPaidAndPaysOnlyWhenEarned) {
    auto& script = Client().Script(kUnit);
    script.load.mode = AnswerMode::Immediate;
    script.revenue = 0.0125;
    Start();
    // The second round has to load again, because showing uses up the ad. It closes without a
    // reward, so its list lacks the Reward entry and is otherwise the same.
    for (bool earned : {true, false}) {
        events_.clear();
        max_->StartRoutine(max_->LoadRewardedAd(kUnit));
        StepSeconds(1.5);
        max_->ShowRewardedAd(kUnit, "gold");
        Step();
        ASSERT_TRUE(Client().OnScreen().has_value());
        // The client raises the reward before the close, so Reward must stand ahead of Closed. Its
        // label is the client's "coin", not the placement "gold" given to the show.
        Client().Close(earned);
        Step();
        std::vector<std::string> expected = {"Rewarded:Loaded:" + kUnit,
                                             "Rewarded:Displayed:" + kUnit,
                                             "Rewarded:Impression:" + kUnit};
        if (earned)
            expected.push_back("Rewarded:Reward:" + kUnit + ":coin");
        expected.push_back("Rewarded:Closed:" + kUnit);
        EXPECT_EQ(events_, expected) << earned;
        EXPECT_FALSE(max_->IsRewardedAdReady(kUnit));
    }
    ASSERT_FALSE(revenue_.empty());
    // revenue_ is not emptied between rounds, so entry 0 belongs to the first show.
    EXPECT_DOUBLE_EQ(revenue_[0].Value, 0.0125);
    EXPECT_EQ(revenue_[0].Placement, "gold");
    EXPECT_EQ(revenue_[0].AdPlatform, "AppLovin");
}

TEST_F(MaxMediationTest, ARewardedShowWithoutAnAdDoesNothing) {
    Start();
    // Rewarded shows check readiness first: without a loaded ad the client is never asked and no
    // failure is reported.
    max_->ShowRewardedAd(kUnit, "gold");
    Step(3);
    EXPECT_EQ(Client().ShowCalls(kUnit), 0);
    EXPECT_TRUE(events_.empty());
}

TEST_F(MaxMediationTest, AnInterstitialShowGoesUncheckedAndAScriptedFailureFailsToDisplay) {
    Start();
    // Nothing is loaded, yet the client gets the show call and its refusal comes back as
    // FailedToDisplay. This is the opposite of the rewarded show, which stays silent.
    max_->ShowInterAd(kUnit, "level");
    Step();
    EXPECT_EQ(Client().ShowCalls(kUnit), 1);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].rfind("Inter:FailedToDisplay:" + kUnit, 0), 0u);

    auto& script = Client().Script(kUnit);
    script.load.mode = AnswerMode::Immediate;
    // The load succeeds and just the show fails, so this failure carries the scripted code and
    // message. The Loaded entry is cleared before the show to leave one string to compare.
    script.show.error = ServiceError{-23, "Fullscreen ad already showing"};
    max_->StartRoutine(max_->LoadInterAd(kUnit));
    StepSeconds(1.5);
    events_.clear();
    max_->ShowInterAd(kUnit, "level");
    Step();
    EXPECT_EQ(events_, std::vector<std::string>{"Inter:FailedToDisplay:" + kUnit +
                                                ":-23:Fullscreen ad already showing"});
    EXPECT_FALSE(Client().OnScreen().has_value());
}

// --- Banners, MRecs and native requests ---

TEST_F(MaxMediationTest, HidingABannerEndsAtOnceButShowingWaitsForTheStart) {
    Client().initialize.mode = AnswerMode::Delayed;  // held until released
    Client().Script(kUnit).load.mode = AnswerMode::Immediate;
    Make();
    max_->bannerPosition = MaxAdViewPosition::BottomCenter;
    Step(2);
    max_->CreateBannerView(kUnit, engine::Color{0, 0, 0, 1});
    // The view is switched on first so that hiding it has something to change.
    Client().SetViewShown(kUnit, true);
    // No frame is stepped before the check, so hiding must finish inside StartRoutine itself, even
    // though the start is still held.
    max_->StartRoutine(max_->ShowBanner(kUnit, false));
    EXPECT_FALSE(Client().View(kUnit)->shown);
    // Showing must wait: after 1.5 seconds the view is still hidden, and it appears only once the
    // held start has been answered.
    max_->StartRoutine(max_->ShowBanner(kUnit, true));
    StepSeconds(1.5);
    EXPECT_FALSE(Client().View(kUnit)->shown);
    ServiceHub::Current().ReleaseHeld();
    StepSeconds(1.5);
    EXPECT_TRUE(Client().View(kUnit)->shown);
    EXPECT_EQ(Client().View(kUnit)->position, MaxAdViewPosition::BottomCenter);
    EXPECT_FALSE(Client().View(kUnit)->adaptive);
    EXPECT_EQ(max_->BannerViewAdUnitId(), kUnit);
}

TEST_F(MaxMediationTest, ACreatedBannerLoadsByItselfAndCountsAsDisplayed) {
    Client().Script(kUnit).load.mode = AnswerMode::Immediate;
    Start();
    // No load routine is started here. Creating the view is enough to bring Loaded, followed by
    // Displayed without any show call.
    max_->CreateBannerView(kUnit, engine::Color{1, 1, 1, 1});
    Step();
    EXPECT_EQ(events_,
              (std::vector<std::string>{"Banner:Loaded:" + kUnit, "Banner:Displayed:" + kUnit}));
}

TEST_F(MaxMediationTest, AnMRecIsCreatedAtItsPointWhenCustomElseAtItsPosition) {
    Start();
    max_->mRecPosition = MaxAdViewPosition::BottomRight;
    // The custom point is already set while m1 is created, which shows that the flag decides and
    // not the presence of a point. m1 therefore takes the corner and has no point, while m2 gets
    // (12, 34).
    max_->mRecCustomPos = engine::Vector2{12, 34};
    max_->CreateMRecView("m1");
    max_->isCustomMRecPos = true;
    max_->CreateMRecView("m2");
    EXPECT_EQ(Client().View("m1")->position, MaxAdViewPosition::BottomRight);
    EXPECT_FALSE(Client().View("m1")->point.has_value());
    ASSERT_TRUE(Client().View("m2")->point.has_value());
    EXPECT_FLOAT_EQ(Client().View("m2")->point->x, 12);
    EXPECT_FLOAT_EQ(Client().View("m2")->point->y, 34);
    EXPECT_EQ(Client().View("m2")->format, MaxAdFormat::MRec);
}

TEST_F(MaxMediationTest, ANativeRequestFailsAtOnceAndNeverLoads) {
    Start();
    int loaded = 0;
    int failed = 0;
    max_->StartRoutine(max_->LoadNativeAd(
        {}, "n", [&] { ++loaded; }, [&] { ++failed; }));
    // Steps on after the immediate failure so that a late success or a second failure would still
    // be counted.
    StepSeconds(1.5);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log_->Contains("MaxMediation:LoadNativeAd: do nothing"));
}

// --- Under the ads manager ---

TEST_F(MaxMediationTest, ARewardTheClientRaisesTwiceFromAWorkerAnswerPaysOnce) {
    // The dispatcher queue and the consent client are reached through statics, so anything an
    // earlier test left in them is cleared before the manager is set up.
    Orvik::Utilities::MainThreadDispatcher::DiscardPending();
    engine::services::ConsentClient::Instance().Reset();
    auto* consent =
        engine::SceneObject::Create("ConsentFlow")->AddComponent<Orvik::UMP::ConsentFlow>();
    // A short interval here and on the manager lets the waits for readiness fit into the single
    // second stepped below.
    consent->readyCheckInterval = 0.05f;
    engine::SceneObject* object = engine::SceneObject::Create("AdsManager");
    auto* manager = object->AddComponent<AdsManager>();
    manager->readyCheckInterval = 0.05f;
    engine::SceneObject* child = engine::SceneObject::Create("Max", &object->GetTransform());
    // Inactive before the component is added, so the back-end does not start by itself. The test
    // never activates it, so the later IsInitialized() check shows that the manager brought it up.
    child->SetActive(false);
    max_ = child->AddComponent<MaxMediation>();
    manager->adsMediations.push_back(engine::Ref<AdsMediation>(max_));
    AdUnitInfo info;
    // Ties the unit to this back-end, so that the static show call, which is given just a
    // placement and a unit, can find it.
    info.adsMediation = max_;
    manager->rewardedAdUnitList.Add(kUnit, info);
    auto& load = Client().Script(kUnit).load;
    load.mode = AnswerMode::WorkerThread;
    load.times = 2;
    StepSeconds(1);
    ASSERT_TRUE(max_->IsInitialized());
    max_->StartRoutine(max_->LoadRewardedAd(kUnit));
    // Worker answers arrive in real time while frames are simulated, so each round joins the
    // workers and then steps to deliver. The limit of 20 rounds, 10 simulated seconds, makes a
    // missing answer fail the assertion instead of hanging.
    for (int i = 0; i < 20 && !max_->IsRewardedAdReady(kUnit); ++i) {
        ServiceHub::Current().JoinWorkers();
        StepSeconds(0.5);
    }
    ASSERT_TRUE(max_->IsRewardedAdReady(kUnit));

    int paid = 0;
    ASSERT_TRUE(AdsManager::ShowRewardedAd("gold", kUnit, [&] { ++paid; }, {}));
    Step(2);
    ASSERT_TRUE(Client().OnScreen().has_value());
    auto& rewarded = Client().Events(MaxAdFormat::Rewarded);
    // Raised by hand while the ad is on screen, this first reward uses up the pending one. The
    // reward from Close(true) then finds none, so it is logged and paid stays at 1.
    rewarded.rewardReceived.Raise(kUnit, MaxRewardInfo{"coin", 1}, MaxAdInfo{});
    Client().Close(true);  // a second reward, then hidden
    Step(3);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log_->ContainsFragment("no reward pending for \"" + kUnit + "\""));
    Orvik::Utilities::MainThreadDispatcher::DiscardPending();
}

}  // namespace
