/*
 * Publishes building open and exit events from one shared record, filled in before it is copied to
 * the bus.
 */
#include "foundation/game/events/BuildingTrackingEvent.h"

#include <utility>

#include "platform/events/EventBus.h"

BuildingTrackingEvent BuildingTrackingEvent::e;

// Inside the initializer, sceneName names the parameter, so the argument is moved into the member.
BuildingTrackingEvent::BuildingTrackingEvent(BuildingTrackingEventType eventType,
                                             std::string sceneName)
    : EventType(eventType), sceneName(std::move(sceneName)) {}

void BuildingTrackingEvent::OpenBuilding(const std::string& sceneName) {
    e.EventType = BuildingTrackingEventType::OpenBuilding;
    e.sceneName = sceneName;
    engine::EventBus<BuildingTrackingEvent>::Raise(BuildingTrackingEvent(e));
}

void BuildingTrackingEvent::ExitBuilding() {
    e.EventType = BuildingTrackingEventType::ExitBuilding;
    // The copy still carries the scene of the last OpenBuilding, so subscribers must go by
    // EventType.
    engine::EventBus<BuildingTrackingEvent>::Raise(BuildingTrackingEvent(e));
}
