#pragma once
// Teleport: Tele puts its object at the target's position, then fires its editor event.

#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// Moves its object to a target.
class Teleport : public engine::Component {
  public:
    /// Moves the object to _target's position and invokes _callback; a missing target is
    /// reported and nothing happens.
    void Tele();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_target", _target);
        v("_callback", _callback);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Tele", &Teleport::Tele);
    }

  private:
    engine::Ref<engine::Transform> _target;
    engine::Event<> _callback{"_callback"};
};
