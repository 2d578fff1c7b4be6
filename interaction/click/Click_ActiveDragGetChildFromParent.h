#pragma once
// Click_ActiveDragGetChildFromParent: a tap on a holder hands out its top item, as a drag would.
// The item first hears the tap, then the holder gets a drag step (which runs the holder's drag
// actions, its hand-out included), then the holder kind that supplied the item hands it out
// once more; both hand-outs give the same top item to the finger. A holder without an item does
// nothing but log the tap.

#include "interaction/core/InteractiveActionClick.h"
#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drag/Drag_GetChildFromParent2.h"

/// Hands out a holder's top item on a tap.
class Click_ActiveDragGetChildFromParent : public InteractiveActionClick {
  public:
    /// Tap: the top item hears a tap and goes to the finger.
    void OnEvent() override;
    /// Fills both holder references from the same object (editor wiring).
    void GetAllCOmponents() {
        _dragGetChildFromParent = GetComponent<Drag_GetChildFromParent>();
        _dragGetChildFromParent2 = GetComponent<Drag_GetChildFromParent2>();
    }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_dragGetChildFromParent", _dragGetChildFromParent);
        v("_dragGetChildFromParent2", _dragGetChildFromParent2);
    }

  private:
    engine::Ref<Drag_GetChildFromParent> _dragGetChildFromParent;
    engine::Ref<Drag_GetChildFromParent2> _dragGetChildFromParent2;
};
