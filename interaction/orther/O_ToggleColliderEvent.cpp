/*
 * Turns play and stop into drag-collider events for one item, with _play limiting EnableCollider
 * to one per stop.
 */
#include "interaction/orther/O_ToggleColliderEvent.h"

#include "interaction/drag/Drag_OrtherAction.h"
#include "interaction/drop/Drop_OrtherAction.h"

void O_ToggleColliderEvent::OnPlay() {
    if (_play)
        return;
    // The ids are gathered before the event goes out, so handlers that run during it can find them
    // ready.
    if (InteractiveObjects* item = _interactiveObjects.Get())
        item->GetParentObjectIDs();
    DragInteractiveObjectEvent::StartDragTriggerEvent(
        _interactiveObjects, DragInteractiveObjectEventType::EnableCollider);
    _play = true;
}

void O_ToggleColliderEvent::OnStop() {
    DragInteractiveObjectEvent::StartDragTriggerEvent(
        _interactiveObjects, DragInteractiveObjectEventType::DisableCollider);
    _play = false;
}

void O_ToggleColliderEvent::AddComponet() {
    const engine::Ref<OrtherAction> self(this);
    // The flag picks the call: true makes the drag dispatcher play this reaction, false makes the
    // release dispatcher stop it.
    if (auto drag = GetComponent<Drag_OrtherAction>())
        drag->AddOrtherAction(self, true);
    if (auto drop = GetComponent<Drop_OrtherAction>())
        drop->AddOrtherAction(self, false);
}
