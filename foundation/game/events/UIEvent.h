#pragma once
// UIEvent: asks the character bar to show or hide. A raiser writes its fields into the shared
// record `e` (the other fields keep their earlier values) and publishes a copy on the event bus.

#include "platform/core/Core.h"

/// The kinds of UI events.
enum class UIEventType : int { ShowCharacterBar = 0, HideCharacterBar = 1 };

/// The names of UIEventType values, as data files and texts spell them.
inline constexpr engine::EnumName<UIEventType> kUIEventTypeNames[] = {
    {"ShowCharacterBar", UIEventType::ShowCharacterBar},
    {"HideCharacterBar", UIEventType::HideCharacterBar},
};
/// The name table of UIEventType.
constexpr std::span<const engine::EnumName<UIEventType>> EnumNames(UIEventType) {
    return kUIEventTypeNames;
}

/// The UI event record.
struct UIEvent {
    UIEventType EventType = UIEventType::ShowCharacterBar;

    UIEvent() = default;
    /// A record with all its fields.
    explicit UIEvent(UIEventType eventType) : EventType(eventType) {}

    /// The shared record the raisers write into.
    static UIEvent e;

    /// Raises ShowCharacterBar.
    static void ShowCharacterBar();
    /// Raises HideCharacterBar.
    static void HideCharacterBar();
    /// Raises the event named by type; a value other than the two known ones raises nothing.
    static void CallEventByType(UIEventType type);
};
