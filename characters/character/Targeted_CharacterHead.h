#pragma once
// Targeted_CharacterHead: the receiver on a character's head. The owner character arrives with
// the character's body targets; until then the head answers no query and ignores every event.

#include "interaction/core/InteractiveActionTargeted.h"

/// The head of a character.
class Targeted_CharacterHead : public InteractiveActionTargeted {
  public:
    /// Ignores every event.
    void OnEvent(TargetedEventType) override {}
    /// None.
    ::TargetedValue GetValue(TargetedEventType) override { return {}; }
    /// False: the owner character is not there yet.
    bool CanGetValue(TargetedEventType) override { return false; }

    /// Saved fields (none yet).
    template <class V>
    void VisitFields(V&) {}
};
