#pragma once
// PlayTweenAnim and StopTweenAnim: the composite tween actions.
//   PlayTweenAnim.PlayTween plays every listed tween, plays the reactions of one list and stops
//   those of the other, in list order, then plays the object's sound (and a second clip when one
//   is set). Tied to a holder (_getChildFromParent), it does nothing at all while the holder's
//   pile or hand-out has nothing to give.
//   StopTweenAnim.PlayTween runs PlayStopTween _delay game seconds later: every listed tween
//   stops, the reactions are played and stopped as above, and the object's sound gives way to
//   _audioClip.
// Missing entries and a missing ObjectAudio are skipped; each entry is guarded, so a failing one
// does not keep the next from running.

#include <vector>

#include "foundation/game/QuickAudio.h"
#include "interaction/core/ObjectAudio.h"
#include "interaction/core/OrtherAction.h"
#include "interaction/core/TweenAnim.h"
#include "interaction/orther/O_GetChildFromParent.h"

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
        v("_getChildFromParent", _getChildFromParent);
        v("_audio", _audio);
        v("_subClip", _subClip);
        v("_objectAudio", _objectAudio);
    }

  private:
    /// The tied holder has nothing to give.
    bool HolderEmpty();

    std::vector<engine::Ref<TweenAnim>> _tweenAnims;
    std::vector<engine::Ref<OrtherAction>> _ortherActionsOnPlay;
    std::vector<engine::Ref<OrtherAction>> _ortherActionsOnStop;
    engine::Ref<O_GetChildFromParent> _getChildFromParent;
    bool _audio = false;
    AudioClipType _subClip = AudioClipType::None;
    engine::Ref<ObjectAudio> _objectAudio;
};

/// Stops a list of tweens a moment later.
class StopTweenAnim : public TweenAnim {
  public:
    /// PlayStopTween after _delay game seconds.
    void PlayTween() override { CallLater(&StopTweenAnim::PlayStopTween, _delay); }
    /// Nothing.
    void StopTween() override {}
    /// Stops the tweens, runs the reaction lists, swaps the sound.
    void PlayStopTween();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_delay", _delay);
        v("_tweenAnims", _tweenAnims);
        v("_ortherActionsOnPlay", _ortherActionsOnPlay);
        v("_ortherActionsOnStop", _ortherActionsOnStop);
        v("_audio", _audio);
        v("_audioClip", _audioClip);
        v("_objectAudio", _objectAudio);
    }
    /// Methods called by name.
    template <class V>
    void VisitMethods(V& v) {
        v("PlayStopTween", &StopTweenAnim::PlayStopTween);
    }

  private:
    float _delay = 0.1f;
    std::vector<engine::Ref<TweenAnim>> _tweenAnims;
    std::vector<engine::Ref<OrtherAction>> _ortherActionsOnPlay;
    std::vector<engine::Ref<OrtherAction>> _ortherActionsOnStop;
    bool _audio = false;
    AudioClipType _audioClip = AudioClipType::None;
    engine::Ref<ObjectAudio> _objectAudio;
};
