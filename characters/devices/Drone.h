#pragma once
// Drone: the delivery drone that carries a pad of ordered objects away. Only the link to its
// request board is here so far; flying arrives with the drone's own work.

#include "characters/devices/DroneBroad.h"
#include "platform/core/Core.h"

/// The delivery drone.
class Drone : public engine::Component {
  public:
    /// The request board of this drone.
    engine::Ref<DroneBroad> _droneBroad;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_droneBroad", _droneBroad);
    }
};
