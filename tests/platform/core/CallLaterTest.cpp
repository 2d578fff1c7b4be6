#include <gtest/gtest.h>

#include <vector>

#include "platform/core/detail/DelayedCalls.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Caller : Component {
    std::vector<int> frames;
    int other = 0;
    void Ping() { frames.push_back(Time::FrameCount()); }
    void Other() { ++other; }
    void CancelSelf() {
        ++other;
        CancelCalls(&Caller::CancelSelf);
    }
};

class CallLaterTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = Make("caller");
        caller = obj->AddComponent<Caller>();
    }
    SceneObject* obj = nullptr;
    Caller* caller = nullptr;
};

TEST_F(CallLaterTest, FiresOnceAfterTheDelayInGameTime) {
    caller->CallLater(&Caller::Ping, 0.1f);
    EXPECT_TRUE(caller->IsCallPending(&Caller::Ping));
    EXPECT_FALSE(caller->IsCallPending(&Caller::Other));
    Step(4, 0.02f);
    EXPECT_TRUE(caller->frames.empty());
    Step(2, 0.02f);
    EXPECT_EQ(caller->frames, std::vector<int>{5});
    EXPECT_FALSE(caller->IsCallPending(&Caller::Ping));
}

TEST_F(CallLaterTest, ZeroOrNegativeDelayFiresNextFrame) {
    Step();
    caller->CallLater(&Caller::Ping, 0);
    caller->CallLater(&Caller::Ping, -1);
    Step();
    EXPECT_EQ(caller->frames, (std::vector<int>{2, 2}));
}

TEST_F(CallLaterTest, RepeatsKeepRunningWhileInactiveAndCancelByMethod) {
    caller->CallRepeating(&Caller::Ping, 0.05f, 0.1f);
    caller->CallLater(&Caller::Other, 1.0f);
    obj->SetActive(false);
    StepSeconds(0.31, 0.01f);
    EXPECT_EQ(caller->frames.size(), 3u);  // 0.05, 0.15, 0.25
    caller->CancelCalls(&Caller::Ping);
    EXPECT_FALSE(caller->IsCallPending(&Caller::Ping));
    EXPECT_TRUE(caller->IsCallPending());
    StepSeconds(1.0, 0.01f);
    EXPECT_EQ(caller->frames.size(), 3u);
    EXPECT_EQ(caller->other, 1);
}

TEST_F(CallLaterTest, CancelAllAndCancelFromInsideTheCall) {
    caller->CallRepeating(&Caller::CancelSelf, 0, 0.01f);
    caller->CallLater(&Caller::Ping, 0.5f);
    Step(5);
    EXPECT_EQ(caller->other, 1);
    caller->CancelCalls();
    EXPECT_FALSE(caller->IsCallPending());
    StepSeconds(1);
    EXPECT_TRUE(caller->frames.empty());
}

TEST_F(CallLaterTest, CallsDieWithTheComponent) {
    caller->CallRepeating(&Caller::Ping, 0, 0.01f);
    Step(2);
    Destroy(caller);
    Step(3);
    EXPECT_EQ(engine_->Invokes().QueuedCount(), 0u);
}

}  // namespace
}  // namespace engine
