#pragma once
// InteractiveActionCharacterDrop: base of the character-drop actions (CDrop_), run in list order
// when a hand or a holder lets the object go.
// Abstract, no fields; every concrete action derives from exactly one action base.

#include "platform/core/Core.h"

/// Base of a character-drop action.
class InteractiveActionCharacterDrop : public engine::Component {
  public:
    /// Runs the action when a hand or holder lets the unlocked object go.
    virtual void OnEvent() = 0;
};
