#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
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
    void PingAndCallOther() {
        Ping();
        CallLater(&Caller::Other, 0);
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

// Calls due in the same frame run by due time, then by when they were (re)scheduled, whether
// they wait in the queue or come round again at once; checked against a plain model of that
// rule over a mix of one-shot and repeating calls, two of them added in later frames.
struct Tagged : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Fire() { log->push_back(tag + "@" + std::to_string(Time::FrameCount())); }
};

TEST_F(CallLaterTest, DueCallsRunInDueThenSchedulingOrderAsAPlainModelSays) {
    struct Plan {
        const char* tag;
        int addedAtFrame;  // scheduled after this many frames
        float delay;
        float period;  // < 0: once
    };
    const Plan plans[] = {
        {"every", 0, 0, 0},
        {"twice", 0, 0.005f, 0.02f},
        {"once", 0, 0.015f, -1},
        {"slow", 0, 0.045f, 0.03f},
        {"now", 0, -1, -1},
        {"late", 2, 0, 0},
        {"lateRepeat", 3, 0.005f, 0.02f},
    };
    constexpr float kDt = 0.01f;
    constexpr int kFrames = 12;
    struct Model {
        std::string tag;
        double due;
        std::uint64_t sequence;
        int readyFrame;
        float period;
        bool done = false;
    };
    std::vector<Model> model;
    std::uint64_t sequence = 0;
    std::vector<std::string> expected, log;
    for (int frame = 0; frame <= kFrames; ++frame) {
        if (frame > 0) {  // the model's frame: every ready due call, earliest first
            const double now = frame * static_cast<double>(kDt);
            while (true) {
                Model* next = nullptr;
                for (Model& m : model)
                    if (!m.done && m.due <= now + 1e-4 && m.readyFrame <= frame &&
                        (!next || m.due < next->due ||
                         (m.due == next->due && m.sequence < next->sequence)))
                        next = &m;
                if (!next)
                    break;
                expected.push_back(next->tag + "@" + std::to_string(frame));
                if (next->period < 0) {
                    next->done = true;
                } else {
                    next->due += next->period;
                    next->sequence = sequence++;
                    next->readyFrame = frame + 1;
                }
            }
            Step(1, kDt);
        }
        for (const Plan& p : plans) {
            if (p.addedAtFrame != frame)
                continue;
            auto* t = Make(p.tag)->AddComponent<Tagged>();
            t->log = &log;
            t->tag = p.tag;
            if (p.period < 0)
                t->CallLater(&Tagged::Fire, p.delay);
            else
                t->CallRepeating(&Tagged::Fire, p.delay, p.period);
            model.push_back({p.tag, frame * static_cast<double>(kDt) + std::max(0.0f, p.delay),
                             sequence++, frame + 1, p.period});
        }
    }
    EXPECT_EQ(log, expected);
    EXPECT_GT(log.size(), 30u);
}

// A call scheduled by a call in the frame it runs may sort before what already ran (here the
// repeat comes due again after the new call): it waits for the next frame all the same, and the
// frame ends.
TEST_F(CallLaterTest, ACallScheduledByACallWaitsForTheNextFrameEvenWhenItSortsFirst) {
    caller->CallRepeating(&Caller::PingAndCallOther, 0, 0.015f);
    Step(1, 0.01f);
    EXPECT_EQ(caller->frames, std::vector<int>{1});
    EXPECT_EQ(caller->other, 0);
    Step(1, 0.01f);
    EXPECT_EQ(caller->frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(caller->other, 1);
    Step(2, 0.01f);
    EXPECT_EQ(caller->other, 3);  // one each frame, and the one the second repeat scheduled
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
