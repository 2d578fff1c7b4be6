/*
 * Fixes the 3D vector's conventions for the code built on it: left-handed axes, equality by
 * squared distance, angles in degrees, and helpers that stay defined for zero or tiny input. Most
 * tests walk a table of cases and compare through ExpectNear, keeping the exact or threshold
 * operators for tests about equality, conversion and indexing. The last test moves its checks to
 * compile time.
 */
#include "platform/core/math/Vector3.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "platform/core/math/Vector4.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

TEST(Vector3Test, EqualityUsesSquaredDistanceThreshold) {
    struct Case {
        Vector3 a, b;
        bool equal;
    };
    // The limit on squared distance lies between 8.1e-11 and 1.08e-10. Three axes off by 6e-6 each
    // are unequal although one such axis alone, at 3.6e-11, would pass.
    const Case cases[] = {
        {{0, 0, 0}, {1e-6f, 0, 0}, true},
        {{0, 0, 0}, {1e-4f, 0, 0}, false},
        {{0, 0, 0}, {0, 0, 9e-6f}, true},           // squared distance 8.1e-11
        {{0, 0, 0}, {0, 1.1e-5f, 0}, false},        // squared distance 1.21e-10
        {{0, 0, 0}, {6e-6f, 6e-6f, 6e-6f}, false},  // each axis tiny, sum 1.08e-10
        {{100, 200, 300}, {100, 200, 300.000015f}, true},
        {{1, 2, 3}, {1, 2, 3.001f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        // Swapping the operands must not change the answer.
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

// The cross product uses the usual component formula; the handedness comes from which axes are
// called Right, Up and Forward. Swapping the operands negates the result, so Forward cross Up is
// Left. LookRotation's checks depend on the same convention.
TEST(Vector3Test, AxesAreLeftHandedWithYUpAndZForward) {
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Up()), Vector3::Left());
    EXPECT_EQ(-Vector3::Forward(), Vector3::Back());
    EXPECT_EQ(-Vector3::Up(), Vector3::Down());
}

TEST(Vector3Test, CrossOfGeneralVectors) {
    // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
    ExpectNear(Vector3::Cross({1, 2, 3}, {4, 5, 6}), {-3, 6, -3});
    ExpectNear(Vector3::Cross({2, 0, 0}, {2, 0, 0}), Vector3::Zero());
}

TEST(Vector3Test, NormalizedKeepsTinyVectorsAtZero) {
    struct Case {
        Vector3 v, expected;
    };
    // The cut-off lies between 1e-6, which becomes zero, and 2e-5, which still becomes a unit
    // vector.
    const Case cases[] = {
        {{3, 4, 0}, {0.6f, 0.8f, 0}}, {{0, 0, -5}, {0, 0, -1}},   {{0, 0, 0}, {0, 0, 0}},
        {{1e-6f, 0, 0}, {0, 0, 0}},   {{0, 2e-5f, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        ExpectNear(c.v.Normalized(), c.expected);
        // The in-place variant has to follow the same cut-off as the one returning a copy.
        Vector3 inPlace = c.v;
        inPlace.Normalize();
        ExpectNear(inPlace, c.expected);
    }
}

TEST(Vector3Test, AngleInDegreesIncludingNearlyParallel) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // The vectors need not be unit length, and a zero vector gives 0 because it has no direction.
    // In the last row the angle is atan(0.001), and the tolerance of 1e-4 is tight enough to
    // notice a lost digit.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90},
        {{1, 0, 0}, {-3, 0, 0}, 180},
        {{2, 0, 0}, {1, 1, 0}, 45},
        {{1, 2, 3}, {1, 2, 3}, 0},
        {{0, 0, 0}, {1, 0, 0}, 0},
        {{1, 0, 0}, {1, 1e-3f, 0}, 0.0572958f},  // acos(dot) would lose most of this
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f);
    }
}

// The axis decides which way counts as positive: Forward to Right is +90 about Up and -90 about
// Down. This agrees with AngleAxis, where 90 degrees about Up carries Forward to Right.
TEST(Vector3Test, SignedAngleFollowsAxis) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90,
                1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90,
                1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90,
                1e-4f);
}

TEST(Vector3Test, ProjectionsUseNonUnitNormals) {
    struct Case {
        Vector3 v, normal, projected, onPlane;
    };
    // Neither the length nor the sign of the normal may matter. For {0, 5, 0} the factor is 15 /
    // 25, and 0.6 * 5 = 3; for {0, -0.5, 0} it is -1.5 / 0.25 = -6, again giving 3. The two parts
    // add up to v, so a zero normal leaves everything in the plane part.
    const Case cases[] = {
        {{2, 3, 4}, {0, 5, 0}, {0, 3, 0}, {2, 0, 4}},
        {{2, 3, 4}, {0, -0.5f, 0}, {0, 3, 0}, {2, 0, 4}},
        {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {0, 0, 0}},
        {{2, 3, 4}, {0, 0, 0}, {0, 0, 0}, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.v << " on " << c.normal);
        ExpectNear(Vector3::Project(c.v, c.normal), c.projected);
        ExpectNear(Vector3::ProjectOnPlane(c.v, c.normal), c.onPlane);
    }
}

TEST(Vector3Test, MoveTowardsStepsWithoutOvershoot) {
    struct Case {
        Vector3 current, target;
        float maxDistance;
        Vector3 expected;
    };
    // {3, 4, 0} is 5 away, so 2.5 goes halfway, while 5 and 100 both stop on the target. Starting
    // on the target leaves no direction to divide out and must not produce NaN.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}}, {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}},
        {{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},  {{0, 0, 0}, {3, 4, 0}, 100, {3, 4, 0}},
        {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << " -> " << c.target);
        ExpectNear(Vector3::MoveTowards(c.current, c.target, c.maxDistance), c.expected);
    }
}

TEST(Vector3Test, ClampMagnitudeShortensOnlyLongVectors) {
    ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0});
    // A vector exactly at the limit stays as it is.
    ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 5.0f), {3, 4, 0});
    ExpectNear(Vector3::ClampMagnitude({0, -1, 0}, 2.0f), {0, -1, 0});
}

TEST(Vector3Test, LerpClampsTButLerpUnclampedDoesNot) {
    const Vector3 a{1, 2, 3};
    const Vector3 b{3, 6, -1};
    ExpectNear(Vector3::Lerp(a, b, 0.5f), {2, 4, 1});
    ExpectNear(Vector3::Lerp(a, b, 2.0f), b);
    ExpectNear(Vector3::Lerp(a, b, -1.0f), a);
    // At t = 2 the result lies as far beyond b as b is from a: 1 + 2*2, 2 + 2*4 and 3 - 2*4.
    ExpectNear(Vector3::LerpUnclamped(a, b, 2.0f), {5, 10, -5});
}

TEST(Vector3Test, ArithmeticAndComponentWiseHelpers) {
    // Each compound operator works on the result of the one before: {2, 3, 4}, {4, 6, 8}, {4, 4,
    // 8} and finally {2, 2, 4}.
    Vector3 v{1, 2, 3};
    v += {1, 1, 1};
    v *= 2.0f;
    v -= {0, 2, 0};
    v /= 2.0f;
    ExpectNear(v, {2, 2, 4});
    ExpectNear(2.0f * Vector3(1, 2, 3), Vector3(1, 2, 3) * 2.0f);
    ExpectNear(Vector3(2, 4, 6) / 2.0f, {1, 2, 3});
    ExpectNear(Vector3::Scale({1, 2, 3}, {-1, 0.5f, 2}), {-1, 1, 6});
    ExpectNear(Vector3::Min({1, 5, -2}, {3, -1, 0}), {1, -1, -2});
    ExpectNear(Vector3::Max({1, 5, -2}, {3, -1, 0}), {3, 5, 0});
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0});
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vector3Test, IndexOperatorIsChecked) {
    Vector3 v{1, 2, 3};
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[2], 3);
    v[1] = 7;
    EXPECT_EQ(v.y, 7);
    // One past the end and below zero must both throw instead of touching neighbouring memory, and
    // the const vector further down is held to the same rule.
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    const Vector3 constant{1, 2, 3};
    EXPECT_THROW(constant[3], std::out_of_range);
}

TEST(Vector3Test, ConversionsDropOrZeroExtraComponents) {
    const Vector3 fromVector2(Vector2(1, 2));
    EXPECT_EQ(fromVector2.z, 0.0f);
    ExpectNear(fromVector2, {1, 2, 0});
    const Vector2 flat(Vector3(1, 2, 3));
    EXPECT_EQ(flat, Vector2(1, 2));
    EXPECT_EQ(ToVector2(Vector3(4, 5, 6)), Vector2(4, 5));
    ExpectNear(ToVector3(Vector2(4, 5)), {4, 5, 0});
    // Widening fills w with 0, which marks a direction and not a point. Narrowing drops w without
    // dividing by it, so {1, 2, 3, 4} gives {1, 2, 3}.
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    ExpectNear(ToVector3(Vector4(1, 2, 3, 4)), {1, 2, 3});
}

TEST(Vector3Test, PrintsTwoDecimals) {
    struct Case {
        Vector3 v;
        const char* text;
    };
    // Values are rounded, not cut off, so 0.126 prints as 0.13. Streaming and ToString() must
    // agree.
    const Case cases[] = {
        {{1, 2, 3}, "(1.00, 2.00, 3.00)"},
        {{-0.5f, 0.126f, 1234.5f}, "(-0.50, 0.13, 1234.50)"},
    };
    for (const Case& c : cases) {
        std::ostringstream os;
        os << c.v;
        EXPECT_EQ(os.str(), c.text);
        EXPECT_EQ(c.v.ToString(), c.text);
    }
}

// The compiler does the checking, so a wrong value or an operator that stops being constexpr
// breaks the build. Comparing floats exactly is fine here because small whole numbers are
// represented without error.
TEST(Vector3Test, UsableInConstantExpressions) {
    constexpr Vector3 v = Vector3::Up() * 2.0f + Vector3::Right();
    static_assert(v.x == 1.0f && v.y == 2.0f && v.z == 0.0f);
    static_assert(Vector3::Dot({1, 2, 3}, {4, 5, 6}) == 32.0f);
    static_assert(v[1] == 2.0f);
}

}  // namespace
}  // namespace engine
