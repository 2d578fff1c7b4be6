#pragma once
// InteractiveActionDrag: base of the drag-step actions (Drag_), run in list order at each drag
// step of the held, unlocked object.
// Abstract, no fields; every concrete action derives from exactly one action base.

#include "platform/core/Core.h"

/// Base of a drag-step action.
class InteractiveActionDrag : public engine::Component {
  public:
    /// Runs the action for one drag step of the held, unlocked object.
    virtual void OnEvent() = 0;
};
