#pragma once
// ToggleColiderEvent: on a holder object that also carries InteractiveObjects. While an item is
// dragged, the item's reactions ask the holders it may be put on (the ids in its parent list) to
// turn their colliders off or on, through DragInteractiveObjectEvent.

#include <vector>

#include "foundation/game/events/DragInteractiveObjectEvent.h"
#include "interaction/core/InteractiveObjects.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"
#include "platform/physics/Physics.h"

/// Turns its object's colliders on or off when a dragged item that lists this object asks.
class ToggleColiderEvent : public engine::Component {
  public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Handles one published record.
    void OnBusEvent(const DragInteractiveObjectEvent& record);
    /// Enables or disables every collider of the list.
    void ToggleCollider(bool enable);

    template <class V>
    void VisitFields(V& v) {
        v("_interactiveObjects", _interactiveObjects);
    }

  private:
    engine::Ref<InteractiveObjects> _interactiveObjects;
    std::vector<engine::Ref<engine::Collider>> colliders;  // filled at the first frame
    engine::SubscriptionToken busToken_;
};
