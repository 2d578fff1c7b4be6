#pragma once
// DailyQuestEvent: tells the daily-quest widgets that quest progress changed. A raiser writes its
// fields into the shared record `e` (the other fields keep their earlier values) and publishes a
// copy of it on the event bus.

#include <string>

/// The kinds of daily-quest events.
enum class DailyQuestEventType : int { StartPlayBuilding = 0, UpdateUI = 1 };

/// The daily-quest event record.
struct DailyQuestEvent {
    DailyQuestEventType EventType = DailyQuestEventType::StartPlayBuilding;
    std::string mapName;

    DailyQuestEvent() = default;
    /// A record with all its fields.
    DailyQuestEvent(DailyQuestEventType eventType, std::string mapName);

    /// The shared record the raisers write into.
    static DailyQuestEvent e;

    /// Raises StartPlayBuilding with the building's map name.
    static void StartPlayBuilding(const std::string& mapName);
    /// Raises UpdateUI (mapName unchanged).
    static void UpdateUI();
};
