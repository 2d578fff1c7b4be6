#pragma once
// Easing curves: pure functions from normalised time t in [0, 1] to progress, exact at both ends
// (EaseValue(e, 0) == 0 and EaseValue(e, 1) == 1 for every curve). Back and Elastic overshoot
// between the ends. Formulas are the usual Penner curves.

namespace engine {

/// The easing curves a tween can follow.
enum class Ease : int {
    Linear,        ///< Constant speed.
    InSine,        ///< Sine curve, slow start.
    OutSine,       ///< Sine curve, slow end.
    InOutSine,     ///< Sine curve, slow at both ends.
    InQuad,        ///< Square curve, slow start.
    OutQuad,       ///< Square curve, slow end.
    InOutQuad,     ///< Square curve, slow at both ends.
    InCubic,       ///< Cube curve, slow start.
    OutCubic,      ///< Cube curve, slow end.
    InOutCubic,    ///< Cube curve, slow at both ends.
    InQuart,       ///< Fourth-power curve, slow start.
    OutQuart,      ///< Fourth-power curve, slow end.
    InOutQuart,    ///< Fourth-power curve, slow at both ends.
    InQuint,       ///< Fifth-power curve, slow start.
    OutQuint,      ///< Fifth-power curve, slow end.
    InOutQuint,    ///< Fifth-power curve, slow at both ends.
    InExpo,        ///< Exponential curve, slow start.
    OutExpo,       ///< Exponential curve, slow end.
    InOutExpo,     ///< Exponential curve, slow at both ends.
    InCirc,        ///< Circular curve, slow start.
    OutCirc,       ///< Circular curve, slow end.
    InOutCirc,     ///< Circular curve, slow at both ends.
    InElastic,     ///< Springs around the start before leaving it.
    OutElastic,    ///< Springs around the end before settling.
    InOutElastic,  ///< Springs around both ends.
    InBack,        ///< Pulls back below the start before leaving.
    OutBack,       ///< Overshoots the end, then settles.
    InOutBack,     ///< Pulls back at the start and overshoots the end.
    InBounce,      ///< Bounces off the start.
    OutBounce,     ///< Bounces onto the end.
    InOutBounce,   ///< Bounces off the start and onto the end.
};

/// The ease of every tween that does not name one. The only place the default is written.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Progress of the curve at t; t is clamped to [0, 1], the ends are exact.
float EaseValue(Ease ease, float t);

/// Name of the curve ("OutQuad"), for logs and tests.
const char* EaseName(Ease ease);

}  // namespace engine
