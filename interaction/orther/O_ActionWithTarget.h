#pragma once
// O_ActionWithTarget: the per-target action of a released item. Over a listed, unlocked target it
// replaces placement and sends the target the event listed for the target's id. The id list is
// taken from the keys of _targetEvent, in list order, at the first frame.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "interaction/core/OrtherAction.h"
#include "interaction/core/TargetedEventType.h"

/// A per-target action of a released item.
class O_ActionWithTarget : public OrtherAction {
  public:
    /// Fills the id list from the keys of _targetEvent.
    void OnFirstFrame() override;
    /// The object target is listed and unlocked.
    virtual bool CanPlay();
    /// Logs the target's name and sends it its listed event (listed target only, no lock test).
    void OnPlay() override;
    /// Nothing.
    void OnStop() override {}

    /// The ids this action applies to.
    const std::vector<int>& objectIDs() const { return _objectIDs; }

    /// Target id to the event sent to it.
    Tessik::SerializableDictionary<int, TargetedEventType> _targetEvent;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_targetEvent", _targetEvent);
    }

  private:
    std::vector<int> _objectIDs;
};
