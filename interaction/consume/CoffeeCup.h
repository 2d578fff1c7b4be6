#pragma once
// CoffeeCup: an editor-bound switch of the cup's look reaction, allowed only while its
// O_CheckBool (when set) reads true.

#include "interaction/core/OrtherAction.h"
#include "interaction/orther/O_CheckBool.h"
#include "platform/core/Core.h"

/// Plays or stops a look reaction from designer events.
class CoffeeCup : public engine::Component {
  public:
    /// Plays (true) or stops (false) the reaction, when the check allows.
    void SetActiveOToggleObject(bool active);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_toggleObject", _toggleObject);
        v("_checkBool", _checkBool);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("SetActiveOToggleObject", &CoffeeCup::SetActiveOToggleObject);
    }

  private:
    engine::Ref<OrtherAction> _toggleObject;
    engine::Ref<O_CheckBool> _checkBool;
};
