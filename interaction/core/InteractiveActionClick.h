#pragma once
// InteractiveActionClick: base of the tap actions (Click_), run in list order when a tap reaches
// the unlocked object.
// Abstract, no fields; every concrete action derives from exactly one action base.

#include "platform/core/Core.h"

/// Base of a tap action.
class InteractiveActionClick : public engine::Component {
  public:
    /// Runs the action for a tap on the unlocked object.
    virtual void OnEvent() = 0;
};
