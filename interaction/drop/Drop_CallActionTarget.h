#pragma once
// Drop_CallActionTarget: the release action that sends the listed, unlocked object under the
// released one every event listed for its id, in list order. _objectIDs becomes the map's keys,
// in entry order, at the first frame.

#include <vector>

#include "interaction/core/InteractiveActionDrop.h"
#include "interaction/drag/Drag_CallActionTarget.h"

/// Sends the listed target under the released object its events.
class Drop_CallActionTarget : public InteractiveActionDrop {
  public:
    /// Fills _objectIDs with the map's keys.
    void OnFirstFrame() override;
    /// The release: the target's events, when it is listed and unlocked.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_targetEventDict", _targetEventDict);
        v("_objectIDs", _objectIDs);
    }

  private:
    TargetEventDict _targetEventDict;
    std::vector<int> _objectIDs;
};
