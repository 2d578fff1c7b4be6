#pragma once
// CharacterInteractiveColliderEvent: turns the colliders that react to characters on or off. A
// raiser writes its fields into the shared record `e` and publishes a copy on the event bus.

/// The kinds of character-collider events.
enum class CharacterInteractiveColliderEventType : int { Enable = 0, Disable = 1 };

/// The character-collider event record.
struct CharacterInteractiveColliderEvent {
    CharacterInteractiveColliderEventType EventType = CharacterInteractiveColliderEventType::Enable;

    CharacterInteractiveColliderEvent() = default;
    /// A record with all its fields.
    explicit CharacterInteractiveColliderEvent(CharacterInteractiveColliderEventType eventType)
        : EventType(eventType) {}

    /// The shared record the raisers write into.
    static CharacterInteractiveColliderEvent e;

    /// Raises Enable (the name's triple l is kept: callers use it).
    static void EnableColllider();
    /// Raises Disable.
    static void DisableColllider();
};
