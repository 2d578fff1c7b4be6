#pragma once
// TA_Rotate: an endless spin of the local rotation about any of X, Y and Z, one turn per
// _duration seconds, each axis its own looping tween of its angle that continues from where its
// last turn ended; the pose is the one the spin started from plus the three angles, so several
// axes spin at once. Play spins _speedMultiplier times faster for _durationSpeedUp seconds
// (unscaled), then goes back to the normal speed from where it is. With _playAwake it starts at
// normal speed at its first frame. Stop and destruction kill all six tweens. A _duration that is
// not above 0 spins nothing, and a _speedMultiplier that is not above 0 does not speed up (both
// with a warning).

#include "interaction/core/TweenAnim.h"
#include "platform/tween/Tween.h"

/// An endless spin with an optional speed-up.
class TA_Rotate : public TweenAnim {
  public:
    /// With _playAwake: Rotate(false).
    void OnFirstFrame() override;
    /// Kills all six tweens.
    void OnDestroyed() override { KillAllTweens(); }
    /// Rotate(true).
    void PlayTween() override { Rotate(true); }
    /// Kills all six tweens.
    void StopTween() override { KillAllTweens(); }
    /// Spins every enabled axis (faster for a while when speedUp).
    void Rotate(bool speedUp);
    /// Spins about X.
    void RotateX(bool speedUp) { Spin(0, speedUp); }
    /// Spins about Y.
    void RotateY(bool speedUp) { Spin(1, speedUp); }
    /// Spins about Z.
    void RotateZ(bool speedUp) { Spin(2, speedUp); }
    /// Kills the spin tweens and the pending returns to normal speed.
    void KillAllTweens();
    /// How many of the six tweens run.
    int ActiveTweens() const;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_playAwake", _playAwake);
        v("_duration", _duration);
        v("_speedMultiplier", _speedMultiplier);
        v("_durationSpeedUp", _durationSpeedUp);
        v("_routateX", _routateX);
        v("_routateY", _routateY);
        v("_routateZ", _routateZ);
    }

  private:
    /// The spin of one axis (0 X, 1 Y, 2 Z).
    void Spin(int axis, bool speedUp);

    bool _playAwake = true;
    float _duration = 0;
    float _speedMultiplier = 0;
    int _durationSpeedUp = 0;
    bool _routateX = false;
    bool _routateY = false;
    bool _routateZ = true;
    engine::TweenHandle _tweenX, _tweenY, _tweenZ;
    engine::TweenHandle _delayedCallX, _delayedCallY, _delayedCallZ;
    engine::Vector3 base_{0, 0, 0};
    engine::Vector3 angles_{0, 0, 0};
};
