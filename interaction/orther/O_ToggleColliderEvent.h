#pragma once
// O_ToggleColliderEvent: while an item is dragged, the holders it may be put on take collisions.
// The first play after a stop gathers the item's receiving ids and raises the drag-collider event
// with EnableCollider; every stop raises it with DisableCollider.

#include "foundation/game/events/DragInteractiveObjectEvent.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"

/// Raises the drag-collider event for its item.
class O_ToggleColliderEvent : public OrtherAction {
  public:
    /// Once: EnableCollider for the item.
    void OnPlay() override;
    /// Every time: DisableCollider for the item.
    void OnStop() override;
    /// Sets _interactiveObjects to the object's own (editor wiring).
    void GetComponentClass() { _interactiveObjects = GetComponent<InteractiveObjects>(); }
    /// Registers with the object's drag dispatcher (play) and release dispatcher (stop) (editor
    /// wiring).
    void AddComponet();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_interactiveObjects", _interactiveObjects);
    }

  private:
    engine::Ref<InteractiveObjects> _interactiveObjects;
    bool _play = false;
};
