#pragma once
// ClickCallUIEvent: bound to a button in the editor; its Call raises the UI event it is set to.

#include "foundation/game/events/UIEvent.h"
#include "platform/core/Core.h"

/// Raises a designer-chosen UIEvent.
class ClickCallUIEvent : public engine::Component {
  public:
    /// Raises UIEvent::CallEventByType(eventType).
    void Call() { UIEvent::CallEventByType(eventType); }

    template <class V>
    void VisitFields(V& v) {
        v("eventType", eventType);
    }
    template <class V>
    void VisitMethods(V& v) {
        v("Call", &ClickCallUIEvent::Call);
    }

  private:
    UIEventType eventType = UIEventType::ShowCharacterBar;
};
