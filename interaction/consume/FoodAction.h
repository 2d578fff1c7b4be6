#pragma once
// FoodAction: while its object is active, the food can be eaten and character heads light up
// while it is dragged; while inactive, neither.

#include "interaction/consume/Food.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "platform/core/Core.h"

/// Switches a food's edibility with its own active state.
class FoodAction : public engine::Component {
  public:
    /// canEat on, heads (-3) added to the highlight list.
    void OnActivate() override;
    /// canEat off, heads removed from the highlight list.
    void OnDeactivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_food", _food);
        v("_showPoint", _showPoint);
    }

  private:
    engine::Ref<Food> _food;
    engine::Ref<Drag_ShowPoint> _showPoint;
};
