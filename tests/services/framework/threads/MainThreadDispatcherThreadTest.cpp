// Worker threads queue on the main-thread dispatcher while the main thread drains it. Run under
// ThreadSanitizer by the tsan preset (label "threads").

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ThreadTest.h"
#include "platform/core/Core.h"
#include "services/framework/utilities/MainThreadDispatcher.h"

namespace {

using Orvik::Utilities::MainThreadDispatcher;

class DispatcherThreadTest : public threads_testing::ThreadTest {
  protected:
    void SetUp() override {
        ThreadTest::SetUp();
        MainThreadDispatcher::Instance();  // the first read happens on the main thread
    }
};

TEST_F(DispatcherThreadTest, WorkersQueueWhileTheMainThreadDrainsAndEveryItemRunsOnceInOrder) {
    constexpr int kWorkers = 4;
    constexpr int kItems = 300;
    // Touched only by the items, so only on the main thread.
    std::vector<std::vector<int>> seen(kWorkers);
    bool offMainThread = false;
    std::atomic<int> finishedWorkers{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < kItems; ++i) {
                MainThreadDispatcher::Instance()->RunOnMainThread([&, w, i] {
                    if (std::this_thread::get_id() != mainThread_)
                        offMainThread = true;
                    seen[w].push_back(i);
                });
                if (i % 50 == 0)
                    std::this_thread::yield();
            }
            finishedWorkers.fetch_add(1);
        });
    }
    const bool done = StepUntil([&] {
        return finishedWorkers.load() == kWorkers && MainThreadDispatcher::PendingCount() == 0;
    });
    for (auto& t : workers)
        t.join();
    Step();
    ASSERT_TRUE(done);
    EXPECT_FALSE(offMainThread);
    for (int w = 0; w < kWorkers; ++w) {
        ASSERT_EQ(seen[w].size(), static_cast<std::size_t>(kItems)) << "worker " << w;
        for (int i = 0; i < kItems; ++i)
            ASSERT_EQ(seen[w][i], i) << "worker " << w;
    }
}

TEST_F(DispatcherThreadTest, TwoItemsFromAWorkerBeforeAFrameRunInThatFrameInOrder) {
    std::vector<std::string> ran;
    std::thread worker([&] {
        auto* d = MainThreadDispatcher::Instance();
        d->RunOnMainThread(
            [&] { ran.push_back("one@" + std::to_string(engine::Time::FrameCount())); });
        d->RunOnMainThread(
            [&] { ran.push_back("two@" + std::to_string(engine::Time::FrameCount())); });
    });
    worker.join();
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"one@1", "two@1"}));
}

TEST_F(DispatcherThreadTest, ItemFromAnotherThreadDuringADrainWaitsForTheNextDrain) {
    std::vector<std::string> ran;
    std::thread worker;
    auto* d = MainThreadDispatcher::Instance();
    d->RunOnMainThread([&] {
        ran.push_back("main@" + std::to_string(engine::Time::FrameCount()));
        // The worker queues while this drain holds the lock, so its item cannot join this drain.
        worker = std::thread([&] {
            MainThreadDispatcher::Instance()->RunOnMainThread(
                [&] { ran.push_back("worker@" + std::to_string(engine::Time::FrameCount())); });
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    Step();
    worker.join();
    EXPECT_EQ(ran, (std::vector<std::string>{"main@1"}));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"main@1", "worker@2"}));
}

// A worker blocks on the handle while the main thread drains. (The failing handle is covered on
// the main thread: an exception object shared between threads is reference-counted inside the
// uninstrumented C++ runtime, which ThreadSanitizer reports as a race.)
TEST_F(DispatcherThreadTest, WorkerWaitsOnTheAsyncHandleWhileTheMainThreadDrains) {
    int value = 0;  // written on the main thread, read by the worker after the handle completed
    std::atomic<bool> done{false};
    bool result = false;
    std::thread worker([&] {
        std::future<bool> ok =
            MainThreadDispatcher::Instance()->RunOnMainThreadAsync([&] { value = 42; });
        result = ok.get() && value == 42;
        done = true;
    });
    const bool finished = StepUntil([&] { return done.load(); });
    worker.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(result);
}

}  // namespace
