/*
 * Drives ad mediation back-ends through a simulated engine clock and checks how load and show
 * requests behave before, during and after a back-end's start. A probe back-end answers its start
 * with a chosen outcome after a chosen delay, and its routines await the base class first, so an
 * entry in the probe's work list proves that the base let the request through. Tests create a
 * probe, step the engine so that its start runs, hand a request to StartRoutine, then compare the
 * handle, the work list, the failure records and the log. The remaining tests cover the manager's
 * ready event, the order of the format setups and the LevelPlay back-end, whose start stays
 * pending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/ads/AdsMediation.h"
#include "services/framework/ads/LevelPlayMediation.h"
#include "support/EngineTest.h"

namespace {

using namespace Orvik::Ads;
using Orvik::Utilities::ManagerStatus;

enum class StartOutcome { Succeed, Fail };

// A back-end whose client answers `answerAfter` real seconds after its start, and whose load
// and show routines record the work they do after the base start wait.
class ProbeMediation : public AdsMediation {
  public:
    // Picks which handler StartService calls once the delay is over. Like the delay, it has to be
    // set before the step that runs the start.
    StartOutcome outcome = StartOutcome::Succeed;
    float answerAfter = 0;
    // Entries read "<method>:<id>", for example "LoadInterAd:u", in the order in which the
    // requests got past the base class.
    std::vector<std::string> work;

    // The setups, ready checks and full-screen shows are inert, so the work list is filled by the
    // six routines below and nothing else.
    void SetupAppOpenAds() override {}
    bool IsAppOpenAdReady(const std::string&) override { return false; }
    void ShowAppOpenAd(const std::string&) override {}
    void SetupBannerAds() override {}
    void SetupInterAds() override {}
    bool IsInterAdReady(const std::string&) override { return false; }
    void ShowInterAd(const std::string&, const std::string&) override {}
    void SetupMRecAds() override {}
    void SetupNativeAds() override {}
    void SetupRewardedAds() override {}
    bool IsRewardedAdReady(const std::string&) override { return false; }
    void ShowRewardedAd(const std::string&, const std::string&) override {}

    engine::Routine LoadAppOpenAd(std::string id) override {
        // Control returns here only if the base routine ends normally. When the base cancels the
        // request, this outer routine ends with it and the entry is not written, which is how the
        // tests tell a cancelled request from one let through.
        co_await AdsMediation::LoadAppOpenAd(id);
        work.push_back("LoadAppOpenAd:" + id);
    }
    // A hide request is recorded just like a show, since isShow goes to the base but is left out
    // of the entry.
    engine::Routine ShowBanner(std::string id, bool isShow) override {
        co_await AdsMediation::ShowBanner(id, isShow);
        work.push_back("ShowBanner:" + id);
    }
    engine::Routine LoadInterAd(std::string id) override {
        co_await AdsMediation::LoadInterAd(id);
        work.push_back("LoadInterAd:" + id);
    }
    engine::Routine ShowMRec(std::string id, bool isShow) override {
        co_await AdsMediation::ShowMRec(id, isShow);
        work.push_back("ShowMRec:" + id);
    }
    engine::Routine LoadNativeAd(engine::Ref<NativeAdView> view, std::string id,
                                 std::function<void()> loaded,
                                 std::function<void()> failed) override {
        // Both callbacks go on to the base unchanged, and the probe itself calls neither of them.
        co_await AdsMediation::LoadNativeAd(view, id, loaded, failed);
        work.push_back("LoadNativeAd:" + id);
    }
    engine::Routine LoadRewardedAd(std::string id) override {
        co_await AdsMediation::LoadRewardedAd(id);
        work.push_back("LoadRewardedAd:" + id);
    }

  protected:
    // Runs the base start first, then waits and reports through exactly one of the two handlers.
    // The manager status stays Starting until that report, so a long delay holds a probe in the
    // middle of its start.
    engine::Routine StartService() override {
        co_await ServiceManager::StartService();
        // The wait counts real seconds, so the answer still arrives when the time scale is 0.
        co_await engine::WaitRealSeconds{answerAfter};
        if (outcome == StartOutcome::Succeed)
            OnInitSucceedHandler();
        else
            OnInitFailedHandler();
    }
};

// One load or show request, with the record it reports a failed start on.
struct Request {
    // Has to equal the method's name exactly, because the tests build the expected work entry and
    // the expected log text from it.
    const char* name;
    // Creates the routine on the given mediation, and the test then passes it to that same
    // mediation's StartRoutine.
    std::function<engine::Routine(AdsMediation&)> start;
    std::function<AdEventCallbacks&(AdsMediation&)> record;  // null: no report
};

// Lists one request for each of the six formats, all with the id "u". The banner and rectangle
// requests pass true because a hide request skips the wait that these cases examine. The native
// request has null callbacks, so its failure can be seen only on the format's record.
std::vector<Request> Requests() {
    return {
        {"LoadAppOpenAd", [](AdsMediation& m) { return m.LoadAppOpenAd("u"); },
         [](AdsMediation& m) -> AdEventCallbacks& { return m.AppOpenCallbacks(); }},
        {"ShowBanner", [](AdsMediation& m) { return m.ShowBanner("u", true); },
         [](AdsMediation& m) -> AdEventCallbacks& { return m.BannerCallbacks(); }},
        {"LoadInterAd", [](AdsMediation& m) { return m.LoadInterAd("u"); },
         [](AdsMediation& m) -> AdEventCallbacks& { return m.InterCallbacks(); }},
        {"ShowMRec", [](AdsMediation& m) { return m.ShowMRec("u", true); },
         [](AdsMediation& m) -> AdEventCallbacks& { return m.MRecCallbacks(); }},
        {"LoadNativeAd",
         [](AdsMediation& m) { return m.LoadNativeAd(nullptr, "u", nullptr, nullptr); },
         [](AdsMediation& m) -> AdEventCallbacks& { return m.NativeCallbacks(); }},
        {"LoadRewardedAd", [](AdsMediation& m) { return m.LoadRewardedAd("u"); },
         [](AdsMediation& m) -> AdEventCallbacks& { return m.RewardedAdCallbacks(); }},
    };
}

class AdsMediationTest : public engine::testing::EngineTest {
  protected:
    // The fields are set after AddComponent, which works because the start runs in a later step
    // and not inside that call. The returned pointer does not own the probe: it belongs to its
    // scene object, and tests that need it gone early destroy that object.
    ProbeMediation* MakeProbe(StartOutcome outcome, float answerAfter) {
        auto* probe = Make("Probe")->AddComponent<ProbeMediation>();
        probe->outcome = outcome;
        probe->answerAfter = answerAfter;
        return probe;
    }

    // Records every load failure of every format as "<format>:<id>:<code>:<message>".
    void RecordFailures(AdsMediation& m, std::vector<std::string>& out) {
        const std::vector<std::pair<const char*, AdEventCallbacks*>> records = {
            {"AppOpen", &m.AppOpenCallbacks()}, {"Banner", &m.BannerCallbacks()},
            {"Inter", &m.InterCallbacks()},     {"MRec", &m.MRecCallbacks()},
            {"Native", &m.NativeCallbacks()},   {"Rewarded", &m.RewardedAdCallbacks()}};
        for (auto [format, record] : records) {
            // The handler keeps its own copy of the format name because it runs after this loop
            // has ended. The output list is captured by reference, so it has to be alive whenever
            // a load failure is raised.
            std::string f = format;
            record->_onAdLoadFailedEvent += [&out, f](const std::string& id, const AdErrorInfo& e) {
                // AdLoadFailureInfo follows the message as a fifth part, so a failed start gives
                // "Inter:u:0:Ad mediation cant start:Ad mediation cant start".
                out.push_back(f + ":" + id + ":" + std::to_string(e.Code) + ":" + e.Message + ":" +
                              e.AdLoadFailureInfo);
            };
        }
    }
};

TEST_F(AdsMediationTest, AFailedStartReportsOnTheFormatsRecordAndCancelsTheRequest) {
    const std::vector<std::pair<const char*, const char*>> reports = {
        {"LoadAppOpenAd", "AppOpen"}, {"ShowBanner", "Banner"},   {"LoadInterAd", "Inter"},
        {"ShowMRec", "MRec"},         {"LoadNativeAd", "Native"}, {"LoadRewardedAd", "Rewarded"}};
    for (const Request& request : Requests()) {
        SCOPED_TRACE(request.name);
        // Emptying the log on each pass lets the error count below cover this probe and this
        // request alone.
        log_->Clear();
        ProbeMediation* probe = MakeProbe(StartOutcome::Fail, 0);
        std::vector<std::string> failures;
        RecordFailures(*probe, failures);
        Step(3);
        // Finished means only that the start has been answered, whether well or badly.
        // IsInitialized is what separates a failed start from a successful one.
        ASSERT_EQ(probe->GetManagerStatus(), ManagerStatus::Finished);
        ASSERT_FALSE(probe->IsInitialized());

        engine::RoutineHandle handle = probe->StartRoutine(request.start(*probe));
        // No step is run between StartRoutine and this check, so the request has to end inside the
        // call itself once the start is known to have failed.
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_TRUE(probe->work.empty());
        std::vector<std::string> expected;
        for (auto [op, format] : reports)
            if (std::string(op) == request.name && format)
                expected.push_back(std::string(format) +
                                   ":u:0:Ad mediation cant start:Ad mediation cant start");
        // Comparing the whole list proves two things at once: the matching format reports exactly
        // one failure, and the other five stay silent.
        EXPECT_EQ(failures, expected);
        EXPECT_TRUE(log_->ContainsFragment(std::string("AdsMediation:") + request.name +
                                           ": Mediation cant start. Action canceled"));
        // The single error is the cancelled request's own, so the failed start before it must not
        // have logged one.
        EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1);
        engine::Destroy(&probe->GetSceneObject());
        Step();
    }
}

TEST_F(AdsMediationTest, ARequestWaitsInRealTimeStepsUntilTheStartSucceeded) {
    for (const Request& request : Requests()) {
        SCOPED_TRACE(request.name);
        // The client answers 2.5 s after start; checks at 1, 2 and 3 s, even with time paused.
        engine::Time::SetTimeScale(0);
        // The two waits overlap: the start is answered at about 2.5 s, while the request looks at
        // the status once a second. It still sees Starting at 2 s and notices the success only at
        // 3 s.
        ProbeMediation* probe = MakeProbe(StartOutcome::Succeed, 2.5f);
        std::vector<std::string> failures;
        RecordFailures(*probe, failures);
        Step();  // the start runs
        ASSERT_EQ(probe->GetManagerStatus(), ManagerStatus::Starting);
        engine::RoutineHandle handle = probe->StartRoutine(request.start(*probe));
        // At 2.9 s the start has finished but the request is still asleep, which shows that it
        // polls at intervals and is not woken by the success. The next 0.2 s carry it past the
        // check at 3 s.
        StepSeconds(2.9);
        EXPECT_EQ(probe->GetManagerStatus(), ManagerStatus::Finished);
        EXPECT_TRUE(handle.IsRunning());
        EXPECT_TRUE(probe->work.empty());
        StepSeconds(0.2);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(probe->work, std::vector<std::string>{std::string(request.name) + ":u"});
        EXPECT_TRUE(failures.empty());
        engine::Destroy(&probe->GetSceneObject());
        Step();
    }
}

TEST_F(AdsMediationTest, TheManagersIntervalPacesTheWait) {
    auto* manager = Make("AdsManager")->AddComponent<AdsManager>();
    // With checks every 0.25 s and an answer at 0.6 s, the checks at 0.25 and 0.5 s come too early
    // and the one at 0.75 s passes. At the one-second pace seen without a manager, the work list
    // would still be empty at 0.8 s.
    manager->readyCheckInterval = 0.25f;
    ProbeMediation* probe = MakeProbe(StartOutcome::Succeed, 0.6f);
    Step();
    probe->StartRoutine(probe->LoadInterAd("u"));
    StepSeconds(0.7);
    EXPECT_TRUE(probe->work.empty());
    StepSeconds(0.1);  // the check at 0.75 s sees the success
    EXPECT_EQ(probe->work, std::vector<std::string>{"LoadInterAd:u"});
}

TEST_F(AdsMediationTest, HiddenBannersAndRectanglesEndAtOnceWhateverTheStart) {
    for (StartOutcome outcome : {StartOutcome::Succeed, StartOutcome::Fail}) {
        for (bool settled : {false, true}) {
            log_->Clear();
            // A delay of 100 s keeps the start pending for the whole pass, while 0 lets it be
            // answered within the two steps. The four passes therefore cover a pending start, a
            // successful one and a failed one.
            ProbeMediation* probe = MakeProbe(outcome, settled ? 0.f : 100.f);
            std::vector<std::string> failures;
            RecordFailures(*probe, failures);
            Step(2);
            ASSERT_EQ(probe->GetManagerStatus(),
                      settled ? ManagerStatus::Finished : ManagerStatus::Starting);
            EXPECT_FALSE(probe->StartRoutine(probe->ShowBanner("b", false)).IsRunning());
            EXPECT_FALSE(probe->StartRoutine(probe->ShowMRec("m", false)).IsRunning());
            // Both entries are present even after a failed start, so a hide request returns
            // normally from the base instead of being cancelled, and it reports no failure.
            EXPECT_EQ(probe->work, (std::vector<std::string>{"ShowBanner:b", "ShowMRec:m"}));
            EXPECT_TRUE(failures.empty());
            EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
            engine::Destroy(&probe->GetSceneObject());
            Step();
        }
    }
}

TEST_F(AdsMediationTest, SuccessTellsTheManagerOnceAfterTheServiceEvents) {
    std::vector<std::string> order;
    Make("AdsManager")->AddComponent<AdsManager>();
    // The listener is registered on the class, not on one mediation, so it would hear from both
    // probes created below. The name and the init state in each entry show who reported and
    // whether it was already initialized at that moment.
    AdsManager::AddAdsMediationReadyListener([&](AdsMediation& m) {
        order.push_back("ready:" + m.GetSceneObject().Name() + ":" +
                        (m.IsInitialized() ? "init" : "not-init"));
    });
    ProbeMediation* probe = MakeProbe(StartOutcome::Succeed, 0);
    probe->AddOnInitFinishedListener([&] { order.push_back("finished"); });
    ProbeMediation* failing = MakeProbe(StartOutcome::Fail, 0);
    Step(3);
    // The probe's own finished event comes before the manager's ready event. The failing probe
    // adds no entry, although it was started in the same steps and the listener covers it too.
    EXPECT_EQ(order, (std::vector<std::string>{"finished", "ready:Probe:init"}));
    EXPECT_FALSE(failing->IsInitialized());
}

TEST_F(AdsMediationTest, SetupAdsRunsTheSixSetupsInFormatOrder) {
    // Overrides only the setups, so the list shows the order in which SetupAds calls them. No step
    // is needed, because SetupAds is called directly and does not depend on the start.
    struct Recorder : ProbeMediation {
        std::vector<std::string> calls;
        void SetupAppOpenAds() override { calls.push_back("AppOpen"); }
        void SetupBannerAds() override { calls.push_back("Banner"); }
        void SetupInterAds() override { calls.push_back("Inter"); }
        void SetupMRecAds() override { calls.push_back("MRec"); }
        void SetupNativeAds() override { calls.push_back("Native"); }
        void SetupRewardedAds() override { calls.push_back("Rewarded"); }
    };
    auto* recorder = Make("Recorder")->AddComponent<Recorder>();
    recorder->SetupAds();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"AppOpen", "Banner", "Inter", "MRec",
                                                         "Native", "Rewarded"}));
}

TEST_F(AdsMediationTest, LevelPlayNeverStartsAndAnswersWithoutEffect) {
    auto* levelPlay = Make("LevelPlay")->AddComponent<LevelPlayMediation>();
    EXPECT_EQ(levelPlay->bannerSizeX, 320);
    EXPECT_EQ(levelPlay->bannerSizeY, 50);
    Step();
    EXPECT_TRUE(log_->Contains("LevelPlay is starting..."));

    // These three requests wait for a start that is not answered, so their handles are kept and
    // checked again after 30 s. The rectangle, app open and native requests below end inside
    // StartRoutine instead.
    engine::RoutineHandle inter = levelPlay->StartRoutine(levelPlay->LoadInterAd("i"));
    engine::RoutineHandle rewarded = levelPlay->StartRoutine(levelPlay->LoadRewardedAd("r"));
    engine::RoutineHandle banner = levelPlay->StartRoutine(levelPlay->ShowBanner("b", true));
    EXPECT_FALSE(levelPlay->StartRoutine(levelPlay->ShowMRec("m", true)).IsRunning());
    EXPECT_FALSE(levelPlay->StartRoutine(levelPlay->LoadAppOpenAd("a")).IsRunning());
    int loaded = 0, failed = 0;
    EXPECT_FALSE(levelPlay
                     ->StartRoutine(levelPlay->LoadNativeAd(
                         nullptr, "n", [&] { ++loaded; }, [&] { ++failed; }))
                     .IsRunning());
    EXPECT_EQ(loaded, 0);
    // The failure callback has already run when StartRoutine returns, and the loaded callback is
    // left alone.
    EXPECT_EQ(failed, 1);
    // Without callbacks a native request still just warns.
    levelPlay->StartRoutine(levelPlay->LoadNativeAd(nullptr, "n", nullptr, nullptr));

    EXPECT_FALSE(levelPlay->IsAppOpenAdReady("a"));
    EXPECT_FALSE(levelPlay->IsInterAdReady("i"));
    EXPECT_FALSE(levelPlay->IsRewardedAdReady("r"));
    levelPlay->ShowAppOpenAd("a");
    levelPlay->ShowInterAd("i", "p");
    levelPlay->ShowRewardedAd("r", "p");

    StepSeconds(30);
    EXPECT_EQ(levelPlay->GetManagerStatus(), ManagerStatus::Starting);
    EXPECT_TRUE(inter.IsRunning());
    EXPECT_TRUE(rewarded.IsRunning());
    EXPECT_TRUE(banner.IsRunning());

    std::vector<std::string> warnings;
    for (const auto& e : log_->Entries())
        if (e.level == engine::LogLevel::Warning)
            warnings.push_back(e.text);
    // The list is compared in call order. LoadNativeAd appears twice, once for the call with
    // callbacks and once for the call without, while the rectangle request and the inter and
    // rewarded shows leave no warning.
    EXPECT_EQ(warnings, (std::vector<std::string>{"LevelPlayMediation:LoadAppOpenAd: do nothing",
                                                  "LevelPlayMediation:LoadNativeAd: do nothing",
                                                  "LevelPlayMediation:LoadNativeAd: do nothing",
                                                  "LevelPlayMediation:ShowAppOpenAd: do nothing"}));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);

    // Quitting while three requests are still waiting must still reach the mediation's quit
    // handler, which the log line proves.
    engine_->Quit();
    EXPECT_TRUE(log_->Contains("AdsMediation: OnApplicationQuit"));
}

}  // namespace
