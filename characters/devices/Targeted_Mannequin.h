#pragma once
// Targeted_Mannequin: the mannequin that wears clothing items dropped on it. Only the hook that an
// item calls when it leaves the mannequin is here so far; it notes the slots taken off until the
// mannequin's own work arrives, and answers no query.

#include <vector>

#include "foundation/game/GameEnums.h"
#include "interaction/core/InteractiveActionTargeted.h"

/// The clothing mannequin.
class Targeted_Mannequin : public InteractiveActionTargeted {
  public:
    /// Ignores every event so far.
    void OnEvent(TargetedEventType) override {}
    /// None.
    ::TargetedValue GetValue(TargetedEventType) override { return {}; }
    /// Answers nothing so far.
    bool CanGetValue(TargetedEventType) override { return false; }

    /// Takes off the item worn in slot itemType (noted so far).
    void RemoveCurrentItemEquipment(CustomType itemType) { removed_.push_back(itemType); }
    /// The slots taken off, in order.
    const std::vector<CustomType>& removedItems() const { return removed_; }

    /// Saved fields (none yet).
    template <class V>
    void VisitFields(V&) {}

  private:
    std::vector<CustomType> removed_;
};
