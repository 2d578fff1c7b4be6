#pragma once
// Drag_ShowPoint: the drag action that highlights the drop target under a held object. Until the
// highlighting arrives it only takes the release hook of the pointer handler.

#include "interaction/core/InteractiveActionDrag.h"

/// Drop-target highlighting of a held object.
class Drag_ShowPoint : public InteractiveActionDrag {
  public:
    /// Nothing to highlight yet.
    void OnEvent() override {}
    /// The finger let go of the held object (counted until the highlighting exists).
    void PointerUp() { ++pointerUpCount_; }
    /// How many releases reached this action.
    int pointerUpCount() const { return pointerUpCount_; }

    /// Saved fields (none yet).
    template <class V>
    void VisitFields(V&) {}

  private:
    int pointerUpCount_ = 0;
};
