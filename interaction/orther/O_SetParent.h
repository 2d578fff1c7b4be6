#pragma once
// O_SetParent: reaction that places a released object into a slot of the object under it, or
// lets it fall. For now only its target ids are here (the interactive object's parent-id cache
// reads them); placing arrives with slot placement, and play and stop do nothing yet.

#include <vector>

#include "interaction/core/OrtherAction.h"

/// Slot placement of a released object.
class O_SetParent : public OrtherAction {
  public:
    /// Does nothing yet.
    void OnPlay() override {}
    /// Does nothing yet.
    void OnStop() override {}
    /// Ids of the targets that this object may be put on.
    const std::vector<int>& objectIDs() const { return _objectIDs; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
    }

  private:
    std::vector<int> _objectIDs;
};
