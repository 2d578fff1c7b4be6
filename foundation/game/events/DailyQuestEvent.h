#pragma once
// DailyQuestEvent: tells the daily-quest widgets that quest progress changed. A raiser writes its
// fields into the shared record `e` (the other fields keep their earlier values) and publishes a
// copy of it on the event bus.

#include <string>

#include "platform/core/Core.h"

/// The kinds of daily-quest events.
enum class DailyQuestEventType : int { StartPlayBuilding = 0, UpdateUI = 1 };

/// The names of DailyQuestEventType values, as data files and texts spell them.
inline constexpr engine::EnumName<DailyQuestEventType> kDailyQuestEventTypeNames[] = {
    {"StartPlayBuilding", DailyQuestEventType::StartPlayBuilding},
    {"UpdateUI", DailyQuestEventType::UpdateUI},
};
/// The name table of DailyQuestEventType.
constexpr std::span<const engine::EnumName<DailyQuestEventType>> EnumNames(DailyQuestEventType) {
    return kDailyQuestEventTypeNames;
}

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
