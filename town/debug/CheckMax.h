#pragma once
// CheckMax: a tap on its UI element opens the mediation client's debugger.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// Opens the mediation debugger on a tap of its own UI element.
class CheckMax : public engine::Component, public engine::IPointerClickHandler {
  public:
    /// Opens the mediation debugger.
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
