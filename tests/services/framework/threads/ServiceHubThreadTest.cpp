// Simulated services answering from worker threads while the main thread runs frames: every
// callback runs on the main thread, once per answer, and sees what the answering thread wrote.
// Run under ThreadSanitizer by the tsan preset (label "threads").

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "ThreadTest.h"
#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "services/framework/firebase/RemoteConfigLocalClient.h"
#include "services/framework/ump/ConsentFlow.h"

namespace {

using engine::services::AnswerMode;
using engine::services::ConsentClient;
using engine::services::ConsentScript;
using engine::services::ConsentStatus;
using engine::services::ServiceHub;

class ServiceHubThreadTest : public threads_testing::ThreadTest {};

// Many worker answers, each answering twice, land while frames run; none is lost or doubled
// beyond the script, and the library's state is read safely inside the callbacks.
TEST_F(ServiceHubThreadTest, WorkerAnswersArriveWhileFramesRun) {
    constexpr int kRequests = 40;
    ConsentScript script;
    script.update.mode = AnswerMode::WorkerThread;
    script.update.times = 2;
    ConsentClient& client = ConsentClient::Instance();
    client.Reset(script);
    int answered = 0;  // touched only by callbacks, so only on the main thread
    bool offMainThread = false;
    bool sawObtained = true;
    for (int i = 0; i < kRequests; ++i) {
        client.RequestConsentInfoUpdate({}, [&](const auto& error) {
            offMainThread |= std::this_thread::get_id() != mainThread_;
            sawObtained &= !error && client.GetConsentStatus() == ConsentStatus::Obtained;
            ++answered;
        });
        if (i % 8 == 0)
            Step();
    }
    ASSERT_TRUE(StepUntil([&] { return answered == 2 * kRequests; }));
    client.JoinWorkers();
    Step();
    EXPECT_EQ(answered, 2 * kRequests);
    EXPECT_FALSE(offMainThread);
    EXPECT_TRUE(sawObtained);
}

// What a worker's arrive step writes (no lock of its own) is visible to the main-thread callback:
// the queue hands it over.
TEST_F(ServiceHubThreadTest, TheQueueHandsTheWorkersWritesToTheCallback) {
    ServiceHub& hub = ServiceHub::Current();
    std::vector<int> written(16, 0);
    std::vector<int> seen;
    for (int i = 0; i < 16; ++i)
        hub.Answer(
            {AnswerMode::WorkerThread}, "Demo", "Start", [&written, i] { written[i] = i + 1; },
            [&seen, &written, i] { seen.push_back(written[i]); });
    ASSERT_TRUE(StepUntil([&] { return seen.size() == 16u; }));
    hub.JoinWorkers();
    for (int value : seen)
        EXPECT_GT(value, 0);
}

// Waiting for the workers inside a callback would wait for a worker queued behind that very
// delivery: the hub refuses with an error, and the worker's answer comes at a later frame.
TEST_F(ServiceHubThreadTest, WaitingForWorkersInsideACallbackDoesNotHang) {
    ServiceHub& hub = ServiceHub::Current();
    int answered = 0;
    hub.Post("Demo", "Start", [&] {
        hub.Answer({AnswerMode::WorkerThread}, "Demo", "Again", nullptr, [&] { ++answered; });
        hub.JoinWorkers();
    });
    Step();
    EXPECT_TRUE(log_->Contains(
        "ServiceHub: waiting for worker answers inside a service callback would never end; the "
        "workers are not waited for"));
    EXPECT_TRUE(StepUntil([&] { return answered == 1; }));
    hub.JoinWorkers();
}

// The consent step with every library answer on a worker thread, nobody waiting for the workers.
TEST_F(ServiceHubThreadTest, ConsentFlowCompletesWithWorkerAnswers) {
    ConsentScript script;
    script.statusAfterUpdate = ConsentStatus::Required;
    script.update.mode = AnswerMode::WorkerThread;
    script.form.mode = AnswerMode::WorkerThread;
    ConsentClient::Instance().Reset(script);
    auto* flow = Make("ConsentFlow")->AddComponent<Orvik::UMP::ConsentFlow>();
    bool completedOnMain = false;
    flow->AddOnCompletedListener(
        [&] { completedOnMain = std::this_thread::get_id() == mainThread_; });
    ASSERT_TRUE(StepUntil([&] { return flow->isCompleted; }));
    EXPECT_TRUE(completedOnMain);
    EXPECT_EQ(ConsentClient::Instance().Calls().formsShown, 1);
    EXPECT_TRUE(log_->Contains("ConsentFlow:OnConsentInfoUpdated: Completed"));
}

// The remote-configuration client's continuations from worker threads reach the main thread.
TEST_F(ServiceHubThreadTest, RemoteConfigContinuationsFromWorkers) {
    using namespace Orvik::Firebase::RemoteConfig;
    RemoteConfigLocalClient client(dataDir_->Path() / "RemoteConfig.json");
    client.SetAnswers({AnswerMode::WorkerThread});
    client.SetServerValues(engine::ParseJson(R"({"k": 3})").value);
    std::optional<bool> changed;
    bool offMainThread = false;
    client.FetchAsync(engine::TimeSpan::Zero(), [&](FetchTask) {
        offMainThread |= std::this_thread::get_id() != mainThread_;
        client.ActivateAsync([&](bool c) {
            offMainThread |= std::this_thread::get_id() != mainThread_;
            changed = c;
        });
    });
    ASSERT_TRUE(StepUntil([&] { return changed.has_value(); }));
    EXPECT_TRUE(*changed);
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(client.GetValue("k").text, "3");
}

}  // namespace
