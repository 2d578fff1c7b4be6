/*
 * Covers delayed and repeating calls that a component schedules on its own methods. Each test
 * queues calls on one Caller, moves game time on with Step or StepSeconds, then reads which frames
 * Ping recorded and how often other was raised. Pending calls can be queried or cancelled by
 * method or all at once, and they go away with their component.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/DelayedCalls.h"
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
        // Cancels the repeat while it is running, so the queue has to cope with a call that
        // removes itself.
        CancelInvoke(&Caller::CancelSelf);
    }
};

class InvokeTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = Make("caller");
        caller = obj->AddComponent<Caller>();
    }
    SceneObject* obj = nullptr;
    Caller* caller = nullptr;
};

TEST_F(InvokeTest, FiresOnceAfterTheDelayInGameTime) {
    caller->Invoke(&Caller::Ping, 0.1f);
    EXPECT_TRUE(caller->IsInvoking(&Caller::Ping));
    EXPECT_FALSE(caller->IsInvoking(&Caller::Other));
    // Four steps reach 0.08 s, short of the delay. The fifth reaches 0.10 s and fires, and the
    // sixth shows that the call does not come back.
    Step(4, 0.02f);
    EXPECT_TRUE(caller->frames.empty());
    Step(2, 0.02f);
    EXPECT_EQ(caller->frames, std::vector<int>{5});
    EXPECT_FALSE(caller->IsInvoking(&Caller::Ping));
}

TEST_F(InvokeTest, ZeroOrNegativeDelayFiresNextFrame) {
    Step();
    caller->Invoke(&Caller::Ping, 0);
    caller->Invoke(&Caller::Ping, -1);
    Step();
    // Scheduled after frame 1, both calls run in frame 2. A second call to the same method is
    // added to the first and does not replace it.
    EXPECT_EQ(caller->frames, (std::vector<int>{2, 2}));
}

TEST_F(InvokeTest, RepeatsKeepRunningWhileInactiveAndCancelByMethod) {
    caller->InvokeRepeating(&Caller::Ping, 0.05f, 0.1f);
    caller->Invoke(&Caller::Other, 1.0f);
    obj->SetActive(false);
    StepSeconds(0.31, 0.01f);
    EXPECT_EQ(caller->frames.size(), 3u);  // 0.05, 0.15, 0.25
    caller->CancelInvoke(&Caller::Ping);
    EXPECT_FALSE(caller->IsInvoking(&Caller::Ping));
    EXPECT_TRUE(caller->IsInvoking());
    // This brings the total to about 1.31 s, past the 1.0 s of Other, which must survive the
    // cancelling of Ping.
    StepSeconds(1.0, 0.01f);
    EXPECT_EQ(caller->frames.size(), 3u);
    EXPECT_EQ(caller->other, 1);
}

TEST_F(InvokeTest, CancelAllAndCancelFromInsideTheCall) {
    caller->InvokeRepeating(&Caller::CancelSelf, 0, 0.01f);
    caller->Invoke(&Caller::Ping, 0.5f);
    Step(5);
    // The first run cancels the repeat, so the remaining steps add nothing.
    EXPECT_EQ(caller->other, 1);
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
    StepSeconds(1);
    EXPECT_TRUE(caller->frames.empty());
}

TEST_F(InvokeTest, CallsDieWithTheComponent) {
    caller->InvokeRepeating(&Caller::Ping, 0, 0.01f);
    Step(2);
    Destroy(caller);
    Step(3);
    // The queue is inspected because the destroyed caller can no longer be read.
    EXPECT_EQ(engine_->Invokes().QueuedCount(), 0u);
}

}  // namespace
}  // namespace engine
