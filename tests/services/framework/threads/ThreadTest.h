#pragma once
// Fixture of the thread tests: a fresh engine whose main thread is remembered, the main-thread
// dispatcher emptied before and after each test, and frames stepped until a condition holds.

#include <gtest/gtest.h>

#include <thread>

#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace threads_testing {

class ThreadTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        mainThread_ = std::this_thread::get_id();
    }
    void TearDown() override {
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        EngineTest::TearDown();
    }
    // Steps frames until done() holds; false after a generous bound.
    template <class F>
    bool StepUntil(F done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
            std::this_thread::yield();
        }
        return done();
    }
    std::thread::id mainThread_;
};

}  // namespace threads_testing
