/*
 * Turns normalised time into eased progress. EaseValue answers both ends itself and passes just
 * the times strictly between them to Curve, which picks the formula or hands over to Elastic, Back
 * or OutBounce. The ends have to be handled there because some formulas miss them slightly. The
 * functions keep no changing state, so a result depends on the arguments alone.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Sets how far the Back curves overshoot; this value gives about 10% of the range.
constexpr float kBack = 1.70158f;
// InOutBack squeezes each half to half height, so it needs a larger factor to keep the overshoot
// near 10% of the whole range.
constexpr float kBackInOut = kBack * 1.525f;

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}
float InPow(float t, int n) {
    return Pow(t, n);
}
// InPow turned around both axes: for n = 2 and t = 0.5 it gives 1 - 0.25 = 0.75, where InPow gives
// 0.25.
float OutPow(float t, int n) {
    return 1 - Pow(1 - t, n);
}
float InOutPow(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5: for n = 3 the first tends to 4 * 0.125 =
    // 0.5 and the second starts at 1 - 1 / 2 = 0.5.
    return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

// Four parabolas of the same steepness, each touching 1 where it meets the next. n is d squared,
// so the first reaches 1 at t = 1 / d. The second is centred on 1.5 / d and dips to 0.75; its
// edges lie 0.5 / d away, which adds back 0.25. Changing one constant alone opens a jump between
// arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(Ease ease, float t) {
    // One full swing takes 0.3 of the time with c4, and 0.225 with c5 in the InOut form.
    constexpr float c4 = 2 * kPi / 3;
    constexpr float c5 = 2 * kPi / 4.5f;
    switch (ease) {
        case Ease::InElastic:
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case Ease::OutElastic:
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        default:
            return t < 0.5f
                       ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                       : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5) / 2 + 1;
    }
}

float Back(Ease ease, float t) {
    switch (ease) {
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        default:
            // Both halves give 0.5 at the middle: u is 1 at the end of the first and -1 at the
            // start of the second.
            if (t < 0.5f) {
                const float u = 2 * t;
                return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            } else {
                const float u = 2 * t - 2;
                return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
            }
    }
}

// Expects t strictly between 0 and 1. InExpo, for one, would give 2^-10, about 0.001, at t = 0
// instead of 0.
float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2
                            : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        // The circular curves need t within [0, 1]; beyond it the value under a root can turn
        // negative and give NaN.
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height. At t = 0.25,
            // OutBounce(0.5) is 0.765625, so the result is about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;  // an out-of-range enum value eases linearly
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0))
        return 0;  // also catches NaN
    if (t >= 1)
        return 1;
    return Curve(ease, t);
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the order must match Ease exactly: OutQuad is 5 and finds
    // the sixth name. A curve added to Ease needs its name at the same position.
    static const char* const kNames[] = {
        "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",    "OutQuad",
        "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",   "OutQuart",
        "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",    "OutExpo",
        "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic", "OutElastic",
        "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",  "OutBounce",
        "InOutBounce"};
    const int i = static_cast<int>(ease);
    if (i < 0 || i >= static_cast<int>(sizeof(kNames) / sizeof(kNames[0])))
        return "Unknown";
    return kNames[i];
}

}  // namespace engine
