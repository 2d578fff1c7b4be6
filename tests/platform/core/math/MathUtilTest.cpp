/*
 * Pins down the edge behaviour of the scalar helpers: wrapping, interpolation, stepping, rounding
 * and comparison. Each test feeds literal inputs to one pure function, and the tables add a trace
 * so that a failure names its case.
 */
#include "platform/core/math/MathUtil.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathUtilTest, DeltaAngleIsShortestSignedDifference) {
    struct Case {
        float current, target, expected;
    };
    // The raw difference is wrapped by whole turns: 0 to 190 becomes 190 - 360 = -170. An exact
    // half turn comes out as +180 in both directions.
    const Case cases[] = {
        {0, 90, 90},    {90, 0, -90},  {350, 10, 20},   {10, 350, -20},
        {0, 180, 180},  {180, 0, 180}, {0, 190, -170},  {0, 540, 180},
        {-720, 30, 30}, {45, 45, 0},   {170, -170, 20}, {0, -180.5f, 179.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " -> " << c.target);
        const float delta = MathUtil::DeltaAngle(c.current, c.target);
        EXPECT_NEAR(delta, c.expected, 1e-4f);
        // The tolerance above would let a value slightly outside the range through, so the bounds
        // are checked strictly: -180 is excluded and 180 included.
        EXPECT_GT(delta, -180.0f);
        EXPECT_LE(delta, 180.0f);
    }
}

TEST(MathUtilTest, RepeatWrapsIntoRange) {
    struct Case {
        float t, length, expected;
    };
    // The result lies from 0 up to but not including length, even for negative input: -1 over 3
    // gives 2, where std::fmod would give -1. A full length wraps to 0.
    const Case cases[] = {{5, 3, 2}, {-1, 3, 2},       {3, 3, 0},
                          {0, 3, 0}, {-7.5f, 2.5f, 0}, {0.5f, 3, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.t << " mod " << c.length);
        EXPECT_NEAR(MathUtil::Repeat(c.t, c.length), c.expected, 1e-5f);
    }
}

TEST(MathUtilTest, LerpClampsButLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(MathUtil::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(MathUtil::Lerp(10, 20, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(MathUtil::Lerp(10, 20, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(MathUtil::LerpUnclamped(10, 20, 2.0f), 30.0f);
    EXPECT_FLOAT_EQ(MathUtil::LerpUnclamped(10, 20, -1.0f), 0.0f);
}

TEST(MathUtilTest, InverseLerpHandlesReversedAndDegenerateRanges) {
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(10, 20, 12.5f), 0.25f);
    // A reversed range works by the same division: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(20, 10, 12.5f), 0.75f);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(10, 20, 30), 1.0f);
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(10, 20, 0), 0.0f);
    // Equal ends would mean dividing zero by zero, so the result is defined as 0 instead of NaN.
    EXPECT_FLOAT_EQ(MathUtil::InverseLerp(5, 5, 5), 0.0f);
}

TEST(MathUtilTest, MoveTowardsNeverOvershoots) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    // A step larger than the remaining distance lands on the target. A negative maxDelta moves
    // away from it, as in 0 towards 10 by -2, which gives -2.
    const Case cases[] = {
        {0, 10, 3, 3},   {0, 10, 30, 10}, {10, 0, 3, 7},
        {0, -10, 3, -3}, {5, 5, 1, 5},    {0, 10, -2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.current << " -> " << c.target << " by " << c.maxDelta);
        EXPECT_FLOAT_EQ(MathUtil::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
    }
}

TEST(MathUtilTest, RoundingToInt) {
    struct Case {
        float v;
        int round, floor, ceil;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Floor goes towards
    // negative infinity, which makes -1.6 become -2 where a plain cast to int would give -1.
    const Case cases[] = {
        {2.5f, 2, 2, 3},     {3.5f, 4, 3, 4},     {-2.5f, -2, -3, -2}, {1.4f, 1, 1, 2},
        {-1.6f, -2, -2, -1}, {-1.5f, -2, -2, -1}, {0.0f, 0, 0, 0},     {7.0f, 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(MathUtil::RoundToInt(c.v), c.round);
        EXPECT_EQ(MathUtil::FloorToInt(c.v), c.floor);
        EXPECT_EQ(MathUtil::CeilToInt(c.v), c.ceil);
    }
}

TEST(MathUtilTest, SmoothStepEasesBetweenFromAndTo) {
    // The factor is clamped, then eased as t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(MathUtil::SmoothStep(0, 1, 0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(MathUtil::SmoothStep(0, 1, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(MathUtil::SmoothStep(10, 20, 0.75f), 18.4375f);
    EXPECT_FLOAT_EQ(MathUtil::SmoothStep(20, 10, 0.25f), 18.4375f);
    EXPECT_FLOAT_EQ(MathUtil::SmoothStep(10, 20, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(MathUtil::SmoothStep(10, 20, 3.0f), 20.0f);
}

TEST(MathUtilTest, ApproximatelyIsRelativeWithAbsoluteFloorNearZero) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance grows with the size of the inputs: a gap of 0.5 passes at a million, while
    // 0.00001 fails at 1. Near zero a purely relative tolerance would shrink to nothing, so a
    // small absolute one lets 0 match 1e-7.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},   {0.0f, 1e-7f, true},
        {0.0f, 1e-5f, false},       {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false},
        {-3.0f, 3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(MathUtil::Approximately(c.a, c.b), c.expected);
        // Swapping the arguments must not change the answer, so the tolerance cannot depend on
        // just one of them.
        EXPECT_EQ(MathUtil::Approximately(c.b, c.a), c.expected);
    }
}

TEST(MathUtilTest, SignOfZeroIsPositive) {
    // There is no zero result; callers can multiply by the sign without losing the value's
    // direction.
    EXPECT_EQ(MathUtil::Sign(0.0f), 1.0f);
    EXPECT_EQ(MathUtil::Sign(-0.5f), -1.0f);
    EXPECT_EQ(MathUtil::Sign(2.0f), 1.0f);
}

}  // namespace
}  // namespace engine
