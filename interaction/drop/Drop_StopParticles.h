#pragma once
// Drop_StopParticles: the release action (also run by drag steps) that stops an object's particle
// system, clears it when _isClear is set, and stops the object's own sound when _audio is set.
// The release stops it only while it plays; without particles it warns
// "particles is not assigned in " followed by the object's name.

#include "interaction/core/InteractiveActionDrop.h"
#include "interaction/core/ObjectAudio.h"
#include "platform/media/Media.h"

/// Stops an object's particles (and sound).
class Drop_StopParticles : public InteractiveActionDrop {
  public:
    /// Release: StopParticles while they play.
    void OnEvent() override;
    /// Stops (and clears) the particles and stops the sound.
    void StopParticles();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("particles", particles);
        v("_isClear", _isClear);
        v("_audio", _audio);
        v("_objectAudio", _objectAudio);
    }

  private:
    engine::Ref<engine::ParticleSystem> particles;
    bool _isClear = false;
    bool _audio = false;
    engine::Ref<ObjectAudio> _objectAudio;
};
