#pragma once
// DragInteractiveObjectEvent: a reaction asks the holders under a dragged object to turn their
// colliders on or off. The raiser writes its fields into the shared record `e` and publishes a
// copy on the event bus. The object is kept as a handle: once it is destroyed the field reads as
// none.

#include "platform/core/Core.h"

class InteractiveObjects;

/// The kinds of drag-collider events.
enum class DragInteractiveObjectEventType : int { EnableCollider = 0, DisableCollider = 1 };

/// The drag-collider event record (it has no all-fields constructor).
struct DragInteractiveObjectEvent {
    engine::Ref<InteractiveObjects> interactiveObjects;
    DragInteractiveObjectEventType eventType = DragInteractiveObjectEventType::EnableCollider;

    /// The shared record the raiser writes into.
    static DragInteractiveObjectEvent e;

    /// Raises eventType for the dragged object.
    static void StartDragTriggerEvent(engine::Ref<InteractiveObjects> interactiveObjects,
                                      DragInteractiveObjectEventType eventType);
};
