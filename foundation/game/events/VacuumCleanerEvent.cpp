/*
 * Publishes the cleaning target; the shared record keeps the handle until the next call replaces
 * it.
 */
#include "foundation/game/events/VacuumCleanerEvent.h"

#include "platform/events/EventBus.h"

VacuumCleanerEvent VacuumCleanerEvent::e;

void VacuumCleanerEvent::SetTarget(engine::Ref<engine::Transform> target) {
    e.target = std::move(target);
    engine::EventBus<VacuumCleanerEvent>::Raise(VacuumCleanerEvent(e));
}
