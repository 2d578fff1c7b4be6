#pragma once
// O_ReturnToOriginalPosition: reaction that sends a released object back to its home slot. Only
// its name is here so far (hands stop it when they let an item go); the return itself arrives
// with slot placement, and play and stop do nothing yet.

#include "interaction/core/OrtherAction.h"

/// Sends a released object back to where it was placed first.
class O_ReturnToOriginalPosition : public OrtherAction {
  public:
    /// Does nothing yet.
    void OnPlay() override {}
    /// Does nothing yet.
    void OnStop() override {}

    /// Saved fields.
    template <class V>
    void VisitFields(V&) {}
};
