/*
 * Checks when coroutines started on a component suspend, resume, stop and fail, by stepping an
 * engine frame by frame. Runner's routines append to a log as they go, some with the current frame
 * number, so a test can read off which step ran and when. A routine's first step runs inside
 * StartRoutine, and later steps run only as Step or StepSeconds advances frames. The handle
 * StartRoutine returns tells whether the routine is still going, and can be awaited by another
 * routine. Errors thrown in a routine are looked up in the captured engine log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace engine {
namespace {

struct Runner : Component {
    std::vector<std::string> log;
    bool flag = false;

    Routine Waits(float seconds) {
        log.push_back("begin");
        co_await WaitSeconds{seconds};
        log.push_back("after " + std::to_string(Time::FrameCount()));
    }
    // The coroutine keeps a reference to the caller's wait object, not a copy, so that object must
    // outlive the suspension. It lets two routines share one WaitRealSeconds.
    Routine Realtime(const WaitRealSeconds& wait) {
        co_await wait;
        log.push_back("real " + std::to_string(Time::FrameCount()));
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("frame " + std::to_string(Time::FrameCount()));
            co_await NextFrame{};
        }
    }
    // Needs two flips of the flag: true to pass the first wait, then false to pass the second.
    // Both lambdas read the member through this, so the component must still exist whenever they
    // are polled.
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
        co_await WaitWhile{[this] { return flag; }};
        log.push_back("while");
    }
    Routine Inner() {
        log.push_back("inner begin");
        co_await NextFrame{};
        log.push_back("inner end");
    }
    Routine Outer() {
        log.push_back("outer begin");
        co_await Inner();
        log.push_back("outer end");
    }
    // With first set, it throws before any suspension, so the error arises inside StartRoutine.
    // Otherwise it suspends once and throws while the frame loop is resuming it.
    Routine Throws(bool first) {
        if (first)
            throw std::runtime_error("bad first step");
        co_await NextFrame{};
        throw std::runtime_error("bad later step");
    }
    Routine ThrowsNested() {
        co_await Throws(false);
        log.push_back("never");
    }
    // Waits on a routine started separately, possibly by another component, whereas Outer awaits a
    // routine object it has just created and that has no handle of its own.
    Routine Awaits(RoutineHandle other) {
        co_await other;
        log.push_back("awaited done");
    }
    // Three levels, nested in one run: A awaits B awaits C, and C throws on a later step.
    Routine LevelC() {
        log.push_back("C begin");
        co_await NextFrame{};
        throw std::runtime_error("C failed");
    }
    Routine LevelB() {
        co_await LevelC();
        log.push_back("B resumed");
    }
    Routine LevelA() {
        co_await LevelB();
        log.push_back("A resumed");
    }
    // Stops its own component's routines while its first step is still executing. The code after
    // the stop call goes on until the co_await, where the routine ends.
    Routine StopsItself() {
        log.push_back("a");
        StopAllRoutines();
        co_await NextFrame{};
        log.push_back("never");
    }
};

class RoutineTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = Make("runner");
        runner = obj->AddComponent<Runner>();
    }
    SceneObject* obj = nullptr;
    Runner* runner = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    RoutineHandle h = runner->StartRoutine(runner->Waits(0.1f));
    EXPECT_EQ(runner->log, Log{"begin"});
    EXPECT_TRUE(h.IsRunning());
}

TEST_F(RoutineTest, GameTimeWaitFollowsTimeScale) {
    Time::SetTimeScale(0.5f);
    runner->StartRoutine(runner->Waits(0.1f));
    // Each step adds 0.02 * 0.5 = 0.01 s of game time, so nine steps leave the 0.1 s wait
    // unfinished and the tenth completes it on frame 10.
    Step(9, 0.02f);  // 0.09 s of game time
    EXPECT_EQ(runner->log.size(), 1u);
    Step(1, 0.02f);
    EXPECT_EQ(runner->log, (Log{"begin", "after 10"}));
}

TEST_F(RoutineTest, ZeroWaitResumesOnALaterFrame) {
    Step();
    // A wait of zero still suspends: it starts on frame 1 and logs "after 2", rather than running
    // on within StartRoutine.
    runner->StartRoutine(runner->Waits(0));
    EXPECT_EQ(runner->log, Log{"begin"});
    Step();
    EXPECT_EQ(runner->log, (Log{"begin", "after 2"}));
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScaleAndEachAwaiterCountsFromItsOwnStart) {
    Time::SetTimeScale(0);
    WaitRealSeconds shared{0.05f};
    runner->StartRoutine(runner->Realtime(shared));
    Step(2, 0.02f);
    // The second await begins at 0.04 s of real time. The first ends on frame 3 at 0.06 s, the
    // second on frame 5 at 0.10 s, 0.06 s after its own start. A start time kept in the shared
    // object would mix the two up.
    runner->StartRoutine(runner->Realtime(shared));
    Step(1, 0.02f);  // first: 0.06 s since its await
    EXPECT_EQ(runner->log, Log{"real 3"});
    Step(2, 0.02f);
    EXPECT_EQ(runner->log, (Log{"real 3", "real 5"}));
}

TEST_F(RoutineTest, NextFrameAndConditions) {
    runner->StartRoutine(runner->Frames());
    runner->StartRoutine(runner->Until());
    // Frame 0 was logged by StartRoutine, so the three steps log frames 1 and 2 and then let the
    // loop end after its last wait. Until logs nothing because the flag is still false.
    Step(3);
    EXPECT_EQ(runner->log, (Log{"frame 0", "frame 1", "frame 2"}));
    runner->flag = true;
    Step();
    runner->flag = false;
    Step();
    EXPECT_EQ(runner->log, (Log{"frame 0", "frame 1", "frame 2", "until", "while"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    runner->StartRoutine(runner->Outer());
    EXPECT_EQ(runner->log, (Log{"outer begin", "inner begin"}));
    // One step finishes both levels: the parent resumes in the same frame in which the inner
    // routine ends.
    Step();
    EXPECT_EQ(runner->log, (Log{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST_F(RoutineTest, ErrorsAreLoggedAndEndTheRoutineAndItsAwaiters) {
    // The exception does not escape StartRoutine; it is logged, and the handle comes back already
    // ended.
    RoutineHandle first = runner->StartRoutine(runner->Throws(true));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(log_->Contains("Exception in routine of Runner on 'runner': bad first step"));

    RoutineHandle nested = runner->StartRoutine(runner->ThrowsNested());
    RoutineHandle waiter = runner->StartRoutine(runner->Awaits(nested));
    Step(3);
    EXPECT_FALSE(nested.IsRunning());
    EXPECT_FALSE(waiter.IsRunning());
    EXPECT_TRUE(log_->Contains("Exception in routine of Runner on 'runner': bad later step"));
    // Neither "never" nor "awaited done" may appear: a failed routine does not count as a finished
    // one for those awaiting it.
    EXPECT_TRUE(runner->log.empty());
}

// A awaits B awaits C; C fails: one error line naming C's owner, and neither B nor A resumes,
// whether the levels are nested runs or routines started apart (on other objects) and awaited
// through their handles.
TEST_F(RoutineTest, AFailureEndsEveryLevelAwaitingItAndIsLoggedOnce) {
    runner->StartRoutine(runner->LevelA());
    StepSeconds(0.2);
    EXPECT_EQ(runner->log, Log{"C begin"});
    // Comparing the whole list, not just searching it, is what proves that the error is logged
    // once and not again at levels B and A.
    EXPECT_EQ(log_->Texts(), Log{"Exception in routine of Runner on 'runner': C failed"});

    log_->Clear();
    runner->log.clear();
    Runner* c = Make("c")->AddComponent<Runner>();
    Runner* b = Make("b")->AddComponent<Runner>();
    RoutineHandle levelC = c->StartRoutine(c->LevelC());
    RoutineHandle levelB = b->StartRoutine(b->Awaits(levelC));
    RoutineHandle levelA = runner->StartRoutine(runner->Awaits(levelB));
    StepSeconds(0.2);
    EXPECT_FALSE(levelC.IsRunning());
    EXPECT_FALSE(levelB.IsRunning());
    EXPECT_FALSE(levelA.IsRunning());
    EXPECT_TRUE(b->log.empty());
    EXPECT_TRUE(runner->log.empty());
    EXPECT_EQ(log_->Texts(), Log{"Exception in routine of Runner on 'c': C failed"});
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    RoutineHandle inner = runner->StartRoutine(runner->Waits(0.05f));
    runner->StartRoutine(runner->Awaits(inner));
    StepSeconds(0.1);
    EXPECT_EQ(runner->log.back(), "awaited done");
}

TEST_F(RoutineTest, DeactivationAndDestroyStopRoutinesButDisablingDoesNot) {
    runner->StartRoutine(runner->Frames());
    // Frame 0 is logged at the start and frame 1 after disabling, which gives two entries.
    // Deactivating the object then keeps "frame 2" from appearing.
    runner->SetEnabled(false);
    Step();
    EXPECT_EQ(runner->log.size(), 2u);
    obj->SetActive(false);
    Step(3);
    EXPECT_EQ(runner->log.size(), 2u);
    obj->SetActive(true);
    RoutineHandle h = runner->StartRoutine(runner->Frames());
    Destroy(obj);
    Step();
    // The handle can still be asked after its owner has been destroyed, unlike the raw obj and
    // runner pointers.
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StartOnAnInactiveObjectWarnsAndStopOfDeadHandleIsHarmless) {
    obj->SetActive(false);
    RoutineHandle h = runner->StartRoutine(runner->Frames());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log_->Contains("StartRoutine: the object 'runner' is inactive"));
    runner->StopRoutine(h);
    runner->StopRoutine(RoutineHandle());
}

TEST_F(RoutineTest, StoppingFromInsideTheRunningStepEndsAtItsSuspension) {
    RoutineHandle h = runner->StartRoutine(runner->StopsItself());
    EXPECT_FALSE(h.IsRunning());
    Step(2);
    EXPECT_EQ(runner->log, Log{"a"});
}

TEST_F(RoutineTest, AwaitsCustomInstructions) {
    struct Gate : YieldInstruction {
        // KeepWaiting is polled as frames advance, so opening the gate takes effect on the next
        // step, not at the assignment. The test and the routine share ownership of the gate, which
        // lets the test change it during the wait.
        bool open = false;
        bool KeepWaiting() const override { return !open; }
    };
    auto gate = std::make_shared<Gate>();
    struct Waiter : Component {
        bool done = false;
        Routine Wait(std::shared_ptr<YieldInstruction> g) {
            co_await g;
            done = true;
        }
    };
    auto* w = obj->AddComponent<Waiter>();
    w->StartRoutine(w->Wait(gate));
    Step(2);
    EXPECT_FALSE(w->done);
    gate->open = true;
    Step();
    EXPECT_TRUE(w->done);
}

}  // namespace
}  // namespace engine
