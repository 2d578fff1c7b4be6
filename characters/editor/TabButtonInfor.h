#pragma once
// TabButtonInfor: one tab of the clothing panel: the slot types it lists and the parent of its
// clothing buttons.

#include <vector>

#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"

/// One tab of the clothing panel.
class TabButtonInfor {
  public:
    /// The slot types of the tab, in the order their buttons are built.
    std::vector<CustomType> itemTypes;
    /// The parent under which the tab's clothing buttons are created.
    engine::Ref<engine::Transform> content;

    template <class V>
    void VisitFields(V& v) {
        v("itemTypes", itemTypes);
        v("content", content);
    }
};
