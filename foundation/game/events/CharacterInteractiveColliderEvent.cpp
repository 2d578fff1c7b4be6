/*
 * Publishes the on and off commands for character colliders. Both raisers set the kind before
 * copying the shared record, because the bus receives the copy and would otherwise deliver the
 * previous command.
 */
#include "foundation/game/events/CharacterInteractiveColliderEvent.h"

#include "platform/events/EventBus.h"

CharacterInteractiveColliderEvent CharacterInteractiveColliderEvent::e;

void CharacterInteractiveColliderEvent::EnableColllider() {
    e.EventType = CharacterInteractiveColliderEventType::Enable;
    engine::EventBus<CharacterInteractiveColliderEvent>::Raise(
        CharacterInteractiveColliderEvent(e));
}

void CharacterInteractiveColliderEvent::DisableColllider() {
    e.EventType = CharacterInteractiveColliderEventType::Disable;
    engine::EventBus<CharacterInteractiveColliderEvent>::Raise(
        CharacterInteractiveColliderEvent(e));
}
