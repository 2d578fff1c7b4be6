#pragma once
// O_DisableChildCollider: while a holder is carried, the items seated in its slots have their
// colliders off (play, once) and back with their recorded trigger flags (stop, once); the
// holder's own collider switch, when set, follows. Each child's O_ToggleCollider is looked up
// once and kept; a child without one is skipped.

#include <map>
#include <vector>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"
#include "interaction/orther/O_ToggleCollider.h"
#include "interaction/receivers/Targeted_Parent.h"

/// Turns the colliders of a holder's seated items off while it is carried.
class O_DisableChildCollider : public OrtherAction {
  public:
    /// Colliders of the seated items off, then the holder's own switch.
    void OnPlay() override;
    /// Colliders of the seated items back, then the holder's own switch.
    void OnStop() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_parents", _parents);
        v("_toggleCollider", _toggleCollider);
    }

  private:
    /// The collider switch of child (cached), or null.
    O_ToggleCollider* SwitchOf(const engine::Ref<InteractiveObjects>& child);

    std::vector<engine::Ref<Targeted_Parent>> _parents;
    engine::Ref<O_ToggleCollider> _toggleCollider;
    std::map<engine::Ref<InteractiveObjects>, engine::Ref<O_ToggleCollider>> _toggleColliders;
    bool _disable = false;
};
