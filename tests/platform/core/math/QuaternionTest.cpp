/*
 * Checks the engine's quaternion against its conventions: degrees, left-handed axes, Euler angles
 * applied Z, X, Y, and products that apply the right operand first. The parameterised suite turns
 * Euler angles into a rotation, reads them back and rebuilds the rotation, while the other tests
 * loop over local case tables. Vector results go through ExpectNear and angles through
 * ExpectSameDegrees. Equality between quaternions accepts a difference of 0.1 degrees, so precise
 * checks measure Quaternion::Angle against a small bound instead. SCOPED_TRACE names the failing
 * row inside the loops.
 */
#include "platform/core/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/core/math/MathUtil.h"

namespace engine {
namespace {

// Compares each component on its own, so the tolerance bounds the error per axis and not the
// distance. Both whole vectors are printed on failure, because one component rarely shows which
// rotation went wrong.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// Compares angles modulo 360 so that 359.9999 matches 0.
void ExpectSameDegrees(float actual, float expected, float tolerance) {
    EXPECT_NEAR(MathUtil::DeltaAngle(actual, expected), 0.0f, tolerance)
        << actual << " vs " << expected;
}

// The range is half-open: 0 is accepted and 360 is not, so a pitch of -30 has to come back as 330.
// NaN fails as well, since both comparisons are false for it.
void ExpectInDegreeRange(Vector3 euler) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(euler[i], 0.0f) << euler;
        EXPECT_LT(euler[i], 360.0f) << euler;
    }
}

// One round trip. The two vectors differ where several angle triples describe the same rotation
// and EulerAngles() has to pick one, as with an input pitch of -30 that is reported as 330.
struct EulerCase {
    Vector3 input;
    Vector3 expected;  // what EulerAngles() should report
};

class EulerRoundTripTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTripTest, EulerAnglesInvertsEuler) {
    const EulerCase& c = GetParam();
    const Quaternion q = Quaternion::Euler(c.input);
    const Vector3 euler = q.EulerAngles();
    // The range is checked separately because the comparisons below work modulo 360 and would
    // accept -30 in place of 330.
    ExpectInDegreeRange(euler);
    ExpectSameDegrees(euler.x, c.expected.x, 1e-3f);
    ExpectSameDegrees(euler.y, c.expected.y, 1e-3f);
    ExpectSameDegrees(euler.z, c.expected.z, 1e-3f);
    // Rebuilding from the reported angles proves they describe the same rotation even where they
    // differ from the input. Equality alone is too coarse for that, as it lets 0.1 degrees pass,
    // so the next check narrows the error to 0.001 degrees.
    EXPECT_EQ(Quaternion::Euler(euler), q);
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(euler), q), 1e-3f);
}

// Angles wrap into [0, 360): 720.5 becomes 0.5 and -0.25 becomes 359.75. A pitch of 100 turns into
// 180 - 100 = 80 with yaw and roll both moved by 180. At pitch 90 only yaw minus roll matters, so
// yaw 30 and roll 20 give yaw 10 and roll 0; at -90 it is the sum, so 50 and 10 give 60.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerRoundTripTest,
    ::testing::Values(
        EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
        EulerCase{{45, 0, 0}, {45, 0, 0}}, EulerCase{{0, 90, 0}, {0, 90, 0}},
        EulerCase{{0, 0, 270}, {0, 0, 270}}, EulerCase{{-30, 200, 10}, {330, 200, 10}},
        EulerCase{{80, 350, 5}, {80, 350, 5}}, EulerCase{{300, 45, 359}, {300, 45, 359}},
        EulerCase{{89, 120, 60}, {89, 120, 60}}, EulerCase{{271, 10, 100}, {271, 10, 100}},
        EulerCase{{0, 720.5f, -0.25f}, {0, 0.5f, 359.75f}},
        EulerCase{{0.001f, 0.002f, 0.003f}, {0.001f, 0.002f, 0.003f}},
        // Pitch beyond 90 is reported in the equivalent form with |pitch| <= 90.
        EulerCase{{100, 0, 0}, {80, 180, 180}},
        // Straight up or down: roll folds into yaw.
        EulerCase{{90, 30, 0}, {90, 30, 0}}, EulerCase{{90, 30, 20}, {90, 10, 0}},
        EulerCase{{-90, 50, 10}, {270, 60, 0}}, EulerCase{{270, 0, 45}, {270, 45, 0}}));

// Close to a pitch of 90 degrees yaw and roll turn about almost the same axis, so tiny rounding
// errors can shift large amounts between them. The test therefore leaves the single angles open
// and asks only for valid ranges and the same rebuilt rotation, with ten times the tolerance of
// the round-trip suite.
TEST(QuaternionTest, NearGimbalStillRebuildsTheSameRotation) {
    const Vector3 cases[] = {
        {89.9f, 30, 20}, {89.999f, 200, 70}, {90.001f, 10, 10}, {-89.99f, 5, 300}, {90, 0, 0}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(e);
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 euler = q.EulerAngles();
        ExpectInDegreeRange(euler);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(euler), q), 1e-2f);
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, v, expected;
    };
    // The first three rows fix the sign of each axis, the last three the order. For {0, 90, 90} on
    // Up, Z first turns Up to Left and Y then turns Left to Forward; with Y first, Up would stay
    // put and end at Left.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},     // Z then Y
        {{90, 90, 0}, Vector3::Right(), Vector3::Back()},     // X then Y
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},  // Z then X
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler << " * " << c.v);
        ExpectNear(Quaternion::Euler(c.euler) * c.v, c.expected);
    }
    const Vector3 e{25, -60, 110};
    // The product reads Y * X * Z because the rightmost factor acts first. All three angles are
    // nonzero, so each factor takes part in the result.
    EXPECT_EQ(Quaternion::Euler(e), Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) *
                                        Quaternion::Euler(0, 0, e.z));
}

TEST(QuaternionTest, AngleAxisRotatesVectors) {
    struct Case {
        float degrees;
        Vector3 axis, v, expected;
    };
    // Rows beyond the basic axes cover the edge cases: an axis of length 2 must act like a unit
    // axis, 120 degrees about {1, 1, 1} cycles X to Y to Z, a full turn changes nothing, and a
    // zero axis gives no rotation. At 45 degrees about Up, {2, 5, 0} keeps its height and its X
    // part splits into 2 * cos 45 and -2 * sin 45.
    const Case cases[] = {
        {90, Vector3::Up(), Vector3::Forward(), Vector3::Right()},
        {90, Vector3::Right(), Vector3::Forward(), Vector3::Down()},
        {90, Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {180, Vector3::Up(), Vector3::Right(), Vector3::Left()},
        {-90, Vector3::Up(), Vector3::Forward(), Vector3::Left()},
        {90, {0, 2, 0}, Vector3::Forward(), Vector3::Right()},
        {120, {1, 1, 1}, Vector3::Right(), Vector3::Up()},
        {360, {0.3f, -1, 2}, {1, 2, 3}, {1, 2, 3}},
        {45, Vector3::Up(), {2, 5, 0}, {std::sqrt(2.0f), 5, -std::sqrt(2.0f)}},
        {30, Vector3::Zero(), {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " about " << c.axis);
        const Quaternion q = Quaternion::AngleAxis(c.degrees, c.axis);
        ExpectNear(q * c.v, c.expected);
        // A rotation must keep length; an axis left unnormalised would show up here as scaling.
        EXPECT_NEAR((q * c.v).Magnitude(), c.v.Magnitude(), 1e-5f);
    }
}

TEST(QuaternionTest, CompositionAppliesRightOperandFirst) {
    const Quaternion a = Quaternion::Euler(10, 70, -30);
    const Quaternion b = Quaternion::AngleAxis(50, {1, 2, 0});
    const Vector3 v{0.5f, -2, 3};
    ExpectNear((a * b) * v, a * (b * v), 1e-4f);
    // A fixed example of the order: the turn about Right takes Forward to Down, and the turn about
    // Up leaves Down alone. In the opposite order the result would be Right.
    ExpectNear(
        (Quaternion::AngleAxis(90, Vector3::Up()) * Quaternion::AngleAxis(90, Vector3::Right())) *
            Vector3::Forward(),
        Vector3::Down());
}

TEST(QuaternionTest, InverseUndoesRotation) {
    const Quaternion q = Quaternion::Euler(33, -71, 140);
    const Vector3 v{1, 2, 3};
    ExpectNear(Quaternion::Inverse(q) * (q * v), v, 1e-4f);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    // Inverse must also work off unit length: the mathematical inverse of w = 2 is w = 0.5, and
    // their product has w = 1.
    const Quaternion scaled{0, 0, 0, 2};
    EXPECT_EQ(scaled * Quaternion::Inverse(scaled), Quaternion::Identity());
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpright) {
    struct Case {
        Vector3 forward, up;
    };
    // The rows mix non-unit inputs with up vectors that are not perpendicular to forward. None has
    // up parallel to forward, since roll would then be undefined and the checks on the up side
    // could not hold.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}},      {{0, 0, -1}, {0, 1, 0}},
        {{1, 1, 0}, {0, 1, 0}}, {{3, -2, 5}, {0, 1, 0}},     {{0, 0, 1}, {1, 1, 0}},
        {{0, 0, 2}, {0, 5, 0}}, {{-1, 0.2f, -1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.forward << " up " << c.up);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::Forward(), c.forward.Normalized(), 1e-5f);
        // Local up stays in the plane of forward and the requested up, on the up side.
        const Vector3 localUp = q * Vector3::Up();
        const Vector3 localRight = q * Vector3::Right();
        // A right axis perpendicular to the requested up puts that up in the plane of local
        // forward and local up. A model rolled by 180 degrees would pass this too, which is why
        // the sign check follows.
        EXPECT_NEAR(Vector3::Dot(localRight, c.up), 0.0f, 1e-5f);
        EXPECT_GT(Vector3::Dot(localUp, c.up), 0.0f);
        // Up cross forward gives right in these left-handed axes, so a mirrored basis would fail.
        ExpectNear(localRight, Vector3::Cross(localUp, q * Vector3::Forward()), 1e-5f);
    }
}

// A zero forward has no direction and yields identity. When forward is parallel to up, their cross
// product vanishes and roll is arbitrary, so only the mapped forward and the absence of NaN are
// checked.
TEST(QuaternionTest, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
    const Quaternion straightUp = Quaternion::LookRotation(Vector3::Up(), Vector3::Up());
    ExpectNear(straightUp * Vector3::Forward(), Vector3::Up());
    EXPECT_FALSE(std::isnan(straightUp.w));
    const Quaternion straightDown = Quaternion::LookRotation({0, -3, 0});
    ExpectNear(straightDown * Vector3::Forward(), Vector3::Down());
}

TEST(QuaternionTest, FromToRotationMapsFromOntoTo) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite vectors, such as {0, 1, 0} and {0, -1, 0}, have a zero cross product and any
    // perpendicular axis is a valid answer. The last row is only about 0.0057 degrees apart, yet
    // returning identity for it would miss the tolerance.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}},     {{0, 1, 0}, {0, -1, 0}},    {{1, 0, 0}, {-1, 0, 0}},
        {{1, 0, 0}, {1, 0, 0}},     {{2, 0, 0}, {0, 0, 3}},     {{1, 2, 3}, {-1, -2, -3}},
        {{1, 2, 3}, {-3, 0.5f, 2}}, {{1, 0, 0}, {1, 1e-4f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        ExpectNear(q * c.from.Normalized(), c.to.Normalized(), 1e-5f);
        // Matching the angle between the vectors rules out extra twist about the target, which the
        // mapping check alone cannot see.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to),
                    1e-3f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(QuaternionTest, SlerpHitsEndpointsAndClampsT) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 100, 5);
    struct Case {
        float t;
        Quaternion expected;
    };
    const Case cases[] = {{0, a}, {1, b}, {-1, a}, {2, b}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(Quaternion::Slerp(a, b, c.t), c.expected);
        EXPECT_EQ(Quaternion::Lerp(a, b, c.t), c.expected);
    }
    const Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
    // Half the angle from each end places the midpoint on the arc itself, as a detour would make
    // the two parts add up to more than the whole.
    EXPECT_NEAR(Quaternion::Angle(a, mid), Quaternion::Angle(a, b) / 2, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(mid, b), Quaternion::Angle(a, b) / 2, 1e-3f);
}

TEST(QuaternionTest, SlerpIsUniformAndTakesTheShortArc) {
    const Quaternion id = Quaternion::Identity();
    struct Case {
        Quaternion to;
        float t;
        Quaternion expected;
    };
    // 170 degrees at t = 0.1 must give 17; normalising a linear blend would give roughly 12.5. The
    // 0.01 degree row expects 0.005, five times the tolerance, so snapping to either end fails.
    const Case cases[] = {
        {Quaternion::AngleAxis(90, Vector3::Up()), 0.25f,
         Quaternion::AngleAxis(22.5f, Vector3::Up())},
        {Quaternion::AngleAxis(170, Vector3::Right()), 0.1f,
         Quaternion::AngleAxis(17, Vector3::Right())},
        // 270 degrees one way is 90 the other way.
        {Quaternion::AngleAxis(270, Vector3::Up()), 0.5f,
         Quaternion::AngleAxis(-45, Vector3::Up())},
        {Quaternion::AngleAxis(0.01f, Vector3::Up()), 0.5f,
         Quaternion::AngleAxis(0.005f, Vector3::Up())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Quaternion q = Quaternion::Slerp(id, c.to, c.t);
        EXPECT_LT(Quaternion::Angle(q, c.expected), 1e-3f);
    }
    const Quaternion beyond =
        Quaternion::SlerpUnclamped(id, Quaternion::AngleAxis(40, Vector3::Up()), 2.0f);
    EXPECT_LT(Quaternion::Angle(beyond, Quaternion::AngleAxis(80, Vector3::Up())), 1e-3f);
}

TEST(QuaternionTest, AngleBetweenRotations) {
    struct Case {
        Quaternion a, b;
        float degrees;
    };
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    // The angle is the shortest one, so 270 is reported as 90, and negating all four components
    // changes nothing. For 0.05 degrees the dot product lies only about 9.5e-8 below 1, under two
    // float steps, so an arc cosine of it would be too coarse.
    const Case cases[] = {
        {Quaternion::Identity(), Quaternion::AngleAxis(30, Vector3::Right()), 30},
        {Quaternion::Identity(), Quaternion::AngleAxis(270, Vector3::Right()), 90},
        {q, Quaternion{-q.x, -q.y, -q.z, -q.w}, 0},
        {q, q * Quaternion::AngleAxis(0.05f, Vector3::Up()), 0.05f},
        {Quaternion::AngleAxis(-60, Vector3::Forward()),
         Quaternion::AngleAxis(60, Vector3::Forward()), 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-3f);
    }
}

TEST(QuaternionTest, RotateTowardsLimitsTheStep) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::AngleAxis(90, Vector3::Up());
    EXPECT_LT(Quaternion::Angle(Quaternion::RotateTowards(from, to, 30),
                                Quaternion::AngleAxis(30, Vector3::Up())),
              1e-3f);
    // A step larger than the 90 degrees left must stop at the target, and a target already reached
    // must come back unchanged although there is no angle left to divide the step by.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(QuaternionTest, EqualityMeansSameRotation) {
    const Quaternion q = Quaternion::Euler(12, 34, 56);
    struct Case {
        Quaternion other;
        bool equal;
    };
    // The limit for equality lies between 0.1 and 0.2 degrees. A quaternion and its negation are
    // the same rotation and therefore equal.
    const Case cases[] = {
        {q, true},
        {Quaternion{-q.x, -q.y, -q.z, -q.w}, true},
        {q * Quaternion::AngleAxis(0.1f, Vector3::Up()), true},
        {q * Quaternion::AngleAxis(0.2f, Vector3::Up()), false},
        {q * Quaternion::AngleAxis(180, Vector3::Up()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        EXPECT_EQ(q == c.other, c.equal);
        EXPECT_EQ(q != c.other, !c.equal);
    }
}

TEST(QuaternionTest, NormalizedFallsBackToIdentity) {
    // Zero length offers nothing to divide by, so identity stands in. The next case has length 5,
    // giving 3 / 5 and 4 / 5.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    const Quaternion n = Quaternion(0, 3, 0, 4).Normalized();
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    EXPECT_EQ(Quaternion(), Quaternion::Identity());
}

}  // namespace
}  // namespace engine
