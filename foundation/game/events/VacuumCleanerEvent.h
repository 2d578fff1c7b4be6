#pragma once
// VacuumCleanerEvent: points the robot vacuum cleaner at a spot to clean. The raiser writes the
// target into the shared record `e` and publishes a copy on the event bus. The target is a
// handle: once its object is destroyed the field reads as none.

#include <utility>

#include "platform/core/Core.h"

/// The vacuum-cleaner event record (it carries no event type).
struct VacuumCleanerEvent {
    engine::Ref<engine::Transform> target;

    VacuumCleanerEvent() = default;
    /// A record with all its fields.
    explicit VacuumCleanerEvent(engine::Ref<engine::Transform> target)
        : target(std::move(target)) {}

    /// The shared record the raiser writes into.
    static VacuumCleanerEvent e;

    /// Raises the event with the spot to clean.
    static void SetTarget(engine::Ref<engine::Transform> target);
};
