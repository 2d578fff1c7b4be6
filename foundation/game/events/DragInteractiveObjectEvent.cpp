/*
 * Publishes a collider request for one dragged object.
 */
#include "foundation/game/events/DragInteractiveObjectEvent.h"

#include <utility>

#include "platform/events/EventBus.h"

DragInteractiveObjectEvent DragInteractiveObjectEvent::e;

void DragInteractiveObjectEvent::StartDragTriggerEvent(
    engine::Ref<InteractiveObjects> interactiveObjects, DragInteractiveObjectEventType eventType) {
    e.eventType = eventType;
    // The record keeps this handle after the raise, until the next call replaces it.
    e.interactiveObjects = std::move(interactiveObjects);
    engine::EventBus<DragInteractiveObjectEvent>::Raise(DragInteractiveObjectEvent(e));
}
