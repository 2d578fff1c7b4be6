#pragma once
// OpenCharacterEditorButton: one slot of the character editor's row. Its index is the index of a
// player character in the saved record; its preview model shows that character, or a ghost and
// an icon (create, or the gold or advertisement badge of a locked slot) while the slot is empty.
//
// Decisions:
// - SaveData judges the model's look as NonEmptyData judges a record: a look with clothing, a
//   body colour other than 0 or the Small size is stored; an empty look is stored as the deleted
//   record, so what the slot shows and what the record holds always agree.
// - DeleteCharacter stores hands -1, -1 and hair colour -1 and clears the model's hair colour:
//   nothing of the old character reaches the next one made in the slot.
// - While an empty slot is edited its model shows without the ghost and the icons.

#include <functional>

#include "foundation/game/CharacterInfor.h"
#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"
#include "platform/ui/Ui.h"

class Targeted_Character;

/// One character slot of the editor.
class OpenCharacterEditorButton : public engine::Component {
  public:
    using SlotAction = std::function<void(OpenCharacterEditorButton&)>;

    /// Marks the preview model as the player character of this slot and loads it.
    void OnFirstFrame() override;

    /// Adds a tap listener: it finishes any tutorial step on screen, then calls action with
    /// this slot.
    void ButtonOnClickAddEvent(SlotAction action);
    /// The slot's record has clothing, a body colour other than 0 or the Small size.
    bool NonEmptyData() const;
    /// Undresses the model and shows the slot's record (or the empty look).
    void LoadData();
    /// Stores the model's look into the slot's record (an empty look as the deleted record).
    void SaveData();
    /// Undresses the model and shows the record again (an empty slot gets the default hair).
    void ResetModel();
    /// Empties the slot and its record.
    void DeleteCharacter();
    /// Puts the default hair (Hair 4) on the model when the catalogue has it.
    void DefaultCharacterForm();
    /// Shows the empty look (icons and ghost) or the model, and decides _unlocked.
    void CheckUnlockType(bool empty);
    /// Shows the model and hides the empty look's icons and ghost (while the slot is edited).
    void ShowModel();
    /// Unlocks the slot in the record and shows it empty.
    void Unlock();
    /// Calls action with this slot.
    void SelectEdit(const SlotAction& action);

    /// The slot's preview model.
    const engine::Ref<Targeted_Character>& previewModel() const { return _previewModel; }
    /// Played while the slot is the current one.
    const engine::Ref<engine::ParticleSystem>& selectEffect() const { return _selectEffect; }
    /// The slot may be edited.
    bool unlocked() const { return _unlocked; }
    /// The slot index (the player-character index in the record).
    int index() const { return _index; }
    /// How the slot is unlocked.
    UnlockBy unlockBy() const { return _unlockBy; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_previewModel", _previewModel);
        v("_index", _index);
        v("_unlockBy", _unlockBy);
        v("_editButton", _editButton);
        v("_createIcon", _createIcon);
        v("_fakeGoldBtn", _fakeGoldBtn);
        v("_fakeAdsBtn", _fakeAdsBtn);
        v("_ghostCharacter", _ghostCharacter);
        v("_selectEffect", _selectEffect);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Unlock", &OpenCharacterEditorButton::Unlock);
        v("LoadData", &OpenCharacterEditorButton::LoadData);
        v("SaveData", &OpenCharacterEditorButton::SaveData);
        v("ResetModel", &OpenCharacterEditorButton::ResetModel);
        v("DeleteCharacter", &OpenCharacterEditorButton::DeleteCharacter);
    }

  private:
    /// The slot's stored record, or none.
    Tessik::Shared<CharacterInfor> Record() const;
    /// Shows or hides an object (none: nothing).
    static void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
    /// Shows the delete button when the record is non-empty, else hides it.
    void ToggleDeleteButton() const;

    engine::Ref<Targeted_Character> _previewModel;
    int _index = -1;
    UnlockBy _unlockBy = UnlockBy::Free;
    engine::Ref<engine::Button> _editButton;
    engine::Ref<engine::SceneObject> _createIcon;
    engine::Ref<engine::SceneObject> _fakeGoldBtn;
    engine::Ref<engine::SceneObject> _fakeAdsBtn;
    engine::Ref<engine::SceneObject> _ghostCharacter;
    engine::Ref<engine::ParticleSystem> _selectEffect;
    bool _unlocked = false;
};

/// Whether a look counts as a character: clothing, a body colour other than 0 or the Small size.
bool NonEmptyLook(const Tessik::SerializableDictionary<CustomType, int>& clothing, int bodyColorID,
                  BodySize bodySize);
