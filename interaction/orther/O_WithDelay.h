#pragma once
// O_WithDelay: runs other reactions after a delay. Every play schedules one run of the play list
// and every stop one run of the stop list, _delay game seconds later; an earlier pending run is
// never cancelled (under a drag dispatcher each drag step schedules its own run). Pending runs
// outlive a change of the held object and die only with this component.

#include <vector>

#include "interaction/core/OrtherAction.h"

/// Plays or stops reactions after a delay.
class O_WithDelay : public OrtherAction {
  public:
    /// Schedules OnPlayWithDelay after _delay seconds.
    void OnPlay() override;
    /// Schedules OnStopWithDelay after _delay seconds.
    void OnStop() override;
    /// Plays every reaction of _ortherActionsOnPlay in order.
    void OnPlayWithDelay();
    /// Stops every reaction of _ortherActionsOnStop in order.
    void OnStopWithDelay();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_delay", _delay);
        v("_ortherActionsOnPlay", _ortherActionsOnPlay);
        v("_ortherActionsOnStop", _ortherActionsOnStop);
    }
    /// Methods called by name.
    template <class V>
    void VisitMethods(V& v) {
        v("OnPlayWithDelay", &O_WithDelay::OnPlayWithDelay);
        v("OnStopWithDelay", &O_WithDelay::OnStopWithDelay);
    }

  private:
    float _delay = 0;
    std::vector<engine::Ref<OrtherAction>> _ortherActionsOnPlay;
    std::vector<engine::Ref<OrtherAction>> _ortherActionsOnStop;
};
