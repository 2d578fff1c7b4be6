#pragma once
// O_PlayTween: plays every tween of its list, in order, once per play, and stops them once per
// stop. Unset entries are skipped.

#include <vector>

#include "interaction/core/OrtherAction.h"
#include "interaction/core/TweenAnim.h"

/// Plays a list of tweens while carried.
class O_PlayTween : public OrtherAction {
  public:
    /// Plays every tween unless already playing.
    void OnPlay() override;
    /// Stops every tween unless already stopped.
    void OnStop() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("tweens", tweens);
    }

    /// The tweens, in play order.
    std::vector<engine::Ref<TweenAnim>> tweens;
    /// Played and not yet stopped.
    bool isPlaying = false;
};
