#pragma once
// O_ToggleObject and O_ToggleActiveObject: reactions that swap a default object with new ones.
// The swap flips _newObjectActive, shows the new object(s) as the new value and, with
// _toggleDefaultObject, the default object as its opposite, so each swap exchanges them.
// O_ToggleObject swaps once per play and once per stop (a play/stop pair returns to the start);
// O_ToggleActiveObject swaps on every call, play or stop. Unset objects are skipped.

#include <vector>

#include "interaction/core/OrtherAction.h"
#include "platform/core/Core.h"

/// The fields and the swap both toggles share; NewObjects is one object or a list of them.
template <class NewObjects>
class ToggleSwap : public OrtherAction {
  public:
    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_toggleDefaultObject", _toggleDefaultObject);
        v("_defaultObject", _defaultObject);
        v("_newObject", _newObject);
        v("_newObjectActive", _newObjectActive);
    }

  protected:
    /// Flips _newObjectActive and shows the objects by it.
    void Swap();

    bool _toggleDefaultObject = false;
    engine::Ref<engine::SceneObject> _defaultObject;
    NewObjects _newObject;
    bool _newObjectActive = false;
};

/// Swaps a default object and a new object, once per play and once per stop.
class O_ToggleObject : public ToggleSwap<engine::Ref<engine::SceneObject>> {
  public:
    /// Swaps unless already played.
    void OnPlay() override;
    /// Swaps back unless already stopped.
    void OnStop() override;

    /// The new object is shown now.
    bool newObjectActive() const { return _newObjectActive; }

  private:
    bool _playing = false;
};

/// Swaps a default object and a list of new objects on every play and every stop.
class O_ToggleActiveObject : public ToggleSwap<std::vector<engine::Ref<engine::SceneObject>>> {
  public:
    /// Swaps.
    void OnPlay() override { Swap(); }
    /// Swaps.
    void OnStop() override { Swap(); }
};
