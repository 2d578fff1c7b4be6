#pragma once
// Button: invokes onClick when clicked (press and release on it without a drag) while
// interactable.

#include "platform/data/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace engine {

/// A clickable control.
class Button : public Selectable, public IPointerClickHandler {
  public:
    /// An interactable button with no listeners.
    Button() = default;

    /// Raised by a click; designers bind persistent listeners, code adds its own.
    Event<>& OnClick() { return onClick_; }

    /// Raises onClick when interactable (the click handler, also usable from code).
    void Press();
    /// A left click presses the button.
    void OnPointerClick(PointerEventData& eventData) override;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        Selectable::VisitFields(v);
        v("onClick", onClick_);
    }
    /// Methods callable by name: "Press".
    template <class V>
    void VisitMethods(V& v) {
        v("Press", &Button::Press);
    }

  private:
    Event<> onClick_{"onClick"};
};

}  // namespace engine
