// Callbacks, kills, completion, targets, time modes and delayed calls.

#include <gtest/gtest.h>

#include "TweenTestSupport.h"

namespace engine::testing {
namespace {

using TweenControlTest = TweenTest;
using Events = std::vector<std::string>;

// The 0.2 s delay ends inside the second frame, so OnStart and the first update both fall there.
// OnKill follows OnComplete on a normal finish as well, and extra frames after the end would
// reveal repeated callbacks.
TEST_F(TweenControlTest, CallbacksRunInOrderOnce) {
    Transform& t = MakeTransform();
    int updates = 0;
    Tween::Move(Self(), t, {1, 0, 0}, 0.25f)
        .SetDelay(0.2f)
        .OnStart(Record("start"))
        .OnUpdate([&] { ++updates; })
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    Frames(1);
    EXPECT_TRUE(events_.empty());  // still in its delay
    Frames(5);
    EXPECT_EQ(events_, (Events{"start", "complete", "kill"}));
    EXPECT_EQ(updates, 3);  // at 0.25, 0.375 and 0.5 (the end, 0.45, lies in that frame)
}

TEST_F(TweenControlTest, KillStopsWhereItIsWithoutCompleting) {
    Transform& t = MakeTransform();
    auto h = Tween::Move(Self(), t, {8, 0, 0}, 1.0f)
                 .SetEase(Ease::Linear)
                 .OnComplete(Record("complete"))
                 .OnKill(Record("kill"));
    Frames(2);
    h.Kill();
    Frames(8);
    // Two frames are 0.25 s, a quarter of the linear way to 8.
    EXPECT_EQ(t.Position().x, 2.0f);
    EXPECT_EQ(events_, (Events{"kill"}));
    EXPECT_FALSE(h.IsActive());
    h.Kill();  // a dead handle is a no-op
    EXPECT_EQ(events_.size(), 1u);
}

TEST_F(TweenControlTest, KillWithCompleteAndCompleteJumpToTheEnd) {
    Transform& a = MakeTransform("A");
    Transform& b = MakeTransform("B");
    auto ha = Tween::Move(Self(), a, {8, 0, 0}, 1.0f).OnComplete(Record("a complete"));
    auto hb = Tween::Move(Self(), b, {4, 0, 0}, 1.0f)
                  .SetDelay(5)
                  .OnStart(Record("b start"))
                  .OnComplete(Record("b complete"));
    Frames(1);
    // Both calls act at once: no frame runs between them and the checks, and each ends on the
    // exact end value although only 0.125 s has passed.
    ha.Kill(true);
    hb.Complete();  // still in its delay: starts, then ends
    EXPECT_EQ(a.Position().x, 8.0f);
    EXPECT_EQ(b.Position().x, 4.0f);
    EXPECT_EQ(events_, (Events{"a complete", "b start", "b complete"}));
    EXPECT_FALSE(ha.IsActive());
    EXPECT_FALSE(hb.IsActive());
}

TEST_F(TweenControlTest, CompleteOnAnEndlessTweenEndsItsCurrentCycle) {
    float v = 0;
    auto h = Tween::To(
                 Self(), [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnComplete(Record("complete"));
    Frames(10);  // 1.25 s: in the backward cycle
    h.Complete();
    // The second yoyo cycle heads back to 0, so that is its end. An endless tween has no final
    // cycle to jump to.
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(events_, (Events{"complete"}));
}

TEST_F(TweenControlTest, KillInsideItsOwnOnCompleteIsSafe) {
    Transform& t = MakeTransform();
    // Needs to exist before the lambda captures it by reference, since the callback kills the
    // tween through its own handle.
    TweenHandle h;
    h = Tween::Move(Self(), t, {1, 0, 0}, 0.25f)
            .OnComplete([&] {
                events_.push_back("complete");
                // Three more ways to end a tween that is already completing. None may run
                // OnComplete again or add a second OnKill.
                h.Kill();
                h.Kill(true);
                Tween::Kill(&t);
            })
            .OnKill(Record("kill"));
    Frames(4);
    EXPECT_EQ(events_, (Events{"complete", "kill"}));
    EXPECT_EQ(Module().ActiveCount(), 0);
}

TEST_F(TweenControlTest, KillInsideOnUpdateStopsBeforeCompleting) {
    Transform& t = MakeTransform();
    TweenHandle h;
    h = Tween::Move(Self(), t, {1, 0, 0}, 1.0f)
            .OnUpdate([&] { h.Kill(); })
            .OnComplete(Record("complete"));
    // Eight frames are exactly the tween's 1 s, so without the kill x would reach 1 and OnComplete
    // would run.
    Frames(8);
    EXPECT_TRUE(events_.empty());
    EXPECT_LT(t.Position().x, 1.0f);
}

TEST_F(TweenControlTest, KillWithCompleteInsideOnUpdateFinishesAfterTheCallback) {
    Transform& t = MakeTransform();
    TweenHandle h;
    h = Tween::Move(Self(), t, {1, 0, 0}, 1.0f)
            .OnUpdate([&] {
                events_.push_back("update");
                // Completing from inside the callback is deferred until it returns, and the jump
                // to the end then calls OnUpdate once more. The size test limits the request to
                // the first call, which explains the two updates before complete.
                if (events_.size() == 1)
                    h.Kill(true);
            })
            .OnComplete(Record("complete"))
            .OnKill(Record("kill"));
    Frames(1);
    EXPECT_EQ(t.Position().x, 1.0f);
    EXPECT_EQ(events_, (Events{"update", "update", "complete", "kill"}));
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenControlTest, KillByTargetKillsOnlyThatTargetsTweens) {
    Transform& a = MakeTransform("A");
    Transform& b = MakeTransform("B");
    Tween::Move(Self(), a, {1, 0, 0}, 1.0f);
    Tween::Scale(Self(), a, 2.0f, 1.0f).OnComplete(Record("scale complete"));
    auto hb = Tween::Move(Self(), b, {1, 0, 0}, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(&a));
    // Kill returns how many tweens it ended: the move and the scale of a. Passing true brings both
    // to their end values, while the tween of b stays and is the one that KillAll counts.
    EXPECT_EQ(Tween::Kill(&a, true), 2);
    EXPECT_EQ(a.LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(events_, (Events{"scale complete"}));
    EXPECT_FALSE(Tween::IsTweening(&a));
    EXPECT_TRUE(hb.IsActive());
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_FALSE(hb.IsActive());
}

TEST_F(TweenControlTest, TargetDestroyedMidTweenIsNeverTouchedAndRunsNoCallback) {
    SceneObject* obj = Make("Box");
    Transform& t = obj->GetTransform();
    auto h = Tween::Move(Self(), t, {8, 0, 0}, 1.0f)
                 .SetEase(Ease::Linear)
                 .OnComplete(Record("complete"))
                 .OnKill(Record("kill"));
    Frames(2);
    // Takes effect at the end of the next frame. Unlike Kill, losing the target runs neither
    // OnComplete nor OnKill.
    Destroy(obj);
    Frames(10);  // the sanitizer build would catch any write to the freed transform
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Module().ActiveCount(), 0);
    EXPECT_EQ(log_->Count(LogLevel::Error), 0);
}

TEST_F(TweenControlTest, TweenDiesWithItsOwner) {
    SceneObject* owner = Make("Owner");
    Transform& other = MakeTransform("Other");
    // Here the target stays alive, so only the owner's death can end the tween.
    auto h = Tween::Move(owner, other, {1, 0, 0}, 1.0f).OnComplete(Record("complete"));
    Frames(1);
    Destroy(owner);
    Frames(10);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(events_.empty());
}

TEST_F(TweenControlTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    Transform& scaled = MakeTransform("Scaled");
    Transform& unscaled = MakeTransform("Unscaled");
    Time::SetTimeScale(0);
    Tween::Move(Self(), scaled, {1, 0, 0}, 0.5f);
    Tween::Move(Self(), unscaled, {1, 0, 0}, 0.5f).SetUpdate(true);
    // Frames counts real time: 0.5 s pass for the unscaled tween and none for the scaled one.
    Frames(4);
    EXPECT_EQ(scaled.Position().x, 0.0f);
    EXPECT_EQ(unscaled.Position().x, 1.0f);
    Time::SetTimeScale(2);
    // Two frames of 0.125 s at scale 2 make up the scaled tween's full 0.5 s.
    Frames(2);
    EXPECT_EQ(scaled.Position().x, 1.0f);
}

TEST_F(TweenControlTest, DelayedCallIsUnscaledByDefaultAndCanBeKilled) {
    Time::SetTimeScale(0);
    Tween::DelayedCall(Self(), 0.5f, Record("real"));
    // False selects scaled time, so this call makes no progress until the scale is back at 1, and
    // then needs its full 0.5 s.
    Tween::DelayedCall(Self(), 0.5f, Record("scaled"), false);
    auto cancelled = Tween::DelayedCall(Self(), 0.25f, Record("cancelled"));
    cancelled.Kill();
    // 0.375 s is past the cancelled call's time but before the others.
    Frames(3);
    EXPECT_TRUE(events_.empty());
    Frames(1);
    EXPECT_EQ(events_, (Events{"real"}));
    Time::SetTimeScale(1);
    Frames(4);
    EXPECT_EQ(events_, (Events{"real", "scaled"}));
}

TEST_F(TweenControlTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Transform& t = MakeTransform();
    Tween::Move(Self(), t, {1, 0, 0}, 0.125f).OnComplete([] { throw std::runtime_error("boom"); });
    // Created after the throwing tween and due in the same frame, so it runs only if the exception
    // is contained and the step continues.
    Tween::DelayedCall(Self(), 0.125f, Record("next"));
    Frames(1);
    EXPECT_TRUE(log_->Contains("Exception in OnComplete of Transform on 'Box': boom"));
    EXPECT_EQ(events_, (Events{"next"}));
}

TEST_F(TweenControlTest, NoneHandleIsInertAndTweensMadeInCallbacksStartNextFrame) {
    TweenHandle none;
    // A default handle refers to no tween; the chained setters and Kill must all accept that
    // without effect.
    none.SetEase(Ease::Linear).OnComplete(Record("never")).Kill(true);
    EXPECT_FALSE(none.IsActive());
    Transform& t = MakeTransform();
    // The new tween gets no share of the frame that creates it. If it did, its 0.125 s duration
    // could already put x at 1 after the first frame.
    Tween::DelayedCall(Self(), 0.125f, [&] { Tween::Move(Self(), t, {1, 0, 0}, 0.125f); });
    Frames(1);
    EXPECT_EQ(t.Position().x, 0.0f);
    Frames(1);
    EXPECT_EQ(t.Position().x, 1.0f);
}

}  // namespace
}  // namespace engine::testing
