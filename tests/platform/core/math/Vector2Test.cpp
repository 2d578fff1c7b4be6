/*
 * Pins down the 2D vector's tolerance for equality, the sign of its angles, its geometric helpers
 * and its printed form. Tables cover the boundary cases, and ExpectNear compares results by
 * component where rounding is expected.
 */
#include "platform/core/math/Vector2.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
}

TEST(Vector2Test, EqualityUsesSquaredDistanceThreshold) {
    struct Case {
        Vector2 a, b;
        bool equal;
    };
    // The limit on squared distance lies between 9.8e-11 and 1.28e-10, so the axes count together
    // and not one by one.
    const Case cases[] = {
        {{0, 0}, {1e-6f, 0}, true},
        {{0, 0}, {1e-4f, 0}, false},
        {{0, 0}, {7e-6f, 7e-6f}, true},   // squared distance 9.8e-11
        {{0, 0}, {8e-6f, 8e-6f}, false},  // squared distance 1.28e-10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(Vector2Test, AnglesAreCounterClockwisePositive) {
    struct Case {
        Vector2 from, to;
        float angle, signedAngle;
    };
    // Lengths do not matter, and a zero vector gives 0 instead of NaN. A y of -1e-7 is enough to
    // flip a half turn to -180.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90, 90},          {{0, 1}, {1, 0}, 90, -90}, {{1, 0}, {-1, 0}, 180, 180},
        {{1, 0}, {-1, -1e-7f}, 180, -180}, {{2, 0}, {1, 1}, 45, 45},  {{0, 0}, {1, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-4f);
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-4f);
    }
}

// An exact half turn has no side, so the result is fixed as positive, and negative zeros in the
// input must not tip it.
TEST(Vector2Test, SignedAngleOfExactOppositeIsPositive180) {
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {-1, 0}), 180.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, -0.0f}, {-1, 0.0f}), 180.0f);
}

TEST(Vector2Test, NormalizedAndHelpers) {
    ExpectNear(Vector2(3, 4).Normalized(), {0.6f, 0.8f});
    // Too short to normalise, so the result is zero and not a unit vector made of noise.
    ExpectNear(Vector2(1e-6f, 0).Normalized(), Vector2::Zero());
    ExpectNear(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
    ExpectNear(Vector2::Project({2, 3}, {0, 4}), {0, 3});
    ExpectNear(Vector2::ProjectOnPlane({2, 3}, {0, 4}), {2, 0});
    // The target is 5 away, so a step of 2.5 covers half the way.
    ExpectNear(Vector2::MoveTowards({0, 0}, {3, 4}, 2.5f), {1.5f, 2});
    ExpectNear(Vector2::ClampMagnitude({3, 4}, 1), {0.6f, 0.8f});
    ExpectNear(Vector2::Lerp({0, 0}, {2, 4}, 5), {2, 4});
    ExpectNear(Vector2::Reflect({1, -1}, Vector2::Up()), {1, 1});
    EXPECT_THROW(Vector2()[2], std::out_of_range);
}

TEST(Vector2Test, PrintsTwoDecimals) {
    std::ostringstream os;
    os << Vector2(1, -2.5f);
    EXPECT_EQ(os.str(), "(1.00, -2.50)");
}

}  // namespace
}  // namespace engine
