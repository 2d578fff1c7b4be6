#pragma once
// Drop_DestroyObject: the release action that consumes an item on a listed target and brings it
// back later. Only the switch of the automatic recovery is here so far (a hand item loaded into a
// character's hand clears it); consuming and recovering arrive with the consumables.

#include "interaction/core/InteractiveActionDrop.h"
#include "platform/core/Core.h"

/// Consumes an item on a target and restores it later.
class Drop_DestroyObject : public InteractiveActionDrop {
  public:
    /// Does nothing yet.
    void OnEvent() override {}

    /// Start the recovery when the item becomes inactive (true when constructed).
    bool _autoRestore = true;
    /// Where the item comes back (run time; holder stacks write it when they seat the item).
    engine::Vector3 _originPosition{};

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_autoRestore", _autoRestore);
    }
};
