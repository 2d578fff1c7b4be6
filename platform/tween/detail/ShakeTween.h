#pragma once
// ShakeTween: shakes a transform's local position, rotation or scale around its start value and
// comes back to it (internal; made by Tween::Shake*). The shake visits vibrato x duration random
// points (at least one) whose directions differ from the reversed previous one by up to
// `randomness` degrees per axis; with fadeOut their size shrinks linearly to zero. The points come
// from engine::Random, so a seeded engine shakes the same way every run.

#include <vector>

#include "platform/core/Transform.h"
#include "platform/tween/detail/TransformTweens.h"

namespace engine::tween_detail {

/// What a shake moves.
enum class ShakeChannel : int { LocalPosition, LocalRotation, LocalScale };

/// Parameters of a shake.
struct ShakeSettings {
    Vector3 strength{1, 1, 1};  ///< Largest offset per axis (units, degrees for rotation).
    int vibrato = 10;           ///< Points visited per second.
    float randomness = 90;      ///< Degrees of random turn between points (0..180).
    bool fadeOut = true;        ///< Offsets shrink towards the end.
};

class ShakeTween final : public TweenCore {
  public:
    ShakeTween(Transform& transform, ShakeChannel channel, ShakeSettings settings);

  protected:
    void Begin() override;
    void Render(double fromElapsed, double toElapsed, bool silent) override;

  private:
    Vector3 OffsetAt(float progress) const;
    ShakeChannel channel_;
    ShakeSettings settings_;
    std::vector<Vector3> points_;  // offsets, first and last zero
    Vector3 startVector_;
    Quaternion startRotation_;
};

}  // namespace engine::tween_detail
