#pragma once
// O_StopParticle: play stops the particle system while it plays; stop plays it again when a
// listed, unlocked target lies under the held item and it is not playing.

#include <vector>

#include "interaction/core/OrtherAction.h"
#include "platform/media/Media.h"

/// Stops (and restarts over a listed target) a particle system.
class O_StopParticle : public OrtherAction {
  public:
    /// Stops the particles if they play.
    void OnPlay() override;
    /// Plays them over a listed target when they are not playing.
    void OnStop() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
        v("_particleSystem", _particleSystem);
    }

  private:
    std::vector<int> _objectIDs;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};
