#pragma once
// Click_PlayAnimationClip: a tap sets the animator trigger "trigger" (with the object's sound) or
// flips the animator bool "bool". Without _isCanUseAnimationWhenPlay, taps are ignored until the
// animation started by the accepted tap has had its state's length: a routine waits one frame,
// reads the length of the current state on layer 0 and waits that long (game time). Routines stop
// when the object is deactivated, so becoming active again re-arms the action.

#include "interaction/core/InteractiveActionClick.h"
#include "interaction/core/ObjectAudio.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

/// Plays an animator parameter at each tap.
class Click_PlayAnimationClip : public InteractiveActionClick {
  public:
    /// Plays, unless a running animation blocks taps.
    void OnEvent() override;
    /// A tap is taken now (no blocking animation, or taps may interrupt).
    bool canUseAnimation() const { return _canUseAniamtion; }
    /// Re-arms: a wait stopped by deactivation never finishes.
    void OnActivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("anim", anim);
        v("_isTriggerAnim", _isTriggerAnim);
        v("_audio", _audio);
        v("_soundStack", _soundStack);
        v("_isCanUseAnimationWhenPlay", _isCanUseAnimationWhenPlay);
        v("_canUseAniamtion", _canUseAniamtion);
    }

  private:
    engine::Routine WaitAnimation();

    engine::Ref<engine::Animator> anim;
    bool _isTriggerAnim = false;
    bool _animBool = false;
    bool _audio = false;
    bool _soundStack = true;
    bool _isCanUseAnimationWhenPlay = true;
    bool _canUseAniamtion = true;
    engine::Ref<ObjectAudio> _objectAudio;
    /// Waits started and not finished; routines stopped by deactivation leave it above zero.
    int waits_ = 0;
};
