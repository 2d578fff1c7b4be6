#pragma once
// EnableToggleObject: whenever it becomes active, activates activeObj and deactivates
// disableObj.

#include "platform/core/Core.h"

/// Swaps two objects when enabled.
class EnableToggleObject : public engine::Component {
  public:
    void OnActivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("activeObj", activeObj);
        v("disableObj", disableObj);
    }

  private:
    engine::Ref<engine::SceneObject> activeObj;
    engine::Ref<engine::SceneObject> disableObj;
};
