#pragma once

#include <cmath>
#include <limits>

/// Scalar helpers shared by the math types and gameplay code; all angles in degrees unless noted.
namespace engine::MathUtil {

/// Pi in single precision.
inline constexpr float kPi = 3.14159265358979323846f;
/// Multiply degrees by this to get radians.
inline constexpr float kDeg2Rad = kPi / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float kRad2Deg = 180.0f / kPi;
/// Absolute tolerance used by Approximately near zero (1e-6); a tolerance, not the smallest float.
inline constexpr float kEpsilon = 1e-6f;

/// Returns v limited to [lo, hi]; lo wins if lo > hi.
constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
/// Integer overload of Clamp; lo wins if lo > hi.
constexpr int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
/// Returns v limited to [0, 1].
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

/// Interpolates from a to b without clamping t, so t outside [0, 1] extrapolates.
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Interpolates from a to b with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Returns where v lies between a and b as a fraction clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

/// Absolute value.
constexpr float Abs(float v) {
    return v < 0.0f ? -v : v;
}
/// Absolute value of an int (INT_MIN overflows, as with std::abs).
constexpr int Abs(int v) {
    return v < 0 ? -v : v;
}
/// Smaller of two floats.
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
/// Smaller of two ints.
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
/// Larger of two floats.
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
/// Larger of two ints.
constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
/// Returns 1 for v >= 0 (zero included) and -1 otherwise.
constexpr float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

/// Moves current towards target by at most maxDelta and never overshoots; negative maxDelta moves
/// away.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

/// True when a and b differ by less than 1e-6 relative to the larger magnitude, or by less than
/// kEpsilon near zero.
constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), kEpsilon);
}

/// Wraps t into [0, length]; works for negative t (Repeat(-1, 3) == 2). length must be > 0.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

/// Shortest signed difference in degrees from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

/// Rounds to the nearest int; exact halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
/// Largest int not above v (-1.5 -> -2).
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
/// Smallest int not below v (-1.5 -> -1).
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}

/// Interpolates from `from` to `to` with an ease-in/ease-out curve; t is clamped to [0, 1].
/// Note the argument order: this is an interpolator, not the shader-style smoothstep(edge0, edge1,
/// x).
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

}  // namespace engine::MathUtil
