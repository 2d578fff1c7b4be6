#pragma once
// PlayTweenAnim: a composite tween action. PlayTween plays every listed tween, plays the
// reactions of one list and stops those of the other, in list order, then plays the object's
// sound (and a second clip when one is set). Missing entries are skipped.

#include <vector>

#include "foundation/game/QuickAudio.h"
#include "interaction/core/ObjectAudio.h"
#include "interaction/core/OrtherAction.h"
#include "interaction/core/TweenAnim.h"

/// Plays a list of tweens and reactions with a sound.
class PlayTweenAnim : public TweenAnim {
  public:
    /// The composite play.
    void PlayTween() override;
    /// Nothing.
    void StopTween() override {}

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_tweenAnims", _tweenAnims);
        v("_ortherActionsOnPlay", _ortherActionsOnPlay);
        v("_ortherActionsOnStop", _ortherActionsOnStop);
        v("_audio", _audio);
        v("_subClip", _subClip);
    }

  private:
    std::vector<engine::Ref<TweenAnim>> _tweenAnims;
    std::vector<engine::Ref<OrtherAction>> _ortherActionsOnPlay;
    std::vector<engine::Ref<OrtherAction>> _ortherActionsOnStop;
    bool _audio = false;
    AudioClipType _subClip = AudioClipType::None;
    engine::Ref<ObjectAudio> _objectAudio;
};
