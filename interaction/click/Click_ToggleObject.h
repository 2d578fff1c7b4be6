#pragma once
// Click_ToggleObject: a tap flips _active and shows or hides _target to match (the first tap
// hides a target that starts shown). OnEvent(bool) sets the value directly.

#include "interaction/core/InteractiveActionClick.h"
#include "platform/core/Core.h"

/// Shows or hides a scene object at each tap.
class Click_ToggleObject : public InteractiveActionClick {
  public:
    /// Flips _active and applies it to the target.
    void OnEvent() override { OnEvent(!_active); }
    /// Sets _active and the target's active state to value; a missing target is reported.
    void OnEvent(bool value);
    /// The value last applied.
    bool active() const { return _active; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_target", _target);
        v("_active", _active);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("SetActive", &Click_ToggleObject::SetActive);
    }

  private:
    /// The by-name form of OnEvent(bool).
    void SetActive(bool value) { OnEvent(value); }

    engine::Ref<engine::SceneObject> _target;
    bool _active = true;
};
