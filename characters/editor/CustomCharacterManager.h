#pragma once
// CustomCharacterManager: the character editor's clothing panel. It builds one button per
// catalogue entry of each tab's slot types, wires the colour rows and the command buttons, and
// keeps an outline on every button whose item, colour or size the preview model has, by following
// the PreviewModelEvents of the editor and the model. It never changes the model itself.
//
// Decisions:
// - A colour or size id that has no button (bad saved data, a short colour row) warns with the
//   list's name and the id and leaves that outline out; the other outlines still show.
// - A slot type listed in two tabs is built once, under the first tab.
// - Opening a model for editing first removes the colour and size outlines left from before
//   (every preview model's events reach the panel), so one of each shows.
// - Each created button is named "Clothing" + slot type + id ("ClothingShirt1"), and each tab's
//   buttons are laid out in one row from the content's left edge, in sibling order.

#include <map>
#include <vector>

#include "characters/character/ClothingSO.h"
#include "characters/editor/SelectClothingButton.h"
#include "characters/editor/SelectColorButton.h"
#include "characters/editor/TabButtonInfor.h"
#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/events/PreviewModelEvent.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"
#include "platform/ui/Ui.h"

/// The clothing panel of the character editor.
class CustomCharacterManager : public engine::Component {
  public:
    using ClothingMap = Tessik::SerializableDictionary<CustomType, int>;

    /// Listens to the preview-model events.
    void OnCreate() override;
    /// Builds every tab and wires the command buttons.
    void OnFirstFrame() override;
    /// Ends the subscription.
    void OnDestroyed() override;

    /// Builds every tab in map order, then wires the colour buttons.
    void ButtonDictAddOnClick();
    /// Builds the buttons of one slot type under the tab's content (once per type).
    void InstantiateButton(CustomType itemType, const TabButtonInfor& tab);
    /// Starts editing and outlines what the model has.
    void SelectPreviewModelUpdateUI(const ClothingMap& clothing, int bodyColor, int bodySize,
                                    int hairColorID);
    /// Outlines the button of (type, id) while editing.
    void ShowOutline(CustomType itemType, int id);
    /// Removes the outline of (type, id) while editing.
    void HideOutline(CustomType itemType, int id);
    /// Removes every outline while editing.
    void HideOutline();
    /// Handles one preview-model event.
    void OnBusEvent(const PreviewModelEvent& e);

    /// The button of (type, id), or null.
    SelectClothingButton* Button(CustomType itemType, int id) const;
    /// The outlined clothing buttons, in the order they were outlined.
    const std::vector<engine::Ref<SelectClothingButton>>& selectedButton() const {
        return _selectedButton;
    }
    bool edit() const { return _edit; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_clothingSO", _clothingSO);
        v("_buttonTemplate", _buttonTemplate);
        v("_buttonInforDict", _buttonInforDict);
        v("_buttonColors", _buttonColors);
        v("_buttonItemColors", _buttonItemColors);
        v("_backCustomBtn", _backCustomBtn);
        v("_saveCharacterBtn", _saveCharacterBtn);
        v("_resetBtn", _resetBtn);
        v("_randomBtn", _randomBtn);
        v("_deleteCharacterBtn", _deleteCharacterBtn);
    }

  private:
    /// Wires one command button (none: a warning).
    void Wire(const engine::Ref<engine::Button>& button, const char* name, void (*command)());
    /// Hides all outlines, raises SaveModelData and ends editing.
    void LeaveSaving();
    /// Makes the body colour id current and outlined (with a warning when there is no button).
    void OutlineBodyColor(int id);
    /// Makes the size id current and outlined (with a warning when there is no button).
    void OutlineBodySize(int id);
    /// Makes the hair colour id current and outlined (with a warning when there is no button).
    void OutlineHairColor(int id);
    /// Hides and forgets the current hair-colour button.
    void ForgetHairColor();

    engine::Ref<ClothingSO> _clothingSO;
    engine::Ref<SelectClothingButton> _buttonTemplate;
    Tessik::SerializableDictionary<engine::Ref<engine::Button>, TabButtonInfor> _buttonInforDict;
    std::vector<engine::Ref<SelectBodyColor>> _buttonColors;
    std::vector<engine::Ref<SelectItemColor>> _buttonItemColors;
    engine::Ref<engine::Button> _backCustomBtn;
    engine::Ref<engine::Button> _saveCharacterBtn;
    engine::Ref<engine::Button> _resetBtn;
    engine::Ref<engine::Button> _randomBtn;
    engine::Ref<engine::Button> _deleteCharacterBtn;

    std::map<CustomType, bool> _buttonInit;
    std::map<CustomType, std::map<int, engine::Ref<SelectClothingButton>>> _buttonList;
    std::vector<engine::Ref<SelectClothingButton>> _selectedButton;
    engine::Ref<SelectBodyColor> _currentButtonColor;
    engine::Ref<SelectClothingButton> _currentBodySizeButton;
    engine::Ref<SelectItemColor> _currentItemColorButton;
    bool _edit = false;
    bool built_ = false;
    engine::SubscriptionToken token_;
};
