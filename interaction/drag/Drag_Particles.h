#pragma once
// Drag_Particles: the drag action that keeps an object's particle system (and its own sound)
// playing while a listed target lies under it (first of the object, hand, head and mannequin
// targets), or on every step when _playAlways is set; it stops both once no listed target is
// under it. Without _particleSystem each step warns "particleSystem is not assigned in "
// followed by the object's name. The sound is the object's ObjectAudio, looked up on first use.

#include <vector>

#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/ObjectAudio.h"
#include "platform/media/Media.h"

/// Particles (and sound) while the held object is over a listed target.
class Drag_Particles : public InteractiveActionDrag {
  public:
    /// One drag step (see the file comment).
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_playAlways", _playAlways);
        v("_objectIDs", _objectIDs);
        v("_particleSystem", _particleSystem);
        v("_audio", _audio);
        v("_objectAudio", _objectAudio);
    }

  private:
    /// The object's sound when _audio is set (looked up once), or null.
    ObjectAudio* Audio();

    bool _playAlways = false;
    std::vector<int> _objectIDs;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _audio = false;
    engine::Ref<ObjectAudio> _objectAudio;
    bool _audioLooked = false;
};
