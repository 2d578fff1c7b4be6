#pragma once
// Drop_ShrickTo: asked by the item release logic, it takes an item released over a listed,
// unlocked station: the station's CakeMaker (when it has one) opens, the item's colliders go off,
// its body turns kinematic and it shrinks to nothing in 1 s (ease in-out quadratic), then it is
// hidden or, with _isShirickToZeroDestroy, destroyed. A locked station takes nothing. Its own
// release entry does nothing.

#include <vector>

#include "interaction/core/InteractiveActionDrop.h"
#include "platform/core/Core.h"

/// Shrinks an item away into a station.
class Drop_ShrickTo : public InteractiveActionDrop {
  public:
    /// Nothing: the release logic asks CanDrop in its own order.
    void OnEvent() override {}
    /// Takes the item when the target is listed and unlocked; true when it did.
    bool CanDrop();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
        v("_isShirickToZeroDestroy", _isShirickToZeroDestroy);
    }

  private:
    std::vector<int> _objectIDs;
    bool _isShirickToZeroDestroy = false;
};
