/*
 * Switches tabs by keeping currentTabGroup_ in step with the groups' sprites and active pages.
 * Clicks and named calls reach OpenTab, activation picks the default, and both pass GroupAt's
 * range check before SetSelected shows the new group.
 */
#include "foundation/framework/comp/TabNavigation.h"

#include "platform/ui/Ui.h"

namespace Tessik::Comp {

void TabNavigation::OnFirstFrame() {
    for (std::size_t i = 0; i < tabGroups.size(); ++i) {
        engine::Button* button = tabGroups[i].button.Get();
        if (!button)
            continue;
        // Captures the index, not a pointer, so the listener still finds its group after tabGroups
        // grows and moves its elements.
        button->OnClick().AddListener(this, [this, i] { OpenTab(static_cast<int>(i)); });
    }
}

void TabNavigation::OnActivate() {
    // No current group yet is not an error.
    if (currentTabGroup_ >= 0 && currentTabGroup_ < static_cast<int>(tabGroups.size()))
        SetSelected(tabGroups[currentTabGroup_], false);
    // Cleared before the lookup, so a default index out of range, such as 3 with 3 tabs, leaves no
    // tab current.
    currentTabGroup_ = -1;
    if (TabGroup* group = GroupAt(_defaultTabGroupIndex, "OnEnable")) {
        currentTabGroup_ = _defaultTabGroupIndex;
        SetSelected(*group, true);
    }
}

void TabNavigation::OpenTab(int index) {
    // Looked up before anything is deselected, so a bad index leaves the current tab showing.
    TabGroup* group = GroupAt(index, "OpenTab");
    if (!group)
        return;
    // Deselecting comes first: reopening the current tab hides its page and shows it again, where
    // the reverse order would leave it hidden.
    if (currentTabGroup_ >= 0 && currentTabGroup_ < static_cast<int>(tabGroups.size()))
        SetSelected(tabGroups[currentTabGroup_], false);
    currentTabGroup_ = index;
    SetSelected(*group, true);
}

TabGroup* TabNavigation::GroupAt(int index, const char* caller) {
    if (index < 0 || index >= static_cast<int>(tabGroups.size())) {
        engine::Debug::LogError("TabNavigation:" + std::string(caller) + ": tab " +
                                std::to_string(index) + " out of range (" +
                                std::to_string(tabGroups.size()) + " tabs) on '" +
                                GetSceneObject().Name() + "'");
        return nullptr;
    }
    // Points into the vector, so it is valid only until tabGroups reallocates.
    return &tabGroups[index];
}

void TabNavigation::SetSelected(TabGroup& group, bool selected) {
    if (engine::Button* button = group.button.Get())
        if (auto image = button->GetComponent<engine::Image>())
            image->SetSprite(selected ? _selectedSpr : _defaultSpr);
    if (engine::SceneObject* page = group.page.Get())
        page->SetActive(selected);
}

void TabNavigation::CreateNewTab() {
    // Taken before the append, n is also the new group's index: with 3 tabs, the new one is
    // TabButton3 at index 3.
    const int n = static_cast<int>(tabGroups.size());
    engine::UiTransform* buttonRect =
        engine::UiTransform::Create("TabButton" + std::to_string(n), _tabButton.Get());
    buttonRect->GetSceneObject().AddComponent<engine::Image>();
    auto* button = buttonRect->GetSceneObject().AddComponent<engine::Button>();

    engine::UiTransform* labelRect = engine::UiTransform::Create("ButtonText", buttonRect);
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
    auto* label = labelRect->GetSceneObject().AddComponent<engine::Text>();
    label->SetText("<b>Page " + std::to_string(n) + "</b>");
    label->SetRichText(true);
    label->SetFontSize(24);
    label->SetColor(engine::Color::Black());
    label->SetAlignment(engine::TextAnchor::MiddleCenter);

    engine::UiTransform* pageRect =
        engine::UiTransform::Create("Page" + std::to_string(n), _contentPanel.Get());
    pageRect->SetAnchors({0, 0}, {1, 1});
    pageRect->SetSizeDelta({0, 0});
    // Starts hidden because adding a tab does not change the current one.
    pageRect->GetSceneObject().SetActive(false);

    tabGroups.emplace_back(button, &pageRect->GetSceneObject());
}

}  // namespace Tessik::Comp
