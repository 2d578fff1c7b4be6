#pragma once
// Click_CallActionTarget: a tap sends targeted events to the interactive objects around a point.
// Every collider (all layers, triggers included) overlapping the sphere of _checkRadius around
// _targetCheckTransform is visited in the query's order; its InteractiveObjects, when its id is
// listed, receives the events of its id in list order. An object with several colliders in the
// sphere hears its list once per collider; the action's own collider (_colliderSeft) is skipped.
// The id list is built once, at the first frame, from the map's keys in entry order; the event
// lists are read at each tap.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "interaction/core/InteractiveActionClick.h"
#include "interaction/core/TargetedEventType.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

/// Sends per-id event lists to the interactive objects near a point.
class Click_CallActionTarget : public InteractiveActionClick {
  public:
    /// Fills _objectIDs from the map's keys.
    void OnFirstFrame() override;
    /// Sends the listed events to the objects in range.
    void OnEvent() override;
    /// The ids served, in the map's entry order.
    const std::vector<int>& objectIDs() const { return _objectIDs; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_targetEventDict", _targetEventDict);
        v("_objectIDs", _objectIDs);
        v("_colliderSeft", _colliderSeft);
        v("_targetCheckTransform", _targetCheckTransform);
        v("_checkRadius", _checkRadius);
    }

  private:
    Tessik::SerializableDictionary<int, std::vector<TargetedEventType>> _targetEventDict;
    std::vector<int> _objectIDs;
    engine::Ref<engine::Collider> _colliderSeft;
    engine::Ref<engine::Transform> _targetCheckTransform;
    float _checkRadius = 0.5f;
};
