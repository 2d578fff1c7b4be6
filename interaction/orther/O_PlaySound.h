#pragma once
// O_PlaySound: plays the object's own sound (its ObjectAudio, looked up on first use) once per
// play, with the ObjectAudio's loop and random flags, and stops it on stop. An object without an
// ObjectAudio, or with the clip None, stays silent.

#include "interaction/core/ObjectAudio.h"
#include "interaction/core/OrtherAction.h"

/// Plays the object's sound while carried.
class O_PlaySound : public OrtherAction {
  public:
    /// Plays the sound unless it plays already.
    void OnPlay() override;
    /// Stops the sound if it plays.
    void OnStop() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectAudio", _objectAudio);
    }

  private:
    ObjectAudio* Audio();

    bool _playing = false;
    engine::Ref<ObjectAudio> _objectAudio;
};
