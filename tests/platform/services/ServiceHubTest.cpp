/*
 * Checks how the hub carries scripted answers from a request to its callback, and how it finds its
 * settings. An answer has two halves: its arrival, which changes the client's state, and its
 * callback, which waits for a delivery in an engine frame. A small demo client exposes both
 * halves, so tests can tell them apart. The other tests cover two engines living at once,
 * callbacks that throw, and which settings file wins. Statics such as ServiceHub::Current() follow
 * the current engine, so references must be fetched again after a new SetUp.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/Services.h"
#include "support/EngineTest.h"

namespace engine::services {
namespace {

// A service declared on the base the way the hub's header shows.
class DemoClient {
  public:
    using Callback = std::function<void(const std::optional<ServiceError>&)>;
    static constexpr const char* kService = "Demo";
    // Keeps a reference only, so the hub must outlive the client.
    explicit DemoClient(ServiceHub& hub) : hub_(hub) {}
    // Hands the hub the timing and two steps: the first changes the client's state when the answer
    // arrives, the second runs the caller's callback at a delivery. Both copy what they need from
    // start now, so changing the script later does not alter an answer on its way.
    void Start(Callback done) {
        hub_.Answer(
            start.Timing(), kService, "Start",
            [this, failed = start.error.has_value()] {
                if (!failed)
                    started = true;
            },
            [done, error = start.error] {
                // An empty std::function would throw when called, so a request without a callback
                // is let through here.
                if (done)
                    done(error);
            });
    }
    ScriptedAnswer<ServiceError> start;
    // Atomic because a WorkerThread answer sets it off the main thread while the test may read it.
    std::atomic<bool> started{false};

  private:
    ServiceHub& hub_;
};

struct Answers {
    int count = 0;
    int failures = 0;
    // Sticks once set, so one callback on a wrong thread is not hidden by later ones on the right
    // thread.
    bool offMainThread = false;
};

class ServiceHubTest : public engine::testing::EngineTest {
  protected:
    DemoClient::Callback Record(Answers& into) {
        // Takes the thread that calls Record as the main thread, so it has to be called from the
        // test's own thread. The record is held by reference and must outlive the answers.
        return [&into, main = std::this_thread::get_id()](const std::optional<ServiceError>& e) {
            ++into.count;
            into.failures += e ? 1 : 0;
            into.offMainThread |= std::this_thread::get_id() != main;
        };
    }
};

// Every scripted answer kind: when it arrives (the client's state), when its callback runs, and
// how often. Callbacks never run inside the request and always on the main thread.
TEST_F(ServiceHubTest, EachScriptedAnswerKind) {
    const ServiceError offline{2, "offline"};
    struct Case {
        const char* name;
        ScriptedAnswer<ServiceError> answer;
        // Read from started right after Start. It is false for the failing row too, because an
        // error never sets started.
        bool arrivedInRequest;
        // This and the next two are running totals. For "failing twice late", with a 0.25 second
        // delay and 2 answers, they go 0 after one frame, 2 after the second has passed, and still
        // 2 after the release.
        int afterOneFrame;
        int afterOneSecond;
        int afterRelease;
        bool started;
    } cases[] = {
        {"immediate", {AnswerMode::Immediate, std::nullopt}, true, 1, 1, 1, true},
        {"failing", {AnswerMode::Immediate, offline}, false, 1, 1, 1, false},
        {"after a delay", {AnswerMode::Delayed, std::nullopt, 0.5}, false, 0, 1, 1, true},
        {"held until released", {AnswerMode::Delayed, std::nullopt}, false, 0, 0, 1, true},
        {"never", {AnswerMode::Never, std::nullopt}, false, 0, 0, 0, false},
        {"worker thread", {AnswerMode::WorkerThread, std::nullopt}, false, 1, 1, 1, true},
        {"twice", {AnswerMode::Immediate, std::nullopt, 0, 2}, true, 2, 2, 2, true},
        {"failing twice late", {AnswerMode::Delayed, offline, 0.25, 2}, false, 0, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already set the fixture up once, so each row tears that down and starts a
        // fresh engine. The last row's engine is left for gtest's own TearDown.
        TearDown();
        SetUp();
        DemoClient& client = ServiceHub::Current().Client<DemoClient>();
        client.start = c.answer;
        Answers answers;
        client.Start(Record(answers));
        // A worker may or may not have set started by now, so that row is checked only after the
        // join.
        if (c.answer.mode != AnswerMode::WorkerThread) {
            EXPECT_EQ(client.started, c.arrivedInRequest);
        }
        EXPECT_EQ(answers.count, 0);
        // Without the join the worker's answer might miss the frame stepped next.
        ServiceHub::Current().JoinWorkers();
        Step();
        EXPECT_EQ(answers.count, c.afterOneFrame);
        StepSeconds(1);
        EXPECT_EQ(answers.count, c.afterOneSecond);
        // Only the row with Delayed and no delay still has something to release here; Never has
        // nothing held.
        ServiceHub::Current().ReleaseHeld();
        Step();
        EXPECT_EQ(answers.count, c.afterRelease);
        // Each answer carries the scripted error, so a failing row has as many failures as answers
        // and the others have none.
        EXPECT_EQ(answers.failures, c.answer.error ? answers.count : 0);
        EXPECT_EQ(client.started, c.started);
        EXPECT_FALSE(answers.offMainThread);
    }
}

// Two engines in one process: each has its own hub, clients, settings and queue.
TEST_F(ServiceHubTest, TwoEnginesSideBySideShareNothing) {
    // Taken while the fixture's engine is the current one; inside the block below the same calls
    // give B's hub and client.
    ServiceHub& hubA = ServiceHub::Current();
    ConsentClient& consentA = ConsentClient::Instance();
    ConsentScript required;
    required.statusAfterUpdate = ConsentStatus::Required;
    consentA.Reset(required);
    int answeredA = 0, answeredB = 0;

    engine::testing::TempDir folderB;
    // Written before engine B is built. Delayed without delaySeconds means that B's answer is held
    // until it is released.
    Files::WriteAllText(folderB.Path() / ServiceHub::kSettingsFile,
                        R"({"Consent": {"update": {"mode": "Delayed"},
                            "statusAfterUpdate": "NotRequired"}})");
    {
        EngineConfig config;
        config.persistentDataPath = folderB.Path();
        Engine engineB(config);
        ServiceHub& hubB = ServiceHub::Current();
        ConsentClient& consentB = ConsentClient::Instance();
        ASSERT_NE(&hubA, &hubB);
        ASSERT_NE(&consentA, &consentB);
        // Changes B's setting only; the check after the block shows that A's is still true.
        MobileAdsSettings::SetRaiseAdEventsOnMainThread(false);
        MaxMediationDebugger::Show();
        EXPECT_EQ(MaxMediationDebugger::TimesShown(), 1);

        // Made on A's client while B is current. The answer must go to A's own queue, which the
        // counts below confirm.
        consentA.RequestConsentInfoUpdate({}, [&](auto&) { ++answeredA; });
        consentB.RequestConsentInfoUpdate({}, [&](auto&) { ++answeredB; });
        EXPECT_EQ(hubA.QueuedCount(), 1u);
        EXPECT_EQ(hubB.QueuedCount(), 0u);
        EXPECT_EQ(hubB.HeldCount(), 1u);  // B's file holds its answers
        EXPECT_EQ(hubA.HeldCount(), 0u);
        // A's Immediate answer has already moved its status inside the request, while B's held one
        // has not arrived yet.
        EXPECT_EQ(consentA.GetConsentStatus(), ConsentStatus::Required);
        EXPECT_EQ(consentB.GetConsentStatus(), ConsentStatus::Unknown);

        engineB.Step(kFrame);
        EXPECT_EQ(answeredA, 0);  // B's frame delivers only B's answers
        // Releasing moves B's answer on; its callback still needs the next frame of B.
        EXPECT_EQ(consentB.DeliverDelayed(), 1);
        engineB.Step(kFrame);
        EXPECT_EQ(answeredB, 1);
        EXPECT_EQ(consentB.GetConsentStatus(), ConsentStatus::NotRequired);
        // A holds nothing, because its answer sits in the queue and is not waiting for a release.
        EXPECT_EQ(consentA.DeliverDelayed(), 0);
    }
    EXPECT_TRUE(MobileAdsSettings::RaiseAdEventsOnMainThread());  // B's setting went with B
    EXPECT_EQ(MaxMediationDebugger::TimesShown(), 0);
    // The first frame of A since its request; the answer has waited through the whole life of B.
    Step();
    EXPECT_EQ(answeredA, 1);
    EXPECT_EQ(answeredB, 1);
    EXPECT_EQ(consentA.Calls().updates, 1);
}

// A throwing callback is logged with the service and callback names; the other answers of the
// delivery still run and the frame goes on.
TEST_F(ServiceHubTest, ThrowingCallbackIsLoggedAndTheRestRuns) {
    ServiceHub& hub = ServiceHub::Current();
    std::vector<std::string> ran;
    // The callbacks run in the order they were posted, with the two throwing ones placed between
    // two that record their run.
    hub.Post("Consent", "RequestConsentInfoUpdate", [&] { ran.push_back("first"); });
    hub.Post("Consent", "RequestConsentInfoUpdate", [] { throw std::runtime_error("boom"); });
    // An int is not a std::exception and has no message to print, hence "unknown exception" in the
    // log.
    hub.Post("RemoteConfig", "FetchAsync", [] { throw 42; });
    hub.Post("Demo", "Start", [&] {
        ran.push_back("last");
        // An answer queued by a callback runs in the same delivery.
        ServiceHub::Current().Post("Demo", "Again", [&] { ran.push_back("queued by a callback"); });
    });
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "last", "queued by a callback"}));
    EXPECT_TRUE(
        log_->Contains("Exception in RequestConsentInfoUpdate callback of service Consent: boom"));
    EXPECT_TRUE(log_->Contains(
        "Exception in FetchAsync callback of service RemoteConfig: unknown exception"));
    EXPECT_EQ(log_->Count(LogLevel::Error), 2);
    // The throwing callbacks are gone from the queue as well, so they are not tried again in the
    // next frame.
    EXPECT_EQ(hub.QueuedCount(), 0u);
}

// A settings file that is not a JSON object is reported once; every service keeps its defaults.
TEST_F(ServiceHubTest, UnreadableSettingsFileKeepsTheDefaults) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"[1, 2]",
         "SimulatedServices.json: expected an object of service sections; the services answer "
         "as their defaults say"},
        {R"({"Consent": 3})", "SimulatedServices.json: Consent: expected an object; ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh engine for each row keeps the error count to that row, and lets the file be
        // written before the service is first used.
        TearDown();
        SetUp();
        Files::WriteAllText(ServiceHub::kSettingsFile, c.text);
        int answered = 0;
        ConsentClient::Instance().RequestConsentInfoUpdate({}, [&](auto&) { ++answered; });
        Step();
        EXPECT_EQ(answered, 1);
        // The default script answers at once and without an error, which ends in Obtained.
        EXPECT_EQ(ConsentClient::Instance().GetConsentStatus(), ConsentStatus::Obtained);
        EXPECT_TRUE(log_->Contains(c.error));
        EXPECT_EQ(log_->Count(LogLevel::Error), 1);
    }
}

// The shipped settings answer only while the data folder has no settings file of its own.
TEST_F(ServiceHubTest, ADataFolderCopyWinsOverTheShippedSettings) {
    auto& hub = ServiceHub::Current();
    // Lies in the data folder but under another name, so it does not count as that folder's own
    // settings file.
    const std::filesystem::path shipped = Application::PersistentDataPath() / "shipped.json";
    Files::WriteAllText(shipped, R"({"Demo": {"from": "shipped"}})");
    // Takes effect without a ReloadSettings call, as the next two checks show.
    hub.SetShippedSettings(shipped);
    // Settings returns null when there is no such section, so the pointer is asserted before it is
    // dereferenced.
    ASSERT_NE(hub.Settings("Demo"), nullptr);
    EXPECT_EQ((*hub.Settings("Demo"))["from"], "shipped");

    Files::WriteAllText(ServiceHub::kSettingsFile, R"({"Demo": {"from": "data folder"}})");
    hub.ReloadSettings();
    EXPECT_EQ((*hub.Settings("Demo"))["from"], "data folder");

    // An empty path takes the shipped file away. With the data folder's copy removed too, no
    // source is left and the section is null.
    hub.SetShippedSettings({});
    std::filesystem::remove(Application::PersistentDataPath() / ServiceHub::kSettingsFile);
    hub.ReloadSettings();
    EXPECT_EQ(hub.Settings("Demo"), nullptr);
}

}  // namespace
}  // namespace engine::services
