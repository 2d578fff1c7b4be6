/*
 * Moves an object between two saved poses and can bring it back by itself. UpdateTransform picks
 * the direction from _isPlaying, snaps to the start pose and runs one sequence, whose end calls
 * Completed. Completed then schedules the way back or reports that it has ended.
 */
#include "interaction/tween/TA_UpdateTransform.h"

ObjectAudio* TA_UpdateTransform::Audio() {
    if (!_audio)
        return nullptr;
    return ObjectAudio::Of(*this, _objectAudio);
}

void TA_UpdateTransform::Snap(const ObjectTransform& pose) {
    engine::Transform& t = GetTransform();
    if (_updatePosition)
        t.SetLocalPosition(pose._position);
    if (_updateRotation)
        t.SetLocalEulerAngles(pose._rotation);
    if (_updateScale)
        t.SetLocalScale(pose._scale);
}

void TA_UpdateTransform::UpdateTransform(bool play) {
    bool toB = false;
    // In click mode the play argument is ignored and the flag alone decides: from false it becomes
    // true and the object goes to _newTransform.
    if (_clickPlay) {
        toB = !_isPlaying;
        _isPlaying = toB;
        if (ObjectAudio* audio = Audio())
            audio->SubPlay(toB ? _newTransSound : _oldTransSound, false, false);
    } else {
        if (play == _isPlaying)
            return;
        toB = play;
        _isPlaying = play;
    }
    if (_tween.IsActive())
        _tween.Kill();
    const ObjectTransform& from = toB ? _oldTransform : _newTransform;
    const ObjectTransform& to = toB ? _newTransform : _oldTransform;
    // A change of direction in mid-move jumps to the start pose, so each move covers the full way
    // in _duration.
    Snap(from);
    engine::Transform& t = GetTransform();
    auto sequence = engine::Tween::Sequence(*this);
    // Inserting each channel at 0 makes them run side by side.
    if (_updatePosition)
        sequence.Insert(0, engine::Tween::LocalMove(*this, t, to._position, _duration));
    if (_updateRotation)
        sequence.Insert(0, engine::Tween::LocalRotate(*this, t, to._rotation, _duration));
    if (_updateScale)
        sequence.Insert(0, engine::Tween::Scale(*this, t, to._scale, _duration));
    sequence.OnComplete([this] { Completed(); });
    _tween = sequence;
    if (ObjectAudio* audio = Audio(); audio && !_multiSoundType)
        audio->PlayStacked(_soundStack);
}

void TA_UpdateTransform::Completed() {
    if (_isPlaying && _returnOldTransform) {
        _delayTween = engine::Tween::DelayedCall(*this, _returnDelay, [this] {
            // _return marks this move as the automatic one, so its end, with _isPlaying now false,
            // fires _callBackAfterReturn.
            _return = true;
            UpdateTransform(false);
            _callBackBeforReturn.Invoke();
        });
    }
    if (_returnOldTransform && _return) {
        _callBackAfterReturn.Invoke();
        _return = false;
    }
}

void TA_UpdateTransform::SetIsPlayTween(bool isPlay) {
    _isPlaying = isPlay;
    _tween.Kill();
    _tween = {};
    _delayTween.Kill();
    _delayTween = {};
    Snap(isPlay ? _newTransform : _oldTransform);
}

// Scale is not captured, so _oldTransform keeps the scale it had.
void TA_UpdateTransform::SetOldTrans() {
    _oldTransform._position = GetTransform().LocalPosition();
    _oldTransform._rotation = GetTransform().LocalEulerAngles();
}

void TA_UpdateTransform::SetNewTrans() {
    _newTransform._position = GetTransform().LocalPosition();
    _newTransform._rotation = GetTransform().LocalEulerAngles();
}
