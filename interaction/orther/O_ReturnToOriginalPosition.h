#pragma once
// O_ReturnToOriginalPosition: reaction that sends a released object back to its home slot
// (_originalParent) through the object's O_SetParent, with its listed colliders off for the
// duration of the move ("DisbleCollider" switches them on again and makes the body kinematic).
// Without a home it places the object normally. A release over a character's hand cannot send
// it home: that is logged and the object is placed (or falls) normally instead, so it never
// stays hanging where it was let go.

#include <vector>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"
#include "interaction/orther/O_SetParent.h"
#include "interaction/orther/O_StopParticle.h"
#include "platform/physics/Physics.h"

/// Sends a released object back to its home slot.
class O_ReturnToOriginalPosition : public OrtherAction {
  public:
    /// The return of a released object (logged).
    void OnPlay() override;
    /// The return when a hand lets the object go (no logs, no hand check).
    void OnStop() override;
    /// The timed end of the collider pause: colliders on, body kinematic.
    void DisbleCollider();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_originalParent", _originalParent);
        v("_toggleColl", _toggleColl);
        v("_stopParticle", _stopParticle);
        v("_setParent", _setParent);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("DisbleCollider", &O_ReturnToOriginalPosition::DisbleCollider);
    }

  private:
    /// Seats the object on its home slot, then pauses the colliders.
    void ReturnHome(O_SetParent& setParent, InteractiveObjects& home);
    /// Colliders off until the move into the slot is over.
    void ColliderPause(O_SetParent& setParent);

    engine::Ref<InteractiveObjects> _originalParent;
    std::vector<engine::Ref<engine::Collider>> _toggleColl;
    engine::Ref<O_StopParticle> _stopParticle;
    engine::Ref<O_SetParent> _setParent;
};
