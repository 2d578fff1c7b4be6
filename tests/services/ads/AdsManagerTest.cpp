// The ads manager against a scripted back-end: its start (handlers, consent, activation),
// readiness, shows, loads with their retry delays, the back-end callbacks per format and the
// reward grant.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "services/ads/ScriptedAds.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using namespace ads_testing;
using engine::services::AnswerMode;
using engine::services::ConsentClient;
using engine::services::ConsentScript;
using Orvik::Utilities::MainThreadDispatcher;
using Orvik::Utilities::ManagerStatus;

// The unlock times are floats on the fixed clock. Converting here in the same way lets a test set
// a time that equals the current one exactly.
float Now() {
    return static_cast<float>(engine::Time::FixedTime());
}

// Drives the manager from both sides: the tests call its static interface, and raise back-end
// events through the scripted mediation, which also records the calls it receives. Consent, the
// dispatcher queue and the manager's registries are the state that links the two.
class AdsManagerTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The dispatcher's queue is static. It is emptied before and after each test so that no
        // queued show or reward from one test runs in another.
        MainThreadDispatcher::DiscardPending();
    }
    void TearDown() override {
        MainThreadDispatcher::DiscardPending();
        EngineTest::TearDown();
    }
    // A rig whose back-end has started.
    void Start(ConsentScript consent = {}) {
        // The consent script must be in place before the rig takes its first step, because the
        // manager activates its back-ends only after the consent flow has ended.
        ConsentClient::Instance().Reset(consent);
        rig_ = AdsRig::Make(false);
        StepSeconds(0.5);
        ASSERT_TRUE(rig_.backend->IsInitialized());
        // The start leaves calls and log lines behind; clearing both lets the tests count from
        // zero.
        rig_.backend->calls.clear();
        log_->Clear();
    }
    ScriptedAdsMediation& Backend() { return *rig_.backend; }
    AdsManager& Manager() { return *rig_.manager; }
    bool Logged(const std::string& text) const { return log_->Contains(text); }
    // Counts whole lines that match exactly, for checks where a message must appear a given number
    // of times and not merely once.
    int Lines(const std::string& text) const {
        const std::vector<std::string> texts = log_->Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    AdsRig rig_;
};

// --- Start ---

TEST_F(AdsManagerTest, StartConnectsEveryBackEndThenActivatesThemOnlyAfterConsent) {
    // Connecting and activating are two separate stages. Handlers are attached to both back-ends
    // while consent is still pending, so no event can be lost once a back-end becomes active and
    // starts.
    ConsentScript held;
    held.update.mode = AnswerMode::Delayed;  // no delay: held until released
    ConsentClient::Instance().Reset(held);
    rig_ = AdsRig::Make(false);
    engine::SceneObject* second = engine::SceneObject::Create("Second");
    // Inactive like the first one: being activated by the manager is what lets a back-end start,
    // as the checks after consent show.
    second->SetActive(false);
    auto* other = second->AddComponent<ScriptedAdsMediation>();
    // Added before the first step, so the manager's start already finds both entries.
    Manager().adsMediations.push_back(engine::Ref<AdsMediation>(other));
    StepSeconds(1);

    const std::vector<std::string> setup = {
        "AdsManager:SetupAppOpenAdsEvents", "AdsManager:SetupBannerAdsEvents",
        "AdsManager:SetupInterAdEvents",    "AdsManager:SetupMRecAdsEvents",
        "AdsManager:SetupNativeAdEvents",   "AdsManager:SetupRewardedAdEvents"};
    std::vector<std::string> logged;
    for (const std::string& text : log_->Texts())
        if (text.rfind("AdsManager:Setup", 0) == 0)
            logged.push_back(text);
    // Six lines in all for two back-ends, so each setup step is logged once per start and not once
    // per back-end.
    EXPECT_EQ(logged, setup);
    for (ScriptedAdsMediation* b : {rig_.backend, other}) {
        // A count of 1 also guards against a handler being connected twice, which would handle
        // each event twice. The zeros mark slots that the manager leaves alone.
        EXPECT_EQ(b->AppOpenCallbacks()._onAdClosedEvent.Count(), 1);
        EXPECT_EQ(b->BannerCallbacks()._onAdExpandedEvent.Count(), 1);
        EXPECT_EQ(b->BannerCallbacks()._onAdClosedEvent.Count(), 0);  // not connected
        EXPECT_EQ(b->InterCallbacks()._onAdFailedToDisplayEvent.Count(), 1);
        EXPECT_EQ(b->MRecCallbacks()._onAdCollapsedEvent.Count(), 1);
        EXPECT_EQ(b->NativeCallbacks()._onAdDisplayedEvent.Count(), 0);
        EXPECT_EQ(b->NativeCallbacks()._onAdImpressionEvent.Count(), 1);
        EXPECT_EQ(b->RewardedAdCallbacks()._onAdReceivedRewardEvent.Count(), 1);
        EXPECT_FALSE(b->GetSceneObject().ActiveSelf());  // consent still pending
    }

    ConsentClient::Instance().DeliverDelayed();
    // After consent both back-ends become active, and the second one goes on to initialize by
    // itself.
    StepSeconds(0.5);
    EXPECT_TRUE(rig_.backend->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(other->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(other->IsInitialized());
    EXPECT_TRUE(
        Logged("AdsManager:OnAdsMediationReady: ads_testing::ScriptedAdsMediation "
               "init succeed"));
    // The manager's own start never reports.
    EXPECT_EQ(Manager().GetManagerStatus(), ManagerStatus::Starting);
    EXPECT_FALSE(Manager().IsInitialized());
}

// With no back-end there is nothing to connect, so the start ends with the error before the first
// setup line.
TEST_F(AdsManagerTest, AnEmptyBackEndListIsAnErrorAndStartsNothing) {
    rig_ = AdsRig::Make(false, false);
    StepSeconds(1);
    EXPECT_TRUE(log_->Contains("AdsManager: adsMediations is empty"));
    EXPECT_FALSE(log_->ContainsFragment("AdsManager:Setup"));
}

TEST_F(AdsManagerTest, ReadyBackEndsAnnounceThemselvesToListeners) {
    std::vector<std::string> ready;
    ConsentClient::Instance().Reset();
    rig_ = AdsRig::Make(false);
    // The listener is added before the first step, since the back-end announces itself during the
    // steps that follow.
    AdsManager::AddAdsMediationReadyListener(
        [&](AdsMediation& m) { ready.push_back(m.GetSceneObject().Name()); });
    StepSeconds(0.5);
    EXPECT_EQ(ready, std::vector<std::string>{"ScriptedAds"});
}

// Consent errors still end the flow; ads are then asked of no back-end.
TEST_F(AdsManagerTest, AdsAreRequestedOnlyWhileConsentAllowsIt) {
    // Runs the same two requests once with consent and once after a failed consent update. The
    // flow reports completion both times, so completion alone does not permit requests.
    struct Case {
        const char* name;
        bool updateFails;
        bool loads;
    };
    for (const Case& c : std::vector<Case>{{"consent obtained", false, true},
                                           {"consent update failed", true, false}}) {
        SCOPED_TRACE(c.name);
        ConsentScript script;
        if (c.updateFails)
            script.update.error = engine::services::ConsentError{2, "offline"};
        Start(script);
        EXPECT_EQ(Orvik::UMP::ConsentFlow::ConsentFlowCompleted(), true);
        AdsManager::LoadInterAd(kInterUnit);
        AdsManager::ShowBanner(kBannerUnit, true);
        StepSeconds(0.2);
        EXPECT_EQ(Backend().Count("LoadInterAd:"), c.loads ? 1 : 0);
        EXPECT_EQ(Backend().Count("ShowBanner:"), c.loads ? 1 : 0);
        EXPECT_EQ(Logged("AdsManager:Internal_LoadInterAd: ads may not be requested without "
                         "consent, \"" +
                         kInterUnit + "\" not loaded"),
                  !c.loads);
        // A refused load must leave the unit free. If it stayed marked as loading, later loads
        // would be turned away as already running.
        EXPECT_EQ(Manager().interAdUnitList.Find(kInterUnit)->isLoading, c.loads);
        // The next case needs a fresh manager and consent flow, so those of this case are removed
        // before it starts.
        for (const char* name : {"AdsManager", "ConsentFlow"})
            engine::DestroyNow(engine::FindObjectByName(name).Get());
        Step();
    }
}

// --- Readiness ---

TEST_F(AdsManagerTest, ReadinessAtTheUnlockTimeAndWithTheSkipFlag) {
    // App-open ads are ready from the unlock time on, while the other three are ready only after
    // it has passed. The table carries that difference in readyAtUnlock, and each format is
    // checked at, just after and well before its time.
    Start();
    Backend().appOpenReady = {kAppOpenUnit};
    Backend().interReady = {kInterUnit};
    Backend().rewardedReady = {kRewardedUnit};
    struct Case {
        const char* name;
        std::function<void(float)> setUnlock;
        std::function<bool()> ready;
        bool readyAtUnlock;
    };
    const std::vector<Case> cases = {
        {"app-open", AdsManager::SetTimeToUnlockAppOpenAd,
         [] { return AdsManager::IsAppOpenAdReady(kAppOpenUnit); }, true},
        {"interstitial", AdsManager::SetTimeToUnlockInterAd,
         [] { return AdsManager::IsInterAdReady(kInterUnit); }, false},
        {"break", AdsManager::SetTimeToUnlockBreakAd,
         [] { return AdsManager::IsBreakAdReady(kInterUnit); }, false},
        {"rewarded", AdsManager::SetTimeToUnlockRewardedAd,
         [] { return AdsManager::IsRewardedAdReady(kRewardedUnit); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No step is taken between here and the check, so the clock stands still and the unlock
        // time equals it exactly.
        c.setUnlock(Now());
        EXPECT_EQ(c.ready(), c.readyAtUnlock);
        c.setUnlock(Now() - 0.01f);
        EXPECT_TRUE(c.ready());
        // The back-end is asked first, even while the unlock time lies ahead.
        Backend().calls.clear();
        // The format is locked for another 100 seconds, yet one back-end call is still expected,
        // so the time check may not cut the readiness question short.
        c.setUnlock(Now() + 100);
        EXPECT_FALSE(c.ready());
        EXPECT_EQ(Backend().calls.size(), 1u);
        // Clears this format's lock before the next one is tested.
        c.setUnlock(0);
    }
    Backend().interReady.clear();
    EXPECT_FALSE(AdsManager::IsInterAdReady(kInterUnit));  // no ad, whatever the time

    // The flag makes a ready app-open ad count as not ready. Asking does not use the flag up: it
    // is still set afterwards.
    AdsManager::SkipAppOpenAdOnNextShowRequest();
    EXPECT_FALSE(AdsManager::IsAppOpenAdReady(kAppOpenUnit));
    EXPECT_TRUE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
}

// Readiness questions answer false for a bad id instead of throwing. An empty id is stopped with a
// message below error level, an unknown one after a failed lookup, and in neither case is the
// back-end asked.
TEST_F(AdsManagerTest, EmptyAndUnknownIdsAreNotReady) {
    Start();
    EXPECT_FALSE(AdsManager::IsAppOpenAdReady(""));
    EXPECT_FALSE(AdsManager::IsInterAdReady(""));
    EXPECT_FALSE(AdsManager::IsBreakAdReady(""));
    EXPECT_FALSE(AdsManager::IsRewardedAdReady(""));
    EXPECT_TRUE(Logged("AdsManager:IsAppOpenAdReady: ad unit id is null or empty"));
    // Two lines, because the break check goes through the interstitial one and logs under its
    // name.
    EXPECT_EQ(Lines("AdsManager:IsInterAdReady: ad unit id is null or empty"), 2);
    EXPECT_TRUE(Logged("AdsManager:IsRewardedAdReady: ad unit id is null or empty"));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);

    EXPECT_FALSE(AdsManager::IsAppOpenAdReady("nope"));
    EXPECT_FALSE(AdsManager::IsInterAdReady("nope"));
    EXPECT_FALSE(AdsManager::IsRewardedAdReady("nope"));
    EXPECT_TRUE(Logged("AdsManager:GetAppOpenAdUnitInfo: AdUnit \"nope\" not found"));
    EXPECT_TRUE(Logged("AdsManager:GetInterAdUnitInfo: AdUnit \"nope\" not found"));
    EXPECT_TRUE(Logged("AdsManager:GetRewardedAdUnitInfo: AdUnit \"nope\" not found"));
    EXPECT_TRUE(Backend().calls.empty());
}

// Adding a known id replaces its settings instead of making a second entry, so the count stays at
// 1 while the retry cap changes from its former value to 3.
TEST_F(AdsManagerTest, RegistryAddsReplaceAndAnEmptyIdOnlyRemoves) {
    Start();
    AdUnitInfo other;
    other.maximumNumberOfRetries = 3;
    AdsManager::AddNewInterAdUnitInfo(kInterUnit, other);
    EXPECT_EQ(Manager().interAdUnitList.Count(), 1);
    EXPECT_EQ(Manager().interAdUnitList.Find(kInterUnit)->maximumNumberOfRetries, 3);
    // Puts an empty id in directly, so that there is something for the manager's own add to
    // remove.
    Manager().rewardedAdUnitList.Add("", other);
    AdsManager::AddNewRewardedAdUnitInfo("", AdUnitInfo{});
    EXPECT_FALSE(Manager().rewardedAdUnitList.ContainsKey(""));
    EXPECT_TRUE(Manager().rewardedAdUnitList.ContainsKey(kRewardedUnit));
}

// --- Shows ---

TEST_F(AdsManagerTest, AReadyRewardedShowIsQueuedWithItsPreShowAction) {
    Start();
    Backend().rewardedReady = {kRewardedUnit};
    std::vector<std::string> journal;
    AdsManager::AddRewardedAdCallListener([&](std::string p) { journal.push_back("call:" + p); });
    AdsManager::AddRewardedAdNotAvailableListener([&](std::string) { journal.push_back("na"); });
    const bool queued = AdsManager::ShowRewardedAd(
        "shop", kRewardedUnit, [&] { journal.push_back("success"); },
        [&] { journal.push_back("pre:" + std::to_string(Backend().Count("ShowRewardedAd:"))); });
    EXPECT_TRUE(queued);
    EXPECT_TRUE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
    EXPECT_EQ(journal, std::vector<std::string>{"call:shop"});
    EXPECT_EQ(Backend().Count("ShowRewardedAd:"), 0);  // not before the next drain
    EXPECT_TRUE(Logged("AdsManager:ShowRewardedAd: ready to show"));

    Step();
    // The success action is missing from the journal, as a show alone does not earn the reward.
    EXPECT_EQ(journal, (std::vector<std::string>{"call:shop", "pre:0"}));
    EXPECT_EQ(Backend().Count("ShowRewardedAd:" + kRewardedUnit + ":shop"), 1);
}

// A refusal always raises the call event first and then the not-available event. Whether it also
// starts a load depends on the reason: a missing ad does, a lock does not.
TEST_F(AdsManagerTest, RefusedShowsRaiseTheirEventsAndLoadOnlyWithoutAnAd) {
    Start();
    std::vector<std::string> journal;
    AdsManager::AddRewardedAdCallListener([&](std::string p) { journal.push_back("call:" + p); });
    AdsManager::AddRewardedAdNotAvailableListener(
        [&](std::string id) { journal.push_back("na:" + id); });

    // Refused by the unlock time alone: the back-end holds an ad, so nothing is loaded.
    Backend().rewardedReady = {kRewardedUnit};
    AdsManager::SetTimeToUnlockRewardedAd(Now() + 100);
    EXPECT_FALSE(AdsManager::ShowRewardedAd(
        "shop", kRewardedUnit, [] {}, [] {}));
    EXPECT_EQ(journal, (std::vector<std::string>{"call:shop", "na:" + kRewardedUnit}));
    EXPECT_TRUE(Logged("AdsManager:ShowRewardedAd: \"" + kRewardedUnit + "\" not ready"));
    // A few frames give a wrongly started load time to reach the back-end, so the zero that
    // follows means something.
    Step(3);
    EXPECT_EQ(Backend().Count("LoadRewardedAd:"), 0);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);

    // No ad: the refusal starts a load.
    Backend().rewardedReady.clear();
    AdsManager::SetTimeToUnlockRewardedAd(0);
    EXPECT_FALSE(AdsManager::ShowRewardedAd(
        "shop", kRewardedUnit, [] {}, [] {}));
    // The load runs as a routine and needs frames before the back-end sees it.
    Step(3);
    EXPECT_EQ(Backend().Count("LoadRewardedAd:"), 1);

    // Interstitial and app-open refusals: their own texts (two blanks for app-open).
    EXPECT_FALSE(AdsManager::ShowInterAd("p", kInterUnit, [] {}));
    EXPECT_TRUE(Logged("AdsManager:ShowInterAd: \"" + kInterUnit + "\" not ready"));
    // The flag refuses the app-open show even though the back-end has an ad. It counts for one
    // request: the refusal clears it, and the next show goes through.
    AdsManager::SkipAppOpenAdOnNextShowRequest();
    Backend().appOpenReady = {kAppOpenUnit};
    EXPECT_FALSE(AdsManager::ShowAppOpenAd(kAppOpenUnit, [] {}));
    EXPECT_TRUE(Logged("AdsManager:ShowAppOpenAd: \"" + kAppOpenUnit + "\"  not ready"));
    EXPECT_FALSE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());  // the refusal consumed it
    // An empty pre-show action is allowed, and the show still reaches the back-end.
    EXPECT_TRUE(AdsManager::ShowAppOpenAd(kAppOpenUnit, {}));
    Step();
    EXPECT_EQ(Backend().Count("ShowAppOpenAd:"), 1);
}

// Only an accepted show sets the flag that holds back the next app-open ad. The break show is
// refused by its own unlock time and leaves the flag off; the interstitial, which uses the same
// unit but another time, is accepted and sets it.
TEST_F(AdsManagerTest, InterstitialAndBreakShowsSetTheSkipFlagAndAnUnknownIdStopsAfterTheCall) {
    Start();
    Backend().interReady = {kInterUnit};
    std::vector<std::string> calls;
    AdsManager::AddInterAdCallListener([&](std::string p) { calls.push_back(p); });
    AdsManager::SetTimeToUnlockBreakAd(Now() + 100);
    EXPECT_FALSE(AdsManager::ShowBreakAd("break", kInterUnit, {}));
    EXPECT_FALSE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
    EXPECT_TRUE(AdsManager::ShowInterAd("level", kInterUnit, {}));
    EXPECT_TRUE(AdsManager::IsSkipAppOpenAdOnNextShowRequest());
    EXPECT_TRUE(Logged("AdsManager:ShowInterAd: \"" + kInterUnit + "\" ready to show"));
    Step();
    EXPECT_EQ(Backend().Count("ShowInterAd:" + kInterUnit + ":level"), 1);

    try {
        // The call listeners run before the unit is looked up, so "x" is in the list although the
        // call ends in an exception. Shows throw for an unknown id where the readiness questions
        // only return false.
        AdsManager::ShowInterAd("x", "nope", {});
        ADD_FAILURE() << "no error";
    } catch (const AdUnitNotFound& e) {
        EXPECT_STREQ(e.what(), "AdsManager:GetInterAdUnitInfo: AdUnit \"nope\" not found");
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"break", "level", "x"}));
    // Nothing may stay queued after the exception, or a later drain would try to show an ad for an
    // unknown unit.
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

// One interface call covers showing and hiding: false for the rectangle reaches the back-end as a
// hide. An empty id only logs, while an unknown one throws.
TEST_F(AdsManagerTest, BannerRectangleAndNativeRequestsReachTheBackEnd) {
    Start();
    AdsManager::ShowBanner(kBannerUnit, true);
    AdsManager::ShowMRec(kMRecUnit, false);
    AdsManager::ShowBanner("", true);
    bool loaded = false;
    AdsManager::ShowNativeAd(
        nullptr, kNativeUnit, [&] { loaded = true; }, [] {});
    Step(3);
    EXPECT_TRUE(Logged("AdsManager:ShowBanner: True"));
    EXPECT_TRUE(Logged("AdsManager:ShowMRec: False"));
    EXPECT_TRUE(Logged("AdsManager:ShowBanner: ad unit id is null or empty"));
    EXPECT_EQ(Backend().Count("ShowBanner:" + kBannerUnit), 1);
    EXPECT_EQ(Backend().Count("HideMRec:" + kMRecUnit), 1);
    EXPECT_TRUE(loaded);
    EXPECT_THROW(AdsManager::ShowMRec("nope", true), AdUnitNotFound);
}

// --- Loads ---

TEST_F(AdsManagerTest, LoadsSkipAUnitBeingLoadedOrHoldingAnAd) {
    Start();
    AdsManager::LoadRewardedAd(kRewardedUnit);
    // The first call marks the unit as loading before any frame has run, so this second one is
    // turned away at once and the back-end sees a single load.
    AdsManager::LoadRewardedAd(kRewardedUnit);
    EXPECT_TRUE(
        Logged("AdsManager:Internal_LoadRewardedAd: Ad \"" + kRewardedUnit + "\" on loading"));
    EXPECT_TRUE(Logged("AdsManager:Internal_LoadRewardedAd: start to load"));
    Step(2);
    EXPECT_EQ(Backend().Count("LoadRewardedAd:"), 1);
    EXPECT_TRUE(Logged("AdsManager:Internal_LoadRewardedAd: loading " + kRewardedUnit));

    // An ad is there already: the load ends at once and leaves the unit free.
    Backend().interReady = {kInterUnit};
    AdsManager::LoadInterAd(kInterUnit);
    // isLoading must be off again when the load ends early, otherwise the next LoadInterAd would
    // be refused and the count below would stay at 0.
    EXPECT_FALSE(Manager().interAdUnitList.Find(kInterUnit)->isLoading);
    Backend().interReady.clear();
    AdsManager::LoadInterAd(kInterUnit);
    Step(2);
    EXPECT_EQ(Backend().Count("LoadInterAd:"), 1);

    AdsManager::LoadAppOpenAd("nope");  // the lookup error ends the routine; it is logged
    EXPECT_TRUE(log_->ContainsFragment("AdsManager:GetAppOpenAdUnitInfo: AdUnit \"nope\""));
}

// Lookup comes before the check for an empty id. The test therefore registers the empty id in all
// three lists; otherwise the lookup would fail first and these messages would not be reached.
TEST_F(AdsManagerTest, EmptyIdLoadsStopAfterTheLookup) {
    Start();
    for (AdUnitRegistry* registry :
         {&Manager().appOpenAdUnitList, &Manager().interAdUnitList, &Manager().rewardedAdUnitList})
        registry->Add("", AdUnitInfo{engine::Ref<AdsMediation>(rig_.backend)});
    AdsManager::LoadAppOpenAd("");
    AdsManager::LoadInterAd("");
    AdsManager::LoadRewardedAd("");
    EXPECT_TRUE(Logged("AdsManager:Internal_LoadAppOpenAd: ad unit id is null or empty"));
    EXPECT_TRUE(Logged("AdsManager:Internal_LoadInterAd: ad unit id is null or empty"));
    EXPECT_TRUE(Logged("AdsManager:Internal_LoadRewardedAd: ad unit id is null or empty"));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 2);  // the rewarded one is a warning
    // The early end comes before the unit is marked as loading, or takes the mark back; either way
    // it is free.
    EXPECT_FALSE(Manager().interAdUnitList.Find("")->isLoading);
}

// Follows one unit through a full series of failures. After failure n the next load comes 2^n
// seconds later, up to the default cap of 5, and a success starts the series over.
TEST_F(AdsManagerTest, FailedLoadsRetryAfterGrowingDelaysAndASuccessResetsThem) {
    Start();
    // Points into the registry, so the test sees the manager's own changes. The registry must not
    // gain or lose entries while the pointer is used.
    AdUnitInfo* unit = Manager().interAdUnitList.Find(kInterUnit);
    std::vector<bool> loadingSeenByListeners;
    AdsManager::AddInterAdLoadFailedListener(
        [&](AdReportInfo) { loadingSeenByListeners.push_back(unit->isLoading); });
    AdsManager::LoadInterAd(kInterUnit);
    Step(2);
    ASSERT_EQ(Backend().Count("LoadInterAd:"), 1);

    auto fail = [&] {
        Backend().InterCallbacks()._onAdLoadFailedEvent.Invoke(kInterUnit,
                                                               AdErrorInfo{3, "no fill", "x"});
    };
    int loads = 1;
    // Each delay is bracketed: 0.1 s before it nothing new has been loaded, 0.1 s after it exactly
    // one more load has come. After five rounds loads is 6, the first load plus five retries.
    for (int delay : {2, 4, 8, 16, 32}) {
        SCOPED_TRACE(delay);
        fail();
        StepSeconds(delay - 0.1);
        EXPECT_EQ(Backend().Count("LoadInterAd:"), loads);
        StepSeconds(0.2);
        EXPECT_EQ(Backend().Count("LoadInterAd:"), ++loads);
    }
    // A load-failed listener finds the unit marked as loading on all five failures, so it cannot
    // take isLoading as a sign that it may start a load of its own.
    EXPECT_EQ(loadingSeenByListeners, std::vector<bool>(5, true));
    EXPECT_EQ(unit->currentNumberOfRetries, 5);

    // Both resets matter: the count sets the next delay, and isLoading would block the load that
    // follows.
    Backend().InterCallbacks()._onAdLoadedEvent.Invoke(kInterUnit);
    EXPECT_EQ(unit->currentNumberOfRetries, 0);
    EXPECT_FALSE(unit->isLoading);
    AdsManager::LoadInterAd(kInterUnit);
    Step(2);
    fail();
    // The count started again at 0, so this failure waits 2 seconds and not another 32. At 1.9 s
    // only the load made by hand has been added, at 2.1 s the retry as well.
    StepSeconds(1.9);
    EXPECT_EQ(Backend().Count("LoadInterAd:"), loads + 1);
    StepSeconds(0.2);
    EXPECT_EQ(Backend().Count("LoadInterAd:"), loads + 2);
}

// A back-end that could not start is treated like a failed load. Each try ends with a framework
// error of code 0, is counted, and is followed by another try after the usual delay.
TEST_F(AdsManagerTest, AFailedBackEndStartMakesAppOpenLoadsRetryToo) {
    ConsentClient::Instance().Reset();
    rig_ = AdsRig::Make(false);
    // Set after the rig is built but before its first step, which is early enough because the
    // back-end starts only once it has been activated.
    Backend().start.error = engine::services::ServiceError{1, "down"};
    StepSeconds(0.5);
    // Finished says that the start has ended, not that it went well; loads have to look further
    // than this status.
    ASSERT_EQ(Backend().GetManagerStatus(), ManagerStatus::Finished);
    AdsManager::LoadAppOpenAd(kAppOpenUnit);
    StepSeconds(0.3);
    const AdUnitInfo* unit = Manager().appOpenAdUnitList.Find(kAppOpenUnit);
    EXPECT_EQ(unit->currentNumberOfRetries, 1);
    EXPECT_TRUE(unit->isLoading);  // the retry waits its 2 s
    EXPECT_TRUE(log_->ContainsFragment(
        "AdsManager:OnAppOpenAdLoadFailedEvent: {\"Code\":0,\"Message\":\"Ad mediation cant "
        "start\""));
    // The first failure came within the 0.3 s above and waits 2 seconds, so 2.3 s in total covers
    // the second try and its failure.
    StepSeconds(2);
    EXPECT_EQ(unit->currentNumberOfRetries, 2);
}

// --- Back-end callbacks ---

// One slot of one format: how to raise it, the event it leads to, the first log line and what
// the handler does besides.
struct SlotCase {
    const char* name;
    std::function<void(ScriptedAdsMediation&)> raise;
    // Pointers to members, here and for the registry, let the table be built without a manager.
    // The test applies them to the one it has.
    AdReportEvent AdsManager::*event;
    std::string log;
    // Reset sets the retry count to 0. Retry adds one and starts a delayed load. Reload starts a
    // load and leaves the count alone. Skip holds back the next app-open ad. None changes nothing
    // on the unit.
    enum class Effect { None, Reset, Retry, Reload, Skip } effect;
    AdUnitRegistry AdsManager::*registry;
    std::string unit;
};

// Builds the table of back-end events for all six formats. Three small builders turn a format's
// callback record and a unit id into a function that raises the right slot with the right
// arguments, so each row only names the pieces.
std::vector<SlotCase> SlotCases() {
    using E = SlotCase::Effect;
    const AdErrorInfo error{7, "boom", "detail"};
    const AdRevenueInfo revenue{};
    // For slots that carry only the unit id. The slot itself is a parameter, as loaded, displayed,
    // clicked, closed, expanded and collapsed share one signature.
    auto unit = [](AdEventCallbacks& (AdsMediation::*record)(), const std::string& id,
                   AdEventCallbacks::UnitSlot AdEventCallbacks::*slot) {
        return [record, id, slot](ScriptedAdsMediation& b) { ((b.*record)().*slot).Invoke(id); };
    };
    // The display flag picks between the two error slots, display failed when true and load failed
    // when false. Both carry the same error record.
    auto failed = [error](AdEventCallbacks& (AdsMediation::*record)(), const std::string& id,
                          bool display) {
        return [record, id, display, error](ScriptedAdsMediation& b) {
            auto& r = (b.*record)();
            (display ? r._onAdFailedToDisplayEvent : r._onAdLoadFailedEvent).Invoke(id, error);
        };
    };
    // The revenue record is left at its defaults, since this table checks where an event goes and
    // not what it carries.
    auto paid = [revenue](AdEventCallbacks& (AdsMediation::*record)(), const std::string& id) {
        return [record, id, revenue](ScriptedAdsMediation& b) {
            (b.*record)()._onAdImpressionEvent.Invoke(id, revenue);
        };
    };
    using C = AdEventCallbacks;
    using M = AdsManager;
    const auto ao = &AdsMediation::AppOpenCallbacks;
    const auto bn = &AdsMediation::BannerCallbacks;
    const auto in = &AdsMediation::InterCallbacks;
    const auto mr = &AdsMediation::MRecCallbacks;
    const auto na = &AdsMediation::NativeCallbacks;
    const auto rw = &AdsMediation::RewardedAdCallbacks;
    const std::string a = kAppOpenUnit, b = kBannerUnit, i = kInterUnit, m = kMRecUnit,
                      n = kNativeUnit, r = kRewardedUnit;
    // Puts together the expected log line. The separator is part of name because the lines differ:
    // most have a colon before the id, "OnInterShowSuccessEvent " has none.
    auto L = [](const char* name, const std::string& id) {
        return std::string("AdsManager:") + name + id;
    };
    // Rows follow what the handlers do, which is not the same for each format. A failed display
    // reloads interstitial and rewarded units but not app-open ones, and failed loads of banner,
    // rectangle and native units are not retried here. The reward slot is absent because a test of
    // its own covers it.
    return {
        {"app-open loaded", unit(ao, a, &C::_onAdLoadedEvent), &M::onAppOpenAdLoadSuccess,
         L("OnAppOpenAdLoadSuccessEvent: ", a), E::Reset, &M::appOpenAdUnitList, a},
        {"app-open load failed", failed(ao, a, false), &M::onAppOpenAdLoadFailed,
         L("OnAppOpenAdLoadFailedEvent: ", a), E::Retry, &M::appOpenAdUnitList, a},
        {"app-open displayed", unit(ao, a, &C::_onAdDisplayedEvent), &M::onAppOpenAdShowSuccess,
         L("OnAppOpenAdShowSuccessEvent: ", a), E::None, &M::appOpenAdUnitList, a},
        {"app-open display failed", failed(ao, a, true), &M::onAppOpenAdShowFailed,
         L("OnAppOpenAdShowFailedEvent: ", a), E::None, &M::appOpenAdUnitList, a},
        {"app-open clicked", unit(ao, a, &C::_onAdClickedEvent), &M::onAppOpenAdClicked,
         L("OnAppOpenAdClickedEvent: ", a), E::None, &M::appOpenAdUnitList, a},
        {"app-open impression", paid(ao, a), &M::onAppOpenAdImpression,
         L("OnAppOpenAdImpressionEvent: ", a), E::None, &M::appOpenAdUnitList, a},
        {"app-open closed", unit(ao, a, &C::_onAdClosedEvent), &M::onAppOpenAdClose,
         L("OnAppOpenAdCloseEvent: ", a), E::Reload, &M::appOpenAdUnitList, a},
        {"banner loaded", unit(bn, b, &C::_onAdLoadedEvent), &M::onBannerAdLoadSuccess,
         L("OnBannerAdLoadSuccessEvent: ", b), E::None, &M::bannerAdUnitList, b},
        {"banner load failed", failed(bn, b, false), &M::onBannerAdLoadFailed,
         L("OnBannerAdLoadFailedEvent: ", b), E::None, &M::bannerAdUnitList, b},
        {"banner clicked", unit(bn, b, &C::_onAdClickedEvent), &M::onBannerAdClicked,
         L("OnBannerAdClickedEvent: ", b), E::Skip, &M::bannerAdUnitList, b},
        {"banner expanded", unit(bn, b, &C::_onAdExpandedEvent), &M::onBannerAdExpanded,
         L("OnBannerAdExpandedEvent: ", b), E::None, &M::bannerAdUnitList, b},
        {"banner collapsed", unit(bn, b, &C::_onAdCollapsedEvent), &M::onBannerAdCollapsed,
         L("OnBannerAdCollapsedEvent: ", b), E::None, &M::bannerAdUnitList, b},
        {"banner impression", paid(bn, b), &M::onBannerAdImpression,
         L("OnBannerAdImpressionEvent: ", b), E::None, &M::bannerAdUnitList, b},
        {"inter loaded", unit(in, i, &C::_onAdLoadedEvent), &M::onInterAdLoadSuccess,
         L("OnInterAdLoadSuccessEvent: ", i), E::Reset, &M::interAdUnitList, i},
        {"inter load failed", failed(in, i, false), &M::onInterAdLoadFailed,
         L("OnInterAdLoadFailedEvent: ", i), E::Retry, &M::interAdUnitList, i},
        {"inter displayed", unit(in, i, &C::_onAdDisplayedEvent), &M::onInterAdShowSuccess,
         L("OnInterShowSuccessEvent ", i), E::None, &M::interAdUnitList, i},
        {"inter display failed", failed(in, i, true), &M::onInterAdShowFailed,
         L("OnInterShowFailedEvent: ", i), E::Reload, &M::interAdUnitList, i},
        {"inter clicked", unit(in, i, &C::_onAdClickedEvent), &M::onInterAdClicked,
         L("OnInterAdClicked: ", i), E::None, &M::interAdUnitList, i},
        {"inter closed", unit(in, i, &C::_onAdClosedEvent), &M::onInterAdClose,
         L("OnInterAdClosedEvent: ", i), E::Reload, &M::interAdUnitList, i},
        {"inter impression", paid(in, i), &M::onInterAdImpression, L("OnInterImpressionEvent: ", i),
         E::None, &M::interAdUnitList, i},
        {"mrec loaded", unit(mr, m, &C::_onAdLoadedEvent), &M::onMRecAdLoadSuccess,
         L("OnMRecAdLoadSuccessEvent: ", m), E::None, &M::mRecAdUnitList, m},
        {"mrec load failed", failed(mr, m, false), &M::onMRecAdLoadFailed,
         L("OnMRecAdLoadFailedEvent: ", m), E::None, &M::mRecAdUnitList, m},
        {"mrec clicked", unit(mr, m, &C::_onAdClickedEvent), &M::onMRecAdClicked,
         L("OnMRecAdClickEvent: ", m), E::Skip, &M::mRecAdUnitList, m},
        {"mrec expanded", unit(mr, m, &C::_onAdExpandedEvent), &M::onMRecAdExpanded,
         L("OnMRecAdExpandedEvent: ", m), E::None, &M::mRecAdUnitList, m},
        {"mrec collapsed", unit(mr, m, &C::_onAdCollapsedEvent), &M::onMRecAdCollapsed,
         L("OnMRecAdCollapsedEvent: ", m), E::None, &M::mRecAdUnitList, m},
        {"mrec impression", paid(mr, m), &M::onMRecAdImpression, L("OnMRecAdImpressionEvent: ", m),
         E::None, &M::mRecAdUnitList, m},
        {"native loaded", unit(na, n, &C::_onAdLoadedEvent), &M::onNativeAdLoadSuccess,
         L("OnNativeAdLoadSuccessEvent: ", n), E::None, &M::nativeAdUnitList, n},
        {"native load failed", failed(na, n, false), &M::onNativeAdLoadFailed,
         L("HandleNativeAdFailedToLoad: ", n), E::None, &M::nativeAdUnitList, n},
        {"native clicked", unit(na, n, &C::_onAdClickedEvent), &M::onNativeAdClicked,
         L("OnNativeAdClickedEvent: ", n), E::Skip, &M::nativeAdUnitList, n},
        {"native impression", paid(na, n), &M::onNativeAdImpression,
         L("OnNativeAdImpressionEvent: ", n), E::None, &M::nativeAdUnitList, n},
        {"rewarded loaded", unit(rw, r, &C::_onAdLoadedEvent), &M::onRewardedAdLoadSuccess,
         L("OnRewardedAdLoadSuccessEvent: ", r), E::Reset, &M::rewardedAdUnitList, r},
        {"rewarded load failed", failed(rw, r, false), &M::onRewardedAdLoadFailed,
         L("OnRewardedAdLoadFailedEvent: ", r), E::Retry, &M::rewardedAdUnitList, r},
        {"rewarded displayed", unit(rw, r, &C::_onAdDisplayedEvent), &M::onRewardedAdShowSuccess,
         L("OnRewardedAdShowSuccessEvent: ", r), E::None, &M::rewardedAdUnitList, r},
        {"rewarded display failed", failed(rw, r, true), &M::onRewardedAdShowFailed,
         L("OnRewardedAdShowFailedEvent: ", r), E::Reload, &M::rewardedAdUnitList, r},
        {"rewarded clicked", unit(rw, r, &C::_onAdClickedEvent), &M::onRewardedAdClicked,
         L("OnRewardedAdClickedEvent: ", r), E::None, &M::rewardedAdUnitList, r},
        {"rewarded closed", unit(rw, r, &C::_onAdClosedEvent), &M::onRewardedAdClose,
         L("OnRewardedAdClosedEvent: ", r), E::Reload, &M::rewardedAdUnitList, r},
        {"rewarded impression", paid(rw, r), &M::onRewardedAdImpression,
         L("OnRewardedAdImpressionEvent: ", r), E::None, &M::rewardedAdUnitList, r},
    };
}

// Raises each slot once and checks all its effects together: one report to the event's listeners,
// the log line, the retry count, the loading mark and the skip flag. No frame is stepped, so the
// checks see only what happened inside the raise.
TEST_F(AdsManagerTest, EachBackEndSlotLeadsToItsHandler) {
    Start();
    using E = SlotCase::Effect;
    for (const SlotCase& c : SlotCases()) {
        SCOPED_TRACE(c.name);
        log_->Clear();
        AdUnitInfo* unit = (Manager().*c.registry).Find(c.unit);
        ASSERT_NE(unit, nullptr);
        // Units that receive a load answer start as loading, the others as free. For Reset the
        // mark must then go off, and for Reload it must come on, so both directions are seen.
        unit->isLoading = c.effect == E::Reset || c.effect == E::Retry;
        // A start value other than 0 tells the three outcomes apart: a reset gives 0, a retry 4,
        // and anything else leaves 3.
        unit->currentNumberOfRetries = 3;
        Manager().skipAppOpenAdOnNextShowRequest = false;
        std::vector<AdReportInfo> reports;
        (Manager().*c.event).AddListener(&Manager(), [&](AdReportInfo report) {
            reports.push_back(report);
        });

        c.raise(Backend());
        // ASSERT, because the lines below read reports[0]. Exactly one report also shows that an
        // event reaches its listeners only once.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].adUnitId, c.unit);
        EXPECT_TRUE(Logged(c.log));
        const bool failure = reports[0].errorInfo.has_value();
        // A failure writes two warnings and a success none, whichever format it belongs to.
        EXPECT_EQ(log_->Count(engine::LogLevel::Warning), failure ? 2 : 0);
        EXPECT_EQ(unit->currentNumberOfRetries, c.effect == E::Reset   ? 0
                                                : c.effect == E::Retry ? 4
                                                                       : 3);
        // A retry or reload has started a load: the unit is marked loading again at once.
        EXPECT_EQ(unit->isLoading, c.effect == E::Retry || c.effect == E::Reload);
        EXPECT_EQ(Manager().skipAppOpenAdOnNextShowRequest, c.effect == E::Skip);
        (Manager().*c.event).RemoveAllListeners();
        // Several rows share a unit, so it is handed on free and with no failures counted.
        unit->isLoading = false;
        unit->currentNumberOfRetries = 0;
    }
}

// The records behind an event go into the log as JSON with their field names. An impression whose
// revenue record is left at its defaults gets no JSON line, which the interstitial case checks.
TEST_F(AdsManagerTest, ImpressionAndFailureRecordsAreLoggedAsJson) {
    Start();
    Backend().BannerCallbacks()._onAdImpressionEvent.Invoke(
        kBannerUnit, AdRevenueInfo{"AppLovin", "net", kBannerUnit, "BANNER", 0.5, "USD", "", ""});
    EXPECT_TRUE(
        log_->ContainsFragment("AdsManager:OnBannerAdImpressionEvent: {\"AdPlatform\":"
                               "\"AppLovin\""));
    Backend().InterCallbacks()._onAdImpressionEvent.Invoke(kInterUnit, AdRevenueInfo{});
    EXPECT_FALSE(log_->ContainsFragment("AdsManager:OnInterImpressionEvent: {"));
    Backend().MRecCallbacks()._onAdLoadFailedEvent.Invoke(kMRecUnit, AdErrorInfo{4, "m", "d"});
    EXPECT_TRUE(
        Logged("AdsManager:OnMRecAdLoadFailedEvent: "
               "{\"Code\":4,\"Message\":\"m\",\"AdLoadFailureInfo\":\"d\"}"));
}

// --- Rewards ---

TEST_F(AdsManagerTest, ARewardPaysOnceAfterTheRewardListeners) {
    Start();
    Backend().rewardedReady = {kRewardedUnit};
    int paid = 0;
    std::vector<int> paidSeenByListeners;
    AdsManager::AddRewardedAdReceivedRewardListener(
        [&](AdReportInfo) { paidSeenByListeners.push_back(paid); });
    ASSERT_TRUE(AdsManager::ShowRewardedAd("shop", kRewardedUnit, [&] { ++paid; }, {}));
    Step();
    Backend().FinishRewarded(true);
    // The reward event has been raised, but the success action is only queued, so nothing has been
    // paid yet.
    EXPECT_EQ(paid, 0);  // at the next drain
    Step();
    EXPECT_EQ(paid, 1);
    // A repeated reward event with no show in between: there is no pending action left, which
    // gives the log line below instead of a second payment.
    Backend().RewardedAdCallbacks()._onAdReceivedRewardEvent.Invoke(kRewardedUnit, AdReward{});
    Step();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Logged("AdsManager:OnRewardedAdReceivedRewardEvent: no reward pending for \"" +
                       kRewardedUnit + "\", nothing granted"));
    // The first entry is 0 because listeners run before the grant. The second is 1, the payment of
    // the first reward, which the repeated event did not raise.
    EXPECT_EQ(paidSeenByListeners, (std::vector<int>{0, 1}));
}

}  // namespace
