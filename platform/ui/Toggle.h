#pragma once
// Toggle: an on/off control. A click flips isOn; onValueChanged fires only when isOn changes.
// The graphic (a checkmark) is enabled exactly while the toggle is on.

#include "platform/data/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace engine {

/// An on/off control.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    /// A toggle that is on.
    Toggle() = default;

    /// The state (default true).
    bool IsOn() const { return isOn_; }
    /// Sets the state; raises onValueChanged when it changed.
    void SetIsOn(bool value);
    /// Sets the state without raising onValueChanged.
    void SetIsOnWithoutNotify(bool value);
    /// The checkmark graphic (may be none).
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    /// Sets the checkmark graphic, shown while on.
    void SetCheckGraphic(Graphic* graphic);
    /// Raised with the new state.
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    /// A left click on an interactable toggle flips it.
    void OnPointerClick(PointerEventData& eventData) override;
    /// Engine callback: shows or hides the checkmark.
    void OnActivate() override;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        Selectable::VisitFields(v);
        v("isOn", isOn_);
        v("graphic", graphic_);
        v("onValueChanged", onValueChanged_);
    }

  private:
    void UpdateGraphic();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Event<bool> onValueChanged_{"onValueChanged"};
};

}  // namespace engine
