/*
 * Listens for drag events from creation on and switches this object's colliders when the dragged
 * item names it as a parent. The colliders are collected at the first frame, so a record that
 * arrives earlier switches nothing.
 */
#include "foundation/game/events/ToggleColiderEvent.h"

#include <algorithm>

#include "interaction/core/InteractiveObjects.h"

void ToggleColiderEvent::OnCreate() {
    busToken_ = engine::EventBus<DragInteractiveObjectEvent>::Subscribe(this);
}

void ToggleColiderEvent::OnFirstFrame() {
    colliders = GetSceneObject().GetComponents<engine::Collider>();
}

void ToggleColiderEvent::OnDestroyed() {
    busToken_ = {};
}

void ToggleColiderEvent::OnBusEvent(const DragInteractiveObjectEvent& record) {
    InteractiveObjects* item = record.interactiveObjects.Get();
    InteractiveObjects* self = _interactiveObjects.Get();
    if (!item || !self)
        return;
    const std::vector<int>& parents = item->_parentObjectIDs;
    // With parent ids 3 and 8, only holders whose objectID is 3 or 8 react.
    if (parents.empty() ||
        std::find(parents.begin(), parents.end(), self->objectID()) == parents.end())
        return;
    ToggleCollider(record.eventType == DragInteractiveObjectEventType::EnableCollider);
}

void ToggleColiderEvent::ToggleCollider(bool enable) {
    for (auto& c : colliders)
        if (c)
            c->SetEnabled(enable);
}
