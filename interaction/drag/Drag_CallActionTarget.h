#pragma once
// Drag_CallActionTarget: the drag action that sends a per-id list of targeted events to the
// listed, unlocked object under the held one, once per entry: staying over the same object sends
// nothing more, moving to another listed object sends that one its list, and leaving the listed
// objects (or meeting a locked one) forgets the last target.
//
// _objectIDs becomes the map's keys, in entry order, at the first frame; an id listed without an
// entry sends nothing.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/TargetedEventType.h"

/// Event list per target id, as the designer sets it.
using TargetEventDict = Tessik::SerializableDictionary<int, std::vector<TargetedEventType>>;

/// Sends each listed target under the held object its events once per entry.
class Drag_CallActionTarget : public InteractiveActionDrag {
  public:
    /// Fills _objectIDs with the map's keys.
    void OnFirstFrame() override;
    /// One drag step (see the file comment).
    void OnEvent() override;

    /// The ids this action answers to.
    const std::vector<int>& objectIDs() const { return _objectIDs; }
    /// The target that received its list last, or none.
    const engine::Ref<InteractiveObjects>& currentTarget() const { return _currentTarget; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_targetEventDict", _targetEventDict);
        v("_objectIDs", _objectIDs);
    }

  private:
    TargetEventDict _targetEventDict;
    std::vector<int> _objectIDs;
    engine::Ref<InteractiveObjects> _currentTarget;
};

/// Sends target every event listed for its objectID, in list order.
void SendTargetEvents(TargetEventDict& dict, InteractiveObjects& target);
/// The keys of dict in entry order.
std::vector<int> TargetEventKeys(const TargetEventDict& dict);
