#pragma once
// ClickSFX: a tap sound for any UI element it sits on.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// Plays the Tap sound on a click of its own UI element.
class ClickSFX : public engine::Component, public engine::IPointerClickHandler {
  public:
    /// Plays Tap.
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
