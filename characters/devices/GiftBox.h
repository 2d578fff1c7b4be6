#pragma once
// GiftBox: a box that, opened by a tap (GiftBoxClick), lets a random gift fall out and vanishes.
// A box sitting in a slot does not open. The gift is a copy of one of _gifts, chosen uniformly,
// made under the map root at the box's position; it falls (its character-drop actions run) and,
// when it can be consumed, is never restored. The box's particles are made from their template
// under the map root on the first opening and play at the box each time.

#include <vector>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/orther/O_SetParent.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

/// The gift box.
class GiftBox : public engine::Component {
  public:
    /// Opens the box (see the file comment).
    void GiftBoxClick();

    /// The box's particles once made, or none.
    const engine::Ref<engine::ParticleSystem>& particleSystem() const { return _particleSystem; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_gifts", _gifts);
        v("_particleSystemTemplate", _particleSystemTemplate);
        v("setParent", setParent);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("GiftBoxClick", &GiftBox::GiftBoxClick);
    }

  private:
    /// Plays the particles at the box, making them on first use.
    void PlayParticles(engine::Transform* root);

    std::vector<engine::Ref<InteractiveObjects>> _gifts;
    engine::Ref<engine::ParticleSystem> _particleSystemTemplate;
    engine::Ref<O_SetParent> setParent;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};
