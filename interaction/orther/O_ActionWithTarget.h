#pragma once
// O_ActionWithTarget: the per-target action that replaces slot placement over its targets. Until
// the item release arrives it never applies (CanPlay is false) and play does nothing.

#include "interaction/core/OrtherAction.h"

/// A per-target action of a released item.
class O_ActionWithTarget : public OrtherAction {
  public:
    /// Whether the target under the item takes this action instead of placement (not yet).
    virtual bool CanPlay() { return false; }
    /// Does nothing yet.
    void OnPlay() override {}
    /// Does nothing yet.
    void OnStop() override {}

    /// Saved fields (none yet).
    template <class V>
    void VisitFields(V&) {}
};
