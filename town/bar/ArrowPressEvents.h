#pragma once
// ArrowPressEvents: designer-bound events at the press and the release of a finger on a UI
// element, beside whatever else the element does with the touch (a button still gets its click).
// The character bar's arrows use it to hold drags back while an arrow is down.

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

/// Raises onPress and onRelease for the element's touches.
class ArrowPressEvents : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
  public:
    /// Raises onPress.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    /// Raises onRelease.
    void OnPointerUp(engine::PointerEventData& eventData) override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("onPress", onPress);
        v("onRelease", onRelease);
    }

  private:
    engine::Event<> onPress{"onPress"};
    engine::Event<> onRelease{"onRelease"};
};
