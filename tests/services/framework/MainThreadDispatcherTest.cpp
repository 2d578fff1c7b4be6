/*
 * Checks a dispatcher that queues actions and routines and runs them in a later frame. Work enters
 * one queue shared by all dispatcher components, and Step advances the engine so that the living
 * dispatcher drains it. Recorded entries join a name and a frame number, so an expected text such
 * as a@1 fixes both the order and the frame. The remaining tests cover errors inside a drain,
 * handles that can be waited on, and what happens to queued items when dispatchers are duplicated,
 * destroyed or asleep.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using Orvik::Utilities::MainThreadDispatcher;

// Reaches the raw queue, to put in an item whose error escapes the routine machinery.
class RawQueue : public MainThreadDispatcher {
  public:
    using MainThreadDispatcher::EnqueueItem;
};

class MainThreadDispatcherTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The queue belongs to the class and not to one dispatcher, so items left by an earlier
        // test would run here and upset the counts and the order.
        MainThreadDispatcher::DiscardPending();
    }
    void TearDown() override {
        MainThreadDispatcher::DiscardPending();
        EngineTest::TearDown();
    }
    // An action that records its name and the frame it ran in.
    std::function<void()> Record(std::string name) {
        return [this, name] {
            ran_.push_back(name + "@" + std::to_string(engine::Time::FrameCount()));
        };
    }
    // Recorded actions hold a pointer to this fixture, so none may stay queued once it is gone;
    // TearDown discards them for that reason.
    std::vector<std::string> ran_;
};

TEST_F(MainThreadDispatcherTest, InstanceCreatesOneDispatcherThatSurvivesSceneLoads) {
    MainThreadDispatcher* d = MainThreadDispatcher::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetSceneObject().Name(), "Main Thread Dispatcher");
    EXPECT_TRUE(d->GetSceneObject().SurvivesSceneLoads());
    EXPECT_EQ(MainThreadDispatcher::Instance(), d);
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<MainThreadDispatcher>(true).size(), 1u);
}

TEST_F(MainThreadDispatcherTest, ActionsRunAtTheNextDrainInQueueOrderNeverAtOnce) {
    auto* d = MainThreadDispatcher::Instance();
    d->RunOnMainThread(Record("a"));
    d->RunOnMainThread(Record("b"));
    d->RunOnMainThread(Record("c"));
    EXPECT_TRUE(ran_.empty());
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 3u);
    Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, WorkQueuedByAnItemOnTheMainThreadRunsInTheSameDrain) {
    auto* d = MainThreadDispatcher::Instance();
    // Work queued during a drain goes to the back, so second runs before inner. The drain goes on
    // until nothing is left, which is why innermost, queued two levels down, still shows frame 1.
    d->RunOnMainThread([this, d] {
        Record("outer")();
        d->RunOnMainThread([this, d] {
            Record("inner")();
            d->RunOnMainThread(Record("innermost"));
        });
    });
    d->RunOnMainThread(Record("second"));
    Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"outer@1", "second@1", "inner@1", "innermost@1"}));
}

// The vector is held by reference across the wait, so it must outlive the routine and not just the
// call; the test passes the fixture's member.
engine::Routine TwoStepRoutine(std::vector<std::string>& ran) {
    ran.push_back("first@" + std::to_string(engine::Time::FrameCount()));
    co_await engine::WaitSeconds{0.05f};
    ran.push_back("later@" + std::to_string(engine::Time::FrameCount()));
}

TEST_F(MainThreadDispatcherTest, QueuedRoutineStartsInTheDrainAndGoesOnOnTheDispatcher) {
    auto* d = MainThreadDispatcher::Instance();
    d->RunOnMainThread(TwoStepRoutine(ran_));
    d->RunOnMainThread(Record("after"));
    // The wait does not hold up the drain: after runs in frame 1 as well, and the routine resumes
    // by itself in frame 4, within the five frames stepped.
    Step(5);
    EXPECT_EQ(ran_, (std::vector<std::string>{"first@1", "after@1", "later@4"}));
}

TEST_F(MainThreadDispatcherTest, ThrowingActionIsLoggedAndTheDrainGoesOn) {
    auto* d = MainThreadDispatcher::Instance();
    d->RunOnMainThread(Record("a"));
    // The error is caught around this one item and logged as a routine error, so b still runs in
    // the same frame.
    d->RunOnMainThread([] { throw std::runtime_error("boom"); });
    d->RunOnMainThread(Record("b"));
    Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"a@1", "b@1"}));
    EXPECT_TRUE(log_->Contains(
        "Exception in routine of MainThreadDispatcher on 'Main Thread Dispatcher': boom"));
}

TEST_F(MainThreadDispatcherTest, EscapingErrorEndsTheDrainAndTheRestRunsNextFrame) {
    auto* d = MainThreadDispatcher::Instance();
    d->RunOnMainThread(Record("a"));
    RawQueue::EnqueueItem([](MainThreadDispatcher&) { throw std::runtime_error("escaped"); });
    d->RunOnMainThread(Record("b"));
    d->RunOnMainThread(Record("c"));
    Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"a@1"}));
    EXPECT_TRUE(log_->Contains(
        "Exception in OnFrame of MainThreadDispatcher on 'Main Thread Dispatcher': escaped"));
    // Four items were queued: a ran, the throwing one was taken out and is not retried, and b and
    // c remain, hence 2.
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 2u);  // the lock was released on the way out
    d->RunOnMainThread(Record("d"));
    Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"a@1", "b@2", "c@2", "d@2"}));
}

TEST_F(MainThreadDispatcherTest, AsyncHandleCompletesAfterTheActionOrCarriesItsError) {
    auto* d = MainThreadDispatcher::Instance();
    std::future<bool> ok = d->RunOnMainThreadAsync(Record("ok"));
    std::future<bool> failed = d->RunOnMainThreadAsync([] { throw std::runtime_error("no"); });
    d->RunOnMainThread(Record("after"));
    // A zero wait only polls. A blocking wait here would never return, because the Step that
    // completes the handle comes later on this same thread.
    EXPECT_EQ(ok.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"ok@1", "after@1"}));
    EXPECT_TRUE(ok.get());
    EXPECT_THROW(failed.get(), std::runtime_error);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);  // the error went to the handle
}

TEST_F(MainThreadDispatcherTest, SecondDispatcherRemovesItselfAndNoItemIsLost) {
    auto* first = MainThreadDispatcher::Instance();
    auto* holder = Make("Holder");
    auto* second = holder->AddComponent<MainThreadDispatcher>();
    // Both items land in the shared queue in call order, whichever component takes them, so this
    // one runs first even though its component removes itself.
    second->RunOnMainThread(Record("through second"));
    first->RunOnMainThread(Record("through first"));
    Step();
    engine::Ref<engine::SceneObject> holderRef(holder);
    EXPECT_TRUE(holderRef);  // only the component went
    EXPECT_EQ(holder->GetComponent<MainThreadDispatcher>(), nullptr);
    EXPECT_EQ(MainThreadDispatcher::Instance(), first);
    first->RunOnMainThread(Record("next"));
    Step();
    EXPECT_EQ(ran_, (std::vector<std::string>{"through second@1", "through first@1", "next@2"}));
}

TEST_F(MainThreadDispatcherTest, ItemsWaitWhileNoDispatcherLivesAndRunOnceOneDoes) {
    auto* d = MainThreadDispatcher::Instance();
    engine::Destroy(&d->GetSceneObject());
    Step();
    // A dispatcher on an inactive object never woke, so nothing drains; the queue is shared.
    auto* asleep = Make("Asleep");
    asleep->SetActive(false);
    auto* replacement = asleep->AddComponent<MainThreadDispatcher>();
    replacement->RunOnMainThread(Record("waited"));
    Step(2);
    EXPECT_TRUE(ran_.empty());
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);
    MainThreadDispatcher* fresh = MainThreadDispatcher::Instance();
    EXPECT_NE(fresh, replacement);
    Step();
    // Frame 1 removes the first dispatcher, frames 2 and 3 pass without a drain, and the
    // dispatcher that Instance creates afterwards drains in frame 4.
    EXPECT_EQ(ran_, (std::vector<std::string>{"waited@4"}));
}

}  // namespace
