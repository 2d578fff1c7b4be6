#pragma once
// O_ObjectAnimation: play fires the animator trigger "trigger" (with _useTrigger) or sets the bool
// "bool"; stop clears "bool". The drop-target highlighting that turns play into a stop arrives
// with drag motion. A missing animator skips the work.

#include "interaction/core/OrtherAction.h"
#include "platform/media/Media.h"

/// Plays an object's animation.
class O_ObjectAnimation : public OrtherAction {
  public:
    /// Fires "trigger" or sets "bool".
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
};
