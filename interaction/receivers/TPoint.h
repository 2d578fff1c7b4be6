#pragma once
// TPoint: one point of a multi-point slot, with its own seat transform and child. It adds
// nothing to the slot it derives from.

#include "interaction/receivers/Targeted_Parent.h"

/// One point of a multi-point slot.
class TPoint : public Targeted_Parent {
  public:
    /// Saved fields (those of the slot).
    template <class V>
    void VisitFields(V& v) {
        Targeted_Parent::VisitFields(v);
    }
};
