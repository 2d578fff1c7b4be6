#pragma once
// TabNavigation: tabbed pages. Exactly one group is current: its button shows _selectedSpr and
// its page is active; the others show _defaultSpr. Becoming active selects the default group.
// Indexes come from designer data and callers, so they are checked (an error, no change).

#include <string>
#include <vector>

#include "foundation/framework/comp/TabGroup.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

namespace Tessik::Comp {

/// A tab bar with its pages.
class TabNavigation : public engine::Component {
  public:
    /// Editor-set tab groups, in tab order.
    std::vector<TabGroup> tabGroups;

    /// Makes the group at index current (the previous one is deselected and its page hidden).
    void OpenTab(int index);
    /// Index of the current group, -1 when none.
    int CurrentTabIndex() const { return currentTabGroup_; }
    /// Appends a tab: button "TabButton{n}" with a "Page {n}" label under _tabButton and a hidden
    /// page "Page{n}" under _contentPanel, n being the number of tabs before.
    void CreateNewTab();

    /// First frame: each group's button selects its group.
    void OnFirstFrame() override;
    /// Becoming active: deselects the current group and selects the default one.
    void OnActivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_tabButton", _tabButton);
        v("_contentPanel", _contentPanel);
        v("_defaultTabGroupIndex", _defaultTabGroupIndex);
        v("_defaultSpr", _defaultSpr);
        v("_selectedSpr", _selectedSpr);
        v("tabGroups", tabGroups);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("OpenTab", &TabNavigation::OpenTab);
        v("CreateNewTab", &TabNavigation::CreateNewTab);
    }

  private:
    /// The group at index, or null (with an error naming the caller) when out of range.
    TabGroup* GroupAt(int index, const char* caller);
    /// Gives the group's button the sprite and shows or hides its page.
    void SetSelected(TabGroup& group, bool selected);

    engine::Ref<engine::Transform> _tabButton;
    engine::Ref<engine::Transform> _contentPanel;
    int _defaultTabGroupIndex = 0;
    engine::Ref<engine::Sprite> _defaultSpr;
    engine::Ref<engine::Sprite> _selectedSpr;
    int currentTabGroup_ = -1;
};

}  // namespace Tessik::Comp
