#pragma once
// BuildingTrackingEvent: tells the building play-time tracker which building scene is open. A
// raiser writes its fields into the shared record `e` (the other fields keep their earlier values)
// and publishes a copy on the event bus.

#include <string>

/// The kinds of building-tracking events.
enum class BuildingTrackingEventType : int { OpenBuilding = 0, ExitBuilding = 1 };

/// The building-tracking event record.
struct BuildingTrackingEvent {
    BuildingTrackingEventType EventType = BuildingTrackingEventType::OpenBuilding;
    std::string sceneName;

    BuildingTrackingEvent() = default;
    /// A record with all its fields.
    BuildingTrackingEvent(BuildingTrackingEventType eventType, std::string sceneName);

    /// The shared record the raisers write into.
    static BuildingTrackingEvent e;

    /// Raises OpenBuilding with the scene now open.
    static void OpenBuilding(const std::string& sceneName);
    /// Raises ExitBuilding (sceneName unchanged).
    static void ExitBuilding();
};
