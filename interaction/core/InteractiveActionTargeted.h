#pragma once
// InteractiveActionTargeted: base of the targeted receivers (Targeted_): they react to the events
// and answer the queries another object sends (first answerer in list order wins).
// Abstract, no fields; every concrete action derives from exactly one action base.

#include "interaction/core/TargetedEventType.h"
#include "interaction/core/TargetedValue.h"
#include "platform/core/Core.h"

/// Base of a targeted receiver.
class InteractiveActionTargeted : public engine::Component {
  public:
    /// Reacts to a targeted event sent to the unlocked object.
    virtual void OnEvent(TargetedEventType type) = 0;
    /// The answer to query type; asked only after CanGetValue(type) was true.
    virtual TargetedValue GetValue(TargetedEventType type) = 0;
    /// Whether this receiver answers query type now.
    virtual bool CanGetValue(TargetedEventType type) = 0;
};
