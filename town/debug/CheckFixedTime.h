#pragma once
// CheckFixedTime: a developer's probe of the clocks; every frame it logs the fixed-step clock
// and the game clock on one line.

#include "platform/core/Core.h"

/// Logs the clocks every frame.
class CheckFixedTime : public engine::Component {
  public:
    void OnFrame() override;

    template <class V>
    void VisitFields(V&) {}
};
