#pragma once
// TA_UpdateTransform: a toggle between the rest pose A (_oldTransform) and the played pose B
// (_newTransform) on the enabled channels (local position, rotation, scale), tweened in parallel
// over _duration. With _clickPlay every play or stop toggles; without it play goes to B and stop
// back to A, each only once. With _returnOldTransform a visit to B goes back to A by itself after
// _returnDelay seconds (unscaled): _callBackBeforReturn fires as the way back starts,
// _callBackAfterReturn when it ends. Sounds go through the object's ObjectAudio when _audio is
// set (a missing one keeps it silent).

#include "foundation/game/QuickAudio.h"
#include "interaction/core/ObjectAudio.h"
#include "interaction/core/ObjectTransform.h"
#include "interaction/core/TweenAnim.h"
#include "platform/data/Data.h"
#include "platform/tween/Tween.h"

/// A tweened toggle between two poses.
class TA_UpdateTransform : public TweenAnim {
  public:
    /// UpdateTransform(true).
    void PlayTween() override { UpdateTransform(true); }
    /// UpdateTransform(false).
    void StopTween() override { UpdateTransform(false); }
    /// Goes to the other pose (see the file comment for the direction).
    void UpdateTransform(bool play);
    /// Sets the playing flag and snaps to B (isPlay) or A, dropping a running tween and return.
    void SetIsPlayTween(bool isPlay);
    /// Stores the current local position and angles into A (editor wiring).
    void SetOldTrans();
    /// Stores the current local position and angles into B (editor wiring).
    void SetNewTrans();
    /// At B (or on the way there).
    bool isPlaying() const { return _isPlaying; }
    /// True while a pose tween runs.
    bool IsTweening() const { return _tween.IsActive(); }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_clickPlay", _clickPlay);
        v("_updatePosition", _updatePosition);
        v("_updateRotation", _updateRotation);
        v("_updateScale", _updateScale);
        v("_returnOldTransform", _returnOldTransform);
        v("_oldTransform", _oldTransform);
        v("_newTransform", _newTransform);
        v("_duration", _duration);
        v("_returnDelay", _returnDelay);
        v("_callBackBeforReturn", _callBackBeforReturn);
        v("_callBackAfterReturn", _callBackAfterReturn);
        v("_audio", _audio);
        v("_soundStack", _soundStack);
        v("_multiSoundType", _multiSoundType);
        v("_oldTransSound", _oldTransSound);
        v("_newTransSound", _newTransSound);
        v("_objectAudio", _objectAudio);
    }

  private:
    /// Snaps the enabled channels to pose.
    void Snap(const ObjectTransform& pose);
    /// The object's ObjectAudio when sounds are on, or null.
    ObjectAudio* Audio();
    /// The end of a tween: the automatic return, or the end of the way back.
    void Completed();

    bool _clickPlay = true;
    bool _updatePosition = false;
    bool _updateRotation = false;
    bool _updateScale = false;
    bool _returnOldTransform = false;
    ObjectTransform _oldTransform;
    ObjectTransform _newTransform;
    float _duration = 0.25f;
    float _returnDelay = 0.25f;
    engine::Event<> _callBackBeforReturn;
    engine::Event<> _callBackAfterReturn;
    bool _audio = false;
    bool _soundStack = true;
    bool _multiSoundType = false;
    AudioClipType _oldTransSound = AudioClipType::None;
    AudioClipType _newTransSound = AudioClipType::None;
    engine::Ref<ObjectAudio> _objectAudio;
    bool _isPlaying = false;
    bool _return = false;
    engine::TweenHandle _tween;
    engine::TweenHandle _delayTween;
};
