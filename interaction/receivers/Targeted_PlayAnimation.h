#pragma once
// Targeted_PlayAnimation: plays an object's animation on PlayAnimation (the trigger "trigger", or
// the bool "bool") and stops it on StopAnimation. With _alwayCheckStop a bool animation stops by
// itself: a check, restarted at each PlayAnimation, waits a frame and then until none of the
// _parents slots holds a child. The check is a routine of this object: it ends when the object
// goes inactive or is destroyed. Without an animator nothing happens.

#include <vector>

#include "interaction/core/InteractiveActionTargeted.h"
#include "interaction/receivers/Targeted_Parent.h"
#include "platform/media/Media.h"

/// Plays an animation for the object under a held item.
class Targeted_PlayAnimation : public InteractiveActionTargeted {
  public:
    /// With _playAwake, plays at once.
    void OnFirstFrame() override;
    /// Handles PlayAnimation and StopAnimation.
    void OnEvent(TargetedEventType type) override;
    /// None.
    ::TargetedValue GetValue(TargetedEventType) override { return {}; }
    /// Answers nothing.
    bool CanGetValue(TargetedEventType) override { return false; }
    /// Stops at once when no slot of _parents holds a child.
    void CheckStopAnim();
    /// True while the stop check runs.
    bool checking() const { return _icheck.IsRunning(); }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_anim", _anim);
        v("_triggerAnim", _triggerAnim);
        v("_playAwake", _playAwake);
        v("_parents", _parents);
        v("_alwayCheckStop", _alwayCheckStop);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("CheckStopAnim", &Targeted_PlayAnimation::CheckStopAnim);
    }

  private:
    void PlayAnimation();
    void StopAnimation();
    /// True when some slot of _parents holds a child.
    bool AnyChild() const;
    /// The stop check.
    engine::Routine StopCheck();

    engine::Ref<engine::Animator> _anim;
    bool _triggerAnim = false;
    bool _playAwake = false;
    std::vector<engine::Ref<Targeted_Parent>> _parents;
    bool _alwayCheckStop = false;
    engine::RoutineHandle _icheck;
};
