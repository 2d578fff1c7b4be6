#pragma once
// TabGroup: one tab of a TabNavigation, its button and its page.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

namespace Tessik::Comp {

/// A tab button and the page it shows.
class TabGroup {
  public:
    TabGroup() = default;
    /// A group of this button and page.
    TabGroup(engine::Button* button, engine::SceneObject* page) : button(button), page(page) {}

    /// The tab's button.
    engine::Ref<engine::Button> button;
    /// The page the tab shows.
    engine::Ref<engine::SceneObject> page;

    template <class V>
    void VisitFields(V& v) {
        v("button", button);
        v("page", page);
    }
};

}  // namespace Tessik::Comp
