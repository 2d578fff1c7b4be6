#pragma once
// Drop_ObjectOntoStack: release action that feeds an item onto the pile of a listed target.
// For now only its target ids are here (the interactive object's parent-id cache reads them);
// the release itself arrives with the holder stacks: it does nothing yet and never takes an item
// onto a pile (CanAddStack is false).

#include <vector>

#include "interaction/core/InteractiveActionDrop.h"

/// Release action feeding the piles of the listed target ids.
class Drop_ObjectOntoStack : public InteractiveActionDrop {
  public:
    /// Does nothing yet.
    void OnEvent() override {}
    /// Whether the pile under the item takes it (never yet).
    virtual bool CanAddStack() { return false; }
    /// The target object ids whose piles this item feeds.
    const std::vector<int>& GetObjectIDs() const { return _objectIDs; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
    }

  private:
    std::vector<int> _objectIDs;
};
