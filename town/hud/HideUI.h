#pragma once
// HideUI: a test-mode button that hides and shows listed UI groups, to take clean screenshots.
// Outside test mode it switches its own object off at its first frame.

#include <vector>

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// Hides and shows UI groups on a click of its own element.
class HideUI : public engine::Component, public engine::IPointerClickHandler {
  public:
    /// First frame: outside test mode, deactivates its own object.
    void OnFirstFrame() override;
    /// Sets every listed group's alpha to 0 when alpha is 1, else to 1, then flips alpha.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// 1 while the groups are shown, 0 while hidden.
    int Alpha() const { return alpha; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_canvasGroup", _canvasGroup);
        v("alpha", alpha);
    }

  private:
    std::vector<engine::Ref<engine::UiGroup>> _canvasGroup;
    int alpha = 1;
};
