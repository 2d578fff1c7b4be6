#pragma once
// OrtherAction: base of the reactions (O_), called directly by actions, receivers and
// devices through designer references; it has no list of its own in InteractiveAction.
// Abstract, no fields; every concrete action derives from exactly one action base.

#include "platform/core/Core.h"

/// Base of a reaction.
class OrtherAction : public engine::Component {
  public:
    /// Plays the reaction.
    virtual void OnPlay() = 0;
    /// Stops (or undoes) the reaction.
    virtual void OnStop() = 0;
};
