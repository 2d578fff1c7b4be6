#pragma once
// UIEvent: asks the character bar to show or hide. A raiser writes its fields into the shared
// record `e` (the other fields keep their earlier values) and publishes a copy on the event bus.

/// The kinds of UI events.
enum class UIEventType : int { ShowCharacterBar = 0, HideCharacterBar = 1 };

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
