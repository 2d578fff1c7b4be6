/*
 * Pins down the numeric contract of the easing functions by calling EaseValue and comparing its
 * result with known numbers. One table of curves feeds the checks at and beyond the ends of the 0
 * to 1 range, and a second table holds reference values inside it. The remaining tests cover the
 * midpoint of symmetric curves, the overshoot of OutBack and the default curve. The tests share no
 * mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace engine {
namespace {

// A curve added to Ease must be added here by hand, or the end and clamp checks skip it without
// failing.
constexpr Ease kAll[] = {Ease::Linear,       Ease::InSine,     Ease::OutSine,    Ease::InOutSine,
                         Ease::InQuad,       Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,
                         Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
                         Ease::InOutQuart,   Ease::InQuint,    Ease::OutQuint,   Ease::InOutQuint,
                         Ease::InExpo,       Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
                         Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic,  Ease::OutElastic,
                         Ease::InOutElastic, Ease::InBack,     Ease::OutBack,    Ease::InOutBack,
                         Ease::InBounce,     Ease::OutBounce,  Ease::InOutBounce};

TEST(EaseTest, EveryCurveIsExactAtBothEndsAndClampsOutside) {
    for (Ease e : kAll) {
        SCOPED_TRACE(EaseName(e));
        // EXPECT_EQ rather than a tolerance: a finished tween must land on its end value, not a
        // rounding error away from it.
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 2.0f), 1.0f);
        // NaN compares false with everything, so a clamp has to handle it on purpose; the expected
        // result is the start value.
        EXPECT_EQ(EaseValue(e, NAN), 0.0f);
    }
}

TEST(EaseTest, InOutCurvesPassTheMiddle) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                   Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,
                   Ease::InOutBounce, Ease::InOutElastic, Ease::Linear}) {
        SCOPED_TRACE(EaseName(e));
        // The in half and the out half meet here, so a mismatch between them would show as a jump.
        EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-5f);
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, ValuesAtChosenTimes) {
    // For example OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and InBounce at 0.5 mirrors
    // OutBounce: 1 - 0.765625 = 0.234375. The Back and Elastic rows leave the 0 to 1 range, so
    // results must not be clamped.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},  {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397460f},   {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, BackOvershootsAndOutCurvesLeadInCurves) {
    float peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, EaseValue(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.09f);
    EXPECT_LT(peak, 1.11f);
    // Interior times only, since both curves meet at 0 and 1. At 0.1 the values are 0.19 and 0.01.
    for (float t : {0.1f, 0.4f, 0.8f})
        EXPECT_GT(EaseValue(Ease::OutQuad, t), EaseValue(Ease::InQuad, t));
}

TEST(EaseTest, DefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
