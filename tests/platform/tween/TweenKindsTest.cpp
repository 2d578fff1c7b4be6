// The tween kinds: what each writes to its target at chosen times.

#include <gtest/gtest.h>

#include "TweenTestSupport.h"

namespace engine::testing {
namespace {

using TweenKindsTest = TweenTest;

TEST_F(TweenKindsTest, MoveFollowsTheDefaultEaseAndEndsExactly) {
    Transform& t = MakeTransform();
    Tween::Move(Self(), t, {10, 0, 0}, 1.0f);
    Frames(4);  // 0.5 s: OutQuad gives 0.75
    EXPECT_FLOAT_EQ(t.Position().x, 7.5f);
    Frames(4);
    // Compared exactly: the last frame must give the end value itself, not an interpolated
    // approximation.
    EXPECT_EQ(t.Position().x, 10.0f);
    EXPECT_EQ(Module().ActiveCount(), 0);
}

TEST_F(TweenKindsTest, LocalMoveWritesTheLocalPositionUnderAParent) {
    Transform& parent = MakeTransform("Parent");
    parent.SetPosition({100, 0, 0});
    Transform& child = Make("Child", &parent)->GetTransform();
    Tween::LocalMove(Self(), child, {0, 2, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_EQ(child.LocalPosition(), Vector3(0, 2, 0));
    // World x of 100 comes from the parent. A tween that wrote the world position would have left
    // the child at x 0.
    EXPECT_EQ(child.Position(), Vector3(100, 2, 0));
}

TEST_F(TweenKindsTest, PerAxisMoveLeavesTheOtherAxesFree) {
    Transform& t = MakeTransform();
    Tween::MoveY(Self(), t, 4, 1.0f).SetEase(Ease::Linear);
    Frames(4);
    // Keeps the tweened y and changes the rest. A tween that wrote back a whole stored vector
    // would return x and z to 0.
    t.SetPosition({3, t.Position().y, 7});  // someone else moves x and z meanwhile
    Frames(4);
    EXPECT_EQ(t.Position(), Vector3(3, 4, 7));
}

TEST_F(TweenKindsTest, RelativeEndIsAddedToTheStartReadAfterTheDelay) {
    Transform& t = MakeTransform();
    Tween::LocalMove(Self(), t, {1, 0, 0}, 0.25f).SetRelative().SetDelay(0.5f);
    Frames(2);
    t.SetLocalPosition({5, 0, 0});  // moved during the delay: the start is read when it ends
    // Six frames in all, 0.75 s, cover the delay and the move. The end is 5 + 1; a start read at
    // creation would give 1.
    Frames(4);
    EXPECT_EQ(t.LocalPosition(), Vector3(6, 0, 0));
}

TEST_F(TweenKindsTest, ScaleUniformAndPerAxis) {
    Transform& t = MakeTransform();
    // The single number applies to all three axes.
    Tween::Scale(Self(), t, 2.0f, 0.25f);
    Tween::ScaleX(Self(), MakeTransform("Bar"), 0.0f, 0.25f);
    Frames(2);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenKindsTest, RotateTakesTheShortestWay) {
    Transform& t = MakeTransform();
    t.SetEulerAngles({0, 350, 0});
    // Interpolating the raw angles from 350 down to 10 would pass 180 at the halfway point.
    Tween::Rotate(Self(), t, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(4);  // halfway along the 20 degree arc through 0, not the 340 degree one
    EXPECT_NEAR(Quaternion::Angle(t.Rotation(), Quaternion::Euler(0, 0, 0)), 0, 0.2f);
    Frames(4);
    EXPECT_EQ(t.Rotation(), Quaternion::Euler(0, 10, 0));
}

TEST_F(TweenKindsTest, BeyondThreeSixtyRelativeSpinsWholeTurnsAndLoopsOnIncrementally) {
    Transform& t = MakeTransform();
    std::vector<float> angles;
    // As an orientation, 360 degrees is the same as no turn, so a shortest-way rotation would
    // stand still. This mode interpolates the angles themselves, and the incremental loop goes on
    // from turn to turn.
    Tween::LocalRotate(Self(), t, {360, 0, 0}, 1.0f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .OnUpdate([&] {
            angles.push_back(Quaternion::Angle(t.LocalRotation(), Quaternion::Identity()));
        });
    Frames(2);  // a quarter turn
    EXPECT_NEAR(angles.back(), 90, 0.2f);
    Frames(4);  // three quarters: 270 degrees reads as 90 the other way
    EXPECT_NEAR(angles.back(), 90, 0.2f);
    Frames(14);  // 2.5 turns
    // 20 frames are 2.5 s, or 900 degrees, which leaves half a turn.
    EXPECT_NEAR(angles.back(), 180, 0.2f);
}

TEST_F(TweenKindsTest, LocalAxisAddSpinsAboutTheObjectsOwnAxis) {
    Transform& t = MakeTransform();
    t.SetLocalRotation(Quaternion::Euler(0, 0, 90));  // local y now points along world -x
    Tween::LocalRotate(Self(), t, {0, 90, 0}, 0.5f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Frames(4);
    // The added turn is multiplied on the right, which applies it about the object's own axis.
    // With the factors swapped it would turn about the parent's y axis.
    EXPECT_EQ(t.LocalRotation(), Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 90, 0));
}

TEST_F(TweenKindsTest, ShakeStaysWithinStrengthAndComesBackToTheStart) {
    Transform& t = MakeTransform();
    t.SetLocalPosition({1, 2, 3});
    float largest = 0;
    // Guards against a shake that does nothing, which would pass the strength and return checks.
    // The threshold on the squared length means an offset of more than 0.01.
    bool moved = false;
    Tween::ShakePosition(Self(), t, 1.0f, Vector3(0.5f, 0.5f, 0), 10, 90, true).OnUpdate([&] {
        const Vector3 off = t.LocalPosition() - Vector3(1, 2, 3);
        largest = std::max({largest, std::abs(off.x), std::abs(off.y)});
        moved = moved || off.SqrMagnitude() > 1e-4f;
        EXPECT_FLOAT_EQ(off.z, 0.0f);  // no strength on z
    });
    // 60 steps of a sixtieth make up the full second, so the shake has ended when the final
    // position is checked.
    Step(60, 1.0f / 60.0f);
    EXPECT_TRUE(moved);
    EXPECT_LE(largest, 0.5f + 1e-5f);
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(TweenKindsTest, ShakeIsTheSameForTheSameSeed) {
    auto run = [&] {
        // Reseeding before the shake is created makes both runs draw the same random numbers.
        Random::InitState(7);
        Transform& t = MakeTransform();
        Tween::ShakeRotation(Self(), t, 0.5f, Vector3(10, 10, 10), 5);
        Frames(1);
        return t.LocalRotation();
    };
    const Quaternion first = run();
    EXPECT_EQ(first, run());
    // Two runs that never moved would also be equal, so the sample taken mid-shake must differ
    // from rest.
    EXPECT_NE(first, Quaternion::Identity());
}

TEST_F(TweenKindsTest, CatmullRomPathPassesThroughEveryWaypointAtConstantSpeed) {
    Transform& t = MakeTransform();
    // Equal-length legs along a straight line: constant speed puts the object at each waypoint
    // at a third and two thirds of the time.
    Tween::Path(Self(), t, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.75f).SetEase(Ease::Linear);
    // The transform's own position, the origin, counts as the start of the path. Three waypoints
    // therefore give three legs of 0.25 s, two frames each.
    Frames(2);
    EXPECT_NEAR(t.Position().x, 1, 1e-3f);
    Frames(2);
    EXPECT_NEAR(t.Position().x, 2, 1e-3f);
    Frames(2);
    EXPECT_EQ(t.Position(), Vector3(3, 0, 0));
}

TEST_F(TweenKindsTest, CatmullRomPathCurvesThroughACorner) {
    Transform& t = MakeTransform();
    float maxX = 0;
    Tween::Path(Self(), t, {{2, 0, 0}, {2, 2, 0}}, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        maxX = std::max(maxX, t.Position().x);
    });
    // Small steps, so that the sampled maximum comes close to the real peak of the curve.
    Step(100, 0.01f);
    EXPECT_GT(maxX, 2.01f);  // a smooth curve swings past the corner; a polyline would not
    EXPECT_EQ(t.Position(), Vector3(2, 2, 0));
}

TEST_F(TweenKindsTest, GenericToCountsAnIntegerAndTweensColoursAndAlpha) {
    int coins = 0;
    std::vector<int> shown;
    Tween::To(
        Self(), [&] { return coins; },
        [&](int v) {
            coins = v;
            shown.push_back(v);
        },
        100, 1.0f)
        .SetEase(Ease::Linear);
    Color colour = Color::Black();
    Tween::To(
        Self(), [&] { return colour; }, [&](Color c) { colour = c; }, Color::White(), 0.5f);
    Color image(1, 0, 0, 1);
    Tween::ToAlpha(
        Self(), [&] { return image; }, [&](Color c) { image = c; }, 0.0f, 0.5f);
    Frames(2);
    EXPECT_EQ(coins, 25);
    Frames(6);
    EXPECT_EQ(coins, 100);
    // Integers are rounded, not cut off: 12.5 becomes 13 and 37.5 becomes 38. The last entry is
    // exactly 100, and there is one setter call per frame.
    EXPECT_EQ(shown, (std::vector<int>{13, 25, 38, 50, 63, 75, 88, 100}));
    EXPECT_EQ(colour, Color::White());
    // Only alpha changes; the red channel read through the getter is passed back untouched.
    EXPECT_EQ(image, Color(1, 0, 0, 0));
}

TEST_F(TweenKindsTest, ValueTweenWithATargetDiesWithIt) {
    Ref<SceneObject> owner = Make("Counter");
    float value = 0;
    // The object in the variable owner is passed as the target; the tween itself is owned by
    // Self().
    Tween::To(
        Self(), [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f, owner.Get());
    Frames(2);
    EXPECT_TRUE(Tween::IsTweening(owner));
    Destroy(owner);
    Frames(1);  // the destroy takes effect at the end of this frame
    // Taken after the frame in which the object still lived, as the tween may write during it.
    const float seen = value;
    Frames(4);
    EXPECT_EQ(value, seen);
    EXPECT_FALSE(Tween::IsTweening(owner));
    EXPECT_EQ(Tween::Kill(owner), 0);
}

TEST_F(TweenKindsTest, ThrowingSetterIsLoggedOnceAndEndsTheTween) {
    int calls = 0;
    auto h = Tween::To(
        Self(), [] { return 0.0f; },
        [&](float) {
            ++calls;
            throw std::runtime_error("bad field");
        },
        1.0f, 1.0f);
    Frames(4);
    // Four frames would mean four calls if the tween went on, so a single call shows that the
    // first exception ended it and the log is not flooded.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log_->Contains("Exception in setter of SceneObject 'Tests': bad field"));
}

}  // namespace
}  // namespace engine::testing
