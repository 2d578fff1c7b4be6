#pragma once
// The small tween actions of an object:
//   TA_DelayCall         play invokes _event after _delay seconds (unscaled); stop leaves a
//                        pending call to fire
//   TA_MoveTo            play moves the local position to _target's position over _duration
//   TA_SquashAndStretch  play squashes to _scaleValue and back over 2 x _time (out-quad); a play
//                        during a squash restarts it from scale 1
// None of them stops anything on StopTween.

#include "interaction/core/ObjectTransform.h"
#include "interaction/core/TweenAnim.h"
#include "platform/data/Data.h"
#include "platform/tween/Tween.h"

/// Invokes a designer event after a delay.
class TA_DelayCall : public TweenAnim {
  public:
    /// Invokes _event after _delay real seconds.
    void PlayTween() override;
    /// Nothing (a pending call still fires).
    void StopTween() override {}

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_delay", _delay);
        v("_event", _event);
    }

  private:
    float _delay = 0;
    engine::Event<> _event;
};

/// Moves the local position to a stored pose's position.
class TA_MoveTo : public TweenAnim {
  public:
    /// Tweens the local position to _target's position over _duration.
    void PlayTween() override;
    /// Nothing.
    void StopTween() override {}
    /// Stores the current local position into _target (editor wiring; the specified name clashes
    /// with the component's own transform accessor).
    void StoreCurrentPosition() { _target._position = GetTransform().LocalPosition(); }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_target", _target);
        v("_duration", _duration);
    }

  private:
    ObjectTransform _target;
    float _duration = 0;
};

/// A squash and stretch of the local scale.
class TA_SquashAndStretch : public TweenAnim {
  public:
    /// Squashes once (restarting from scale 1 while a squash runs).
    void PlayTween() override;
    /// Nothing.
    void StopTween() override {}

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_time", _time);
        v("_scaleValue", _scaleValue);
    }

  private:
    float _time = 0.1f;
    engine::Vector3 _scaleValue{0.8f, 1.2f, 1};
    engine::TweenHandle _tween;
};
