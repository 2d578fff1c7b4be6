#pragma once
// SwitchAnimTab: the swipe area of the animation bar (the bar's body behind its buttons). A
// horizontal swipe that starts on it turns the bar one page on its second drag event, the same
// swipe as a clip button's. The swipe is forgotten when its drag ends, wherever the finger is
// let go, and when the area goes inactive, so the next swipe always starts afresh.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// The swipe area of the animation bar.
class SwitchAnimTab : public engine::Component,
                      public engine::IDragHandler,
                      public engine::IDropHandler,
                      public engine::IEndDragHandler {
  public:
    /// The first drag event marks the start, the second turns one page.
    void OnDrag(engine::PointerEventData& eventData) override;
    /// A drag let go over the area ends the swipe.
    void OnDrop(engine::PointerEventData& eventData) override;
    /// A drag let go anywhere ends the swipe.
    void OnEndDrag(engine::PointerEventData& eventData) override;
    /// An area hidden in the middle of a swipe forgets it.
    void OnDeactivate() override;

    /// Saved fields (none).
    template <class V>
    void VisitFields(V&) {}

  private:
    void ResetSwipe();

    engine::Vector2 _inputPos;
    bool _checkPoint = false;
    bool _switchTab = false;
};
