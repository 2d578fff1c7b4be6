#pragma once
// ClickShowInter: a tappable interface element that asks the ad controller for an interstitial
// with its placement; during the main tutorial a tap asks for nothing.

#include <string>

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// Shows an interstitial when tapped.
class ClickShowInter : public engine::Component, public engine::IPointerClickHandler {
  public:
    /// Editor-set: the placement sent with the request.
    std::string _placement;

    /// Asks for the interstitial unless the main tutorial still runs.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_placement", _placement);
    }

  protected:
    /// True while the main tutorial track still has a step to show.
    virtual bool InMainTutorial() const;
};
