#pragma once
// TA_Shake: shakes the object's local position around where it is. The endless form restarts
// every _shakeDuration seconds until stopped (a second play stops it); the finite form repeats
// the same shake round(_totalDuration / _shakeDuration) times (a half goes to the even count) and
// a second play restarts it. Every end puts the local position back at _oldTransform. A finite
// shake needs a _shakeDuration above 0: otherwise it warns, naming object and field, and only
// returns to _oldTransform.

#include "interaction/core/TweenAnim.h"
#include "platform/tween/Tween.h"

/// The shake of an object's local position.
class TA_Shake : public TweenAnim {
  public:
    /// Stops an endless shake that runs; otherwise starts a shake.
    void PlayTween() override;
    /// StopShake.
    void StopTween() override { StopShake(); }
    /// Starts the endless or the finite shake.
    void StartShake();
    /// Ends any shake at _oldTransform.
    void StopShake();
    /// How many times a finite shake repeats (its total over its length, to the nearest, a half
    /// to the even count); 0 when the length is not above 0.
    int FiniteLoops() const;
    /// True while a shake tween runs.
    bool IsRunning() const { return _tween.IsActive(); }
    /// True while the endless shake runs.
    bool isShaking() const { return _isShaking; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_shakeDuration", _shakeDuration);
        v("_strenght", _strenght);
        v("_vibrato", _vibrato);
        v("_randomness", _randomness);
        v("_oldTransform", _oldTransform);
        v("_isShakeInfinite", _isShakeInfinite);
        v("_totalDuration", _totalDuration);
    }

  private:
    /// One shake of _shakeDuration seconds.
    engine::TweenHandle Shake();

    float _shakeDuration = 0.1f;
    float _strenght = 0.001f;
    int _vibrato = 1;
    float _randomness = 90;
    engine::Vector3 _oldTransform{0, 0, 0};
    bool _isShakeInfinite = true;
    float _totalDuration = 2;
    engine::TweenHandle _tween;
    bool _isShaking = false;
};
