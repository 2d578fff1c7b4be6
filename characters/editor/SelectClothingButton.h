#pragma once
// SelectClothingButton: one catalogue entry of the clothing panel. A tap wears the entry, takes
// it off again (when it can be taken off and is outlined) or opens a locked entry: for 10 gold
// (every Gold entry costs 10, whatever its listed price) or for a rewarded advertisement. The
// button never changes the model itself; it raises CustomCharacterEvent for the editor.

#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// A clothing button of the editor's panel.
class SelectClothingButton : public engine::Component {
  public:
    /// Stores the entry, sets the thumbnail, checks the unlock and wires the tap (once).
    void Setup(CustomType itemType, int clothingID, engine::Ref<engine::Sprite> thumb,
               UnlockBy unlockBy, bool canUnequip);
    /// The entry may be worn when Free, unlocked in the record or in test mode; otherwise the
    /// badge of its kind shows.
    void CheckUnlock(UnlockBy unlockBy);
    /// Shows the outline.
    void ShowOutLine();
    /// Hides the outline.
    void HideOutline();
    /// The tap (also reached by the wired button).
    void OnTap();

    /// Whether the outline shows.
    bool outlined() const;
    CustomType itemType() const { return _itemType; }
    int clothingID() const { return _clothingID; }
    bool unlock() const { return _unlock; }
    bool canUnequip() const { return _canUnequip; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_clothingID", _clothingID);
        v("_itemType", _itemType);
        v("_button", _button);
        v("_itemThumb", _itemThumb);
        v("_outLine", _outLine);
        v("_canUnequip", _canUnequip);
        v("_goldUnlockBtn", _goldUnlockBtn);
        v("_adsUnlockBtn", _adsUnlockBtn);
        v("_unlockBy", _unlockBy);
    }

  private:
    /// Hides both badges, outlines the entry, wears it and marks it unlocked.
    void Unlocked();
    static void Show(const engine::Ref<engine::SceneObject>& object, bool shown);

    int _clothingID = 0;
    CustomType _itemType = CustomType::Hair;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _itemThumb;
    engine::Ref<engine::SceneObject> _outLine;
    bool _canUnequip = true;
    engine::Ref<engine::SceneObject> _goldUnlockBtn;
    engine::Ref<engine::SceneObject> _adsUnlockBtn;
    UnlockBy _unlockBy = UnlockBy::Free;
    bool _unlock = false;
    bool wired_ = false;
};
