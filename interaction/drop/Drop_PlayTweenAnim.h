#pragma once
// Drop_PlayTweenAnim: the release action that plays the tweens of a slot that has just taken the
// released object. Over a listed target (no lock test) that carries a Targeted_Parent holding
// this very object, it sends the target PlayTweenAnim (the slot plays its own tweens) and then
// plays its own tweens in order; over a slot that holds another object, or none, it plays nothing.
// The slot is seated by placement, so placement must come before this action in the release
// list. With _playTweenOnDrop off it only logs that the target was found.
//
// Every step is logged: "Drop_PlayTweenAnim OnEvent called", then the target, the play, the
// child and each tween, each followed by the object's name.

#include <vector>

#include "interaction/core/InteractiveActionDrop.h"
#include "interaction/core/TweenAnim.h"

/// Plays a slot's tweens once it holds the released object.
class Drop_PlayTweenAnim : public InteractiveActionDrop {
  public:
    /// The release (see the file comment).
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
        v("tweenAnims", tweenAnims);
        v("_playTweenOnDrop", _playTweenOnDrop);
    }

  private:
    std::vector<int> _objectIDs;
    std::vector<engine::Ref<TweenAnim>> tweenAnims;
    bool _playTweenOnDrop = true;
};
