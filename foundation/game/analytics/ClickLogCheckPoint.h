#pragma once
// ClickLogCheckPoint: logs a designer-set analytics checkpoint when its interface element is
// tapped, or when a designer-bound event calls LogCheckPoint.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// A checkpoint bound to a touch.
class ClickLogCheckPoint : public engine::Component, public engine::IPointerClickHandler {
  public:
    /// ComprehensiveService.LogCheckPoint(checkPoint).
    void LogCheckPoint();
    /// A tap on the element.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("checkPoint", checkPoint);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("LogCheckPoint", &ClickLogCheckPoint::LogCheckPoint);
    }

  private:
    int checkPoint = 0;
};
