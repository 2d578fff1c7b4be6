#pragma once
// O_ObjectAnimation: play fires the animator trigger "trigger" (with _useTrigger) or sets the bool
// "bool"; stop clears "bool". While the object's Drag_ShowPoint (looked up at the first frame)
// shows its drop-target marker, play clears "bool" instead and stops the object's particles
// through its Drop_StopParticles. A missing animator skips the animation.

#include "interaction/core/OrtherAction.h"
#include "platform/media/Media.h"

class Drag_ShowPoint;

/// Plays an object's animation.
class O_ObjectAnimation : public OrtherAction {
  public:
    /// Looks up the sibling Drag_ShowPoint.
    void OnFirstFrame() override;
    /// Fires "trigger" or sets "bool"; over a shown marker clears "bool".
    void OnPlay() override;
    /// Clears "bool".
    void OnStop() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_useTrigger", _useTrigger);
        v("_anim", _anim);
    }

  private:
    bool _useTrigger = false;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<Drag_ShowPoint> _dragShowPoint;
};
