#pragma once
// Drop_TriggerEvent: released on a listed, unlocked target, the item turns into a copy of
// _objectChange (with a copy of the particle effect, gone 5 s later) and is destroyed. The copy
// goes into the target's seat when the target answers one (at the seat's point: local pose zero,
// scale one), and the slot records the copy as its child (nothing when the copy is not
// interactive); without a seat it stays where the item was, under the map root.

#include <vector>

#include "interaction/core/InteractiveActionDrop.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

/// Turns a released item into another object on the target.
class Drop_TriggerEvent : public InteractiveActionDrop {
  public:
    /// Replaces the item on a listed, unlocked target.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
        v("_objectChange", _objectChange);
        v("_particleSystem", _particleSystem);
    }

  private:
    std::vector<int> _objectIDs;
    engine::Ref<engine::SceneObject> _objectChange;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};
