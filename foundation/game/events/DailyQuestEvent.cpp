/*
 * Publishes daily-quest changes by stamping the shared record and raising a copy of it.
 */
#include "foundation/game/events/DailyQuestEvent.h"

#include <utility>

#include "platform/events/EventBus.h"

DailyQuestEvent DailyQuestEvent::e;

DailyQuestEvent::DailyQuestEvent(DailyQuestEventType eventType, std::string mapName)
    : EventType(eventType), mapName(std::move(mapName)) {}

void DailyQuestEvent::StartPlayBuilding(const std::string& mapName) {
    e.EventType = DailyQuestEventType::StartPlayBuilding;
    e.mapName = mapName;
    engine::EventBus<DailyQuestEvent>::Raise(DailyQuestEvent(e));
}

void DailyQuestEvent::UpdateUI() {
    // mapName is not cleared, so the copy still holds the name from the last StartPlayBuilding.
    e.EventType = DailyQuestEventType::UpdateUI;
    const DailyQuestEvent copy = e;
    engine::EventBus<DailyQuestEvent>::Raise(copy);
}
