#pragma once
// O_ToggleTargetObject: shows an object of the listed target under a held item. Enabling sends
// EnableTargetObject to the listed target under the item (after DisableTargetObject to the one
// shown before) and remembers it; disabling sends DisableTargetObject to the remembered target,
// which stays remembered. With _activeWhenDrop (the default) stop enables and play disables, so a
// drag step that stops it lights the target and the release that plays it puts it out.

#include <vector>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"

/// Lights the listed target under a held item.
class O_ToggleTargetObject : public OrtherAction {
  public:
    /// Disables (with _activeWhenDrop) or enables.
    void OnPlay() override;
    /// Enables (with _activeWhenDrop) or disables.
    void OnStop() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_activeWhenDrop", _activeWhenDrop);
        v("_objectIDs", _objectIDs);
    }

  private:
    void Enable();
    void Disable();

    bool _activeWhenDrop = true;
    std::vector<int> _objectIDs;
    engine::Ref<InteractiveObjects> _targetObj;
};
