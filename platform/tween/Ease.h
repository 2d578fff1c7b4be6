#pragma once
// Easing curves: pure functions from normalised time t in [0, 1] to progress, exact at both ends
// (EaseValue(e, 0) == 0 and EaseValue(e, 1) == 1 for every curve). Back and Elastic overshoot
// between the ends. Formulas are the usual Penner curves.

namespace engine {

/// The easing curves a tween can follow.
enum class Ease : int {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease of every tween that does not name one. The only place the default is written.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Progress of the curve at t; t is clamped to [0, 1], the ends are exact.
float EaseValue(Ease ease, float t);

/// Name of the curve ("OutQuad"), for logs and tests.
const char* EaseName(Ease ease);

}  // namespace engine
