#pragma once
// O_ToggleParticles: play stops every particle system of its list that plays and plays every
// other one; stop does nothing.

#include <vector>

#include "interaction/core/OrtherAction.h"
#include "platform/media/Media.h"

/// Flips a list of particle systems between playing and stopped.
class O_ToggleParticles : public OrtherAction {
  public:
    /// Stops the playing systems, plays the others.
    void OnPlay() override {
        for (const auto& ref : _particleSystems)
            if (engine::ParticleSystem* p = ref.Get()) {
                if (p->IsPlaying())
                    p->Stop();
                else
                    p->Play();
            }
    }
    /// Nothing.
    void OnStop() override {}

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_particleSystems", _particleSystems);
    }

  private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
};
