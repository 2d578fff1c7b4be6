#pragma once
// InteractiveActionDrop: base of the release actions (Drop_), run in list order when the held,
// unlocked object is released.
// Abstract, no fields; every concrete action derives from exactly one action base.

#include "platform/core/Core.h"

/// Base of a release action.
class InteractiveActionDrop : public engine::Component {
  public:
    /// Runs the action for the release of the held, unlocked object.
    virtual void OnEvent() = 0;
};
