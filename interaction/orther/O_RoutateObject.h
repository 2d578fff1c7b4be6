#pragma once
// O_RoutateObject: the spin of a held object over a valid drop target. Play returns the object to
// its rest pose and spins it endlessly about the first enabled local axis (X, then Y, then Z),
// one turn per _duration seconds, linear; with no axis enabled nothing spins. Stop ends the spin
// where it is. _objectRotate is optional.

#include "interaction/core/OrtherAction.h"
#include "interaction/tween/ObjectRotate.h"
#include "platform/tween/Tween.h"

/// The endless spin of a held object.
class O_RoutateObject : public OrtherAction {
  public:
    /// Logs "OnPlay", returns the pose, spins about the first enabled axis.
    void OnPlay() override;
    /// Logs "OnStop" and ends the spin.
    void OnStop() override;
    /// Asks the object's ObjectRotate to return to its rest (or carried) pose.
    void StopRotate();
    /// Stops, then adds (x, y, z) degrees about the local axes every _duration seconds, endless.
    void RoutateObject(float x, float y, float z);
    /// True while the spin runs.
    bool IsSpinning() const { return _tween.IsActive(); }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_duration", _duration);
        v("_rotateOnX", _rotateOnX);
        v("_rotateOnY", _rotateOnY);
        v("_rotateOnZ", _rotateOnZ);
        v("_objectRotate", _objectRotate);
    }

  private:
    float _duration = 1;
    bool _rotateOnX = false;
    bool _rotateOnY = true;
    bool _rotateOnZ = false;
    engine::Ref<ObjectRotate> _objectRotate;
    engine::TweenHandle _tween;
};
