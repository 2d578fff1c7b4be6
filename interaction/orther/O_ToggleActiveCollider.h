#pragma once
// O_ToggleActiveCollider: play flips the enabled flag of every collider of its list; stop does
// nothing. Editor wiring (GetCollider) fills the list with the object's disabled colliders.

#include <vector>

#include "interaction/core/OrtherAction.h"
#include "platform/physics/Physics.h"

/// Flips a list of colliders.
class O_ToggleActiveCollider : public OrtherAction {
  public:
    /// Flips every collider of the list.
    void OnPlay() override {
        for (const auto& ref : colliders)
            if (engine::Collider* c = ref.Get())
                c->SetEnabled(!c->Enabled());
    }
    /// Nothing.
    void OnStop() override {}
    /// Refills the list with the object's colliders that are disabled now (editor wiring).
    void GetCollider() {
        colliders.clear();
        for (const auto& c : GetComponents<engine::Collider>())
            if (c && !c->Enabled())
                colliders.push_back(c);
    }

    /// The colliders flipped by play.
    std::vector<engine::Ref<engine::Collider>> colliders;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("colliders", colliders);
    }
};
