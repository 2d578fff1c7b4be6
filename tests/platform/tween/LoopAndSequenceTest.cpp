// Loops of each kind, sequences and their timing.

#include <gtest/gtest.h>

#include "TweenTestSupport.h"

namespace engine::testing {
namespace {

using LoopAndSequenceTest = TweenTest;
using Events = std::vector<std::string>;

// The expected list also sets how long a case runs: one sample is taken for each entry.
struct LoopCase {
    LoopType type;
    std::vector<float> expected;  // x after each 0.25 s, one cycle = 0.5 s from 0 to 2
};

TEST_F(LoopAndSequenceTest, LoopsOfEachKindOverSeveralCycles) {
    // Three cycles end at 1.5 s, the sixth sample. On an inner boundary Restart already shows the
    // next cycle's start (0 at 0.5 s), while the last boundary keeps the end value 2. Yoyo turns
    // round at 2, and Incremental adds 2 per cycle up to 6. The seventh sample checks that the
    // value holds after the end.
    const LoopCase cases[] = {
        {LoopType::Restart, {1, 0, 1, 0, 1, 2, 2}},
        {LoopType::Yoyo, {1, 2, 1, 0, 1, 2, 2}},
        {LoopType::Incremental, {1, 2, 3, 4, 5, 6, 6}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform& t = MakeTransform();
        // Completion belongs to the whole run of loops, so three cycles must still count as one.
        int completes = 0;
        Tween::LocalMove(Self(), t, {2, 0, 0}, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Frames(2);
            seen.push_back(t.LocalPosition().x);
        }
        // Steps of 0.125 s and these positions are exact in binary floating point, so the lists
        // can be compared without a tolerance.
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(LoopAndSequenceTest, EndlessLoopsNeverComplete) {
    float v = 0;
    auto h = Tween::To(
                 Self(), [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.25f)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Incremental)
                 .OnComplete(Record("complete"));
    Frames(80);  // 10 s
    // 10 s holds 40 cycles of 0.25 s, and each adds 1 to the value the previous one ended on.
    EXPECT_FLOAT_EQ(v, 40.0f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(events_.empty());
}

TEST_F(LoopAndSequenceTest, LoopWrapsWithinOneFrameWithoutLosingTime) {
    float v = 0;
    Tween::To(
        Self(), [&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    // One step covers a cycle and a half. The 0.25 s left over after the wrap must carry into the
    // second cycle, giving 0.5; dropping it would give 0.
    Step(1, 0.75f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Step(1, 1.125f);  // 1.875 s in: 0.375 into the fourth cycle
    EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(LoopAndSequenceTest, AppendJoinIntervalAndCallbackAtChosenTimes) {
    Transform& a = MakeTransform("A");
    Transform& b = MakeTransform("B");
    // Append places an item at the current end, while Join starts it together with the item
    // appended before it. The joined scale is shorter than the move, so the interval still begins
    // at 0.5.
    auto seq = Tween::Sequence(Self());
    seq.Append(Tween::Move(Self(), a, {4, 0, 0}, 0.5f).SetEase(Ease::Linear))   // 0 .. 0.5
        .Join(Tween::Scale(Self(), b, 3.0f, 0.25f).SetEase(Ease::Linear))       // 0 .. 0.25
        .AppendInterval(0.25f)                                                  // 0.5 .. 0.75
        .AppendCallback(Record("callback"))                                     // 0.75
        .Append(Tween::Move(Self(), a, {4, 4, 0}, 0.5f).SetEase(Ease::Linear))  // 0.75 .. 1.25
        .OnComplete(Record("complete"));
    Frames(1);  // 0.125
    // A quarter of the way to 4 for the move, and half of the way from 1 to 3 for the scale.
    EXPECT_EQ(a.Position(), Vector3(1, 0, 0));
    EXPECT_EQ(b.LocalScale(), Vector3(2, 2, 2));
    Frames(3);  // 0.5
    EXPECT_EQ(a.Position(), Vector3(4, 0, 0));
    EXPECT_EQ(b.LocalScale(), Vector3(3, 3, 3));
    Frames(1);  // 0.625, in the interval
    EXPECT_TRUE(events_.empty());
    Frames(1);  // 0.75
    EXPECT_EQ(events_, (Events{"callback"}));
    EXPECT_EQ(a.Position(), Vector3(4, 0, 0));  // the second move starts where the first ended
    Frames(2);                                  // 1.0
    // 0.25 s into the second move, which is half of its 0.5 s, so y is 2 of 4.
    EXPECT_EQ(a.Position(), Vector3(4, 2, 0));
    Frames(2);
    EXPECT_EQ(a.Position(), Vector3(4, 4, 0));
    EXPECT_EQ(events_, (Events{"callback", "complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(LoopAndSequenceTest, ThreeStepsWithUnevenFramesEndExactlyOnTime) {
    Transform& t = MakeTransform();
    // Negative means not finished yet. The loop checks it before each step, so finishing a frame
    // early fails too.
    double doneAt = -1;
    Tween::Sequence(Self())
        .Append(Tween::LocalMoveX(Self(), t, 1, 0.3f))
        .Append(Tween::LocalMoveY(Self(), t, 1, 0.45f))
        .Append(Tween::LocalMoveZ(Self(), t, 1, 0.25f))
        .OnComplete([&] { doneAt = Time::UnscaledTime(); });
    // The steps last 0.3, 0.45 and 0.25 s, and the frames do not line up with the first boundary:
    // the second frame ends at 0.38, so 0.08 s must pass on to the second move. Losing such
    // remainders would make the sequence finish late.
    const float frames[] = {0.07f, 0.31f, 0.013f, 0.2f, 0.057f, 0.1f, 0.15f, 0.1f};  // sum 1.0
    for (float dt : frames) {
        EXPECT_LT(doneAt, 0);
        Step(1, dt);
    }
    EXPECT_NEAR(doneAt, 1.0, 1e-6);
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 1, 1));
}

TEST_F(LoopAndSequenceTest, InsertAndPrependIntervalPlaceItemsOnTheTimeline) {
    Transform& t = MakeTransform();
    // Insert and InsertCallback take absolute times, so they need not be called in time order.
    // After the shift the callback sits at 0.375 and the move runs from 0.5 to 0.75.
    Tween::Sequence(Self())
        .Insert(0.25f, Tween::LocalMoveX(Self(), t, 1, 0.25f).SetEase(Ease::Linear))
        .InsertCallback(0.125f, Record("early"))
        .PrependInterval(0.25f);  // everything moves 0.25 later
    Frames(2);
    EXPECT_TRUE(events_.empty());
    Frames(1);  // 0.375
    EXPECT_EQ(events_, (Events{"early"}));
    Frames(2);  // 0.625: 0.125 into the move
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 0.5f);
}

TEST_F(LoopAndSequenceTest, SequenceLoops) {
    struct Case {
        LoopType type;
        std::vector<float> x;
        Events events;
    } cases[] = {
        // at 0.5 the second cycle begins: restart shows the start again
        {LoopType::Restart, {2, 0, 2, 1}, {"at 0.25", "at 0.25"}},
        // yoyo plays back: the second move rewinds to 2, then the first to 0
        {LoopType::Yoyo, {2, 1, 2, 0}, {"at 0.25", "at 0.25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The recorded events live in the fixture and would otherwise carry over from the previous
        // loop type.
        events_.clear();
        Transform& t = MakeTransform();
        // x: 0 -> 2 over 0.25, then 2 -> 1 over 0.25; a callback between them
        Tween::Sequence(Self())
            .Append(Tween::LocalMoveX(Self(), t, 2, 0.25f).SetEase(Ease::Linear))
            .AppendCallback(Record("at 0.25"))
            .Append(Tween::LocalMoveX(Self(), t, 1, 0.25f).SetEase(Ease::Linear))
            .SetLoops(2, c.type);
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            Frames(2);
            seen.push_back(t.LocalPosition().x);
        }
        // Samples fall at 0.25, 0.5, 0.75 and 1.0 s. The callback is expected once per cycle, also
        // when yoyo passes it backwards.
        EXPECT_EQ(seen, c.x);
        EXPECT_EQ(events_, c.events);
    }
}

TEST_F(LoopAndSequenceTest, NestedSequenceAndCallbackThatKillsTheSequence) {
    Transform& t = MakeTransform();
    auto inner = Tween::Sequence(Self());
    inner.Append(Tween::LocalMoveX(Self(), t, 1, 0.25f)).AppendCallback(Record("inner done"));
    // Declared before it is assigned because the callback captures it by reference; it has to stay
    // in scope while frames run.
    SequenceHandle outer;
    outer = Tween::Sequence(Self());
    outer.Append(inner)
        .AppendCallback([&] {
            events_.push_back("kill");
            outer.Kill();
        })
        .Append(Tween::LocalMoveY(Self(), t, 1, 0.25f))
        .OnComplete(Record("complete"))
        .OnKill(Record("on kill"));
    Frames(8);
    // Killing from within a callback stops the timeline at that point: the y move after it never
    // starts and OnComplete is skipped, but OnKill still runs.
    EXPECT_EQ(events_, (Events{"inner done", "kill", "on kill"}));
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 0, 0));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(LoopAndSequenceTest, SequenceDiesWithTheTargetOfAnyOfItsTweens) {
    SceneObject* coin = Make("Coin");
    Transform& other = MakeTransform("Other");
    auto seq = Tween::Sequence(Self());
    seq.Append(Tween::Move(Self(), other, {1, 0, 0}, 0.25f))
        .Append(Tween::Move(Self(), coin->GetTransform(), {1, 0, 0}, 0.25f))
        .OnComplete(Record("complete"));
    Frames(1);
    Destroy(coin);
    Frames(8);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(events_.empty());
}

TEST_F(LoopAndSequenceTest, KillByTargetReachesTweensInsideSequences) {
    Transform& t = MakeTransform();
    auto seq = Tween::Sequence(Self());
    seq.Append(Tween::Move(Self(), t, {1, 0, 0}, 0.25f)).OnComplete(Record("complete"));
    // No frame has run, so the kill alone has to carry x from 0 to 1. The sequence and its nested
    // move count as one, not two.
    EXPECT_EQ(Tween::Kill(&t, true), 1);
    EXPECT_EQ(t.Position().x, 1.0f);
    EXPECT_EQ(events_, (Events{"complete"}));
}

TEST_F(LoopAndSequenceTest, NestedTweensAreControlledByTheirSequence) {
    Transform& t = MakeTransform();
    auto move = Tween::Move(Self(), t, {1, 0, 0}, 0.25f);
    auto seq = Tween::Sequence(Self());
    seq.Append(move);
    // If this kill took effect, x would stay at 0 and the check two frames later would fail.
    move.Kill();
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(log_->Contains(
        "Tween.Kill: a tween inside a sequence is controlled by its sequence; ignored"));
    Frames(2);
    EXPECT_EQ(t.Position().x, 1.0f);
    Frames(1);
    seq.Append(Tween::Move(Self(), t, {2, 0, 0}, 0.25f));  // finished sequence: refused quietly
    Tween::Sequence(Self()).Append(move);                  // a dead tween cannot be nested
    EXPECT_TRUE(log_->Contains(
        "Sequence.Append: the tween is dead, running or already in a sequence; ignored"));
}

}  // namespace
}  // namespace engine::testing
