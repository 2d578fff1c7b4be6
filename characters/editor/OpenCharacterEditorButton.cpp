/*
 * Drives one character slot by keeping three things in step: the stored record, the preview model
 * and the slot's icons. Loading, resetting, saving and deleting all decide between an empty and a
 * filled slot with NonEmptyLook, applied either to the record or to the model. CheckUnlockType
 * then turns that answer into visible objects and sets _unlocked. The record is looked up by
 * _index on each use and is not cached here, so a check made after a save reads what the record
 * then holds.
 */
#include "characters/editor/OpenCharacterEditorButton.h"

#include "characters/character/ClothingManager.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "town/tutorial/TutotialManager.h"

namespace {

// Without a GameManager, test mode counts as off.
bool TestMode() {
    GameManager* game = GameManager::Instance();
    return game && game->testMode;
}

/// The hair that an empty slot's model wears while it is edited.
constexpr int kDefaultHair = 4;

}  // namespace

// One difference from the blank look is enough: no clothing, colour 0 and size Small gives true,
// while no clothing, colour 0 and size Big gives false. Hair colour and hands are not considered.
bool NonEmptyLook(const Tessik::SerializableDictionary<CustomType, int>& clothing, int bodyColorID,
                  BodySize bodySize) {
    return !clothing.dicts.empty() || bodyColorID != 0 || bodySize != BodySize::Big;
}

void OpenCharacterEditorButton::OnFirstFrame() {
    // The model needs its index and player flag before LoadData puts a stored look on it.
    if (Targeted_Character* model = _previewModel.Get()) {
        model->userCharacter = true;
        model->characterID(_index);
    }
    LoadData();
}

void OpenCharacterEditorButton::ButtonOnClickAddEvent(SlotAction action) {
    engine::Button* button = _editButton.Get();
    if (!button) {
        engine::Debug::LogWarning("OpenCharacterEditorButton: _editButton is missing on " +
                                  GetSceneObject().Name());
        return;
    }
    // The action is moved into the listener, which keeps it for later taps. The tutorial step ends
    // first, even when the action is empty.
    button->OnClick().AddListener(*this, [this, action = std::move(action)] {
        if (TutotialManager* tutorial = TutotialManager::Instance())
            tutorial->DestroyTut(false);
        if (action)
            action(*this);
    });
}

Tessik::Shared<CharacterInfor> OpenCharacterEditorButton::Record() const {
    return UserDataService::GetChar(_index);
}

bool OpenCharacterEditorButton::NonEmptyData() const {
    Tessik::Shared<CharacterInfor> record = Record();
    // A slot with no record at all counts as empty.
    return record && NonEmptyLook(record->clothingDict, record->bodyColorID, record->bodySize);
}

void OpenCharacterEditorButton::LoadData() {
    Targeted_Character* model = _previewModel.Get();
    // Undressing comes before the emptiness test because the empty path returns without touching
    // the clothes again.
    if (model)
        model->UnequipAllItem();
    if (!NonEmptyData()) {
        CheckUnlockType(true);
        return;
    }
    CheckUnlockType(false);
    if (model)
        model->LoadClothingFromData(*Record());
}

// Does nothing without a model or catalogue, and leaves the model as it is when the catalogue
// lacks the entry.
void OpenCharacterEditorButton::DefaultCharacterForm() {
    Targeted_Character* model = _previewModel.Get();
    ClothingManager* catalogue = ClothingManager::Instance();
    if (!model || !catalogue)
        return;
    if (std::optional<ClothingInfor> hair =
            catalogue->GetClothingInfor(CustomType::Hair, kDefaultHair))
        model->EquipItem(hair->assetReference, CustomType::Hair, -1, false);
}

void OpenCharacterEditorButton::ResetModel() {
    Targeted_Character* model = _previewModel.Get();
    if (model)
        model->UnequipAllItem();
    // Unlike LoadData, the empty case skips CheckUnlockType, so a model shown by ShowModel stays
    // visible in its default hair instead of giving way to the ghost.
    if (!NonEmptyData()) {
        DefaultCharacterForm();
        return;
    }
    CheckUnlockType(false);
    if (model)
        model->LoadClothingFromData(*Record());
}

void OpenCharacterEditorButton::SaveData() {
    Targeted_Character* model = _previewModel.Get();
    if (!model) {
        engine::Debug::LogWarning("OpenCharacterEditorButton: _previewModel is missing on " +
                                  GetSceneObject().Name());
        return;
    }
    // The test is on the model, not the record, because the record still holds the look from
    // before this edit.
    if (NonEmptyLook(model->GetClothingData(), model->bodyColorID(), model->size())) {
        CheckUnlockType(false);
        model->SaveClothingData(true);
    } else {
        CheckUnlockType(true);
        UserDataService::SaveCharacterData(_index, {}, BodySize::Big, 0, -1, -1, -1);
    }
    // ToggleDeleteButton judges the record, so it has to follow the store in either branch.
    ToggleDeleteButton();
}

void OpenCharacterEditorButton::DeleteCharacter() {
    if (Targeted_Character* model = _previewModel.Get()) {
        model->UnequipAllItem();
        // The hair colour is cleared separately from the clothes, matching the -1 written to the
        // record below.
        model->SetItemColor(-1, CustomType::Hair);
    }
    CheckUnlockType(true);
    UserDataService::SaveCharacterData(_index, {}, BodySize::Big, 0, -1, -1, -1);
    if (UIManager* ui = UIManager::Instance())
        ui->HideUI(UIType::DeleteCharacterBtn);
}

void OpenCharacterEditorButton::ToggleDeleteButton() const {
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    if (NonEmptyData())
        ui->ShowUI(UIType::DeleteCharacterBtn);
    else
        ui->HideUI(UIType::DeleteCharacterBtn);
}

void OpenCharacterEditorButton::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get())
        o->SetActive(shown);
}

// Only an empty slot can be locked. An empty Ads slot that is not unlocked, outside test mode,
// shows the ghost and the ads badge, with the create icon, gold badge and model hidden. Once
// unlocked, it shows the create icon in place of the badge.
void OpenCharacterEditorButton::CheckUnlockType(bool empty) {
    // Stays an empty reference when there is no preview model, which Show accepts and ignores.
    engine::Ref<engine::SceneObject> model;
    if (Targeted_Character* character = _previewModel.Get())
        model = engine::Ref<engine::SceneObject>(&character->GetSceneObject());
    if (empty) {
        _unlocked = _unlockBy == UnlockBy::Free ||
                    UserDataService::CheckCharacterSlotUnlocked(_index) || TestMode();
        Show(_createIcon, _unlocked);
        Show(_fakeAdsBtn, !_unlocked && _unlockBy == UnlockBy::Ads);
        Show(_fakeGoldBtn, !_unlocked && _unlockBy == UnlockBy::Gold);
        Show(model, false);
        Show(_ghostCharacter, true);
        return;
    }
    Show(_createIcon, false);
    Show(_fakeAdsBtn, false);
    Show(_fakeGoldBtn, false);
    Show(_ghostCharacter, false);
    Show(model, true);
    // A slot holding a character is editable whatever its _unlockBy says; the unlock record is not
    // consulted.
    _unlocked = true;
}

// Changes visibility only. _unlocked keeps the value that CheckUnlockType last gave it.
void OpenCharacterEditorButton::ShowModel() {
    Show(_createIcon, false);
    Show(_fakeAdsBtn, false);
    Show(_fakeGoldBtn, false);
    Show(_ghostCharacter, false);
    if (Targeted_Character* character = _previewModel.Get())
        character->GetSceneObject().SetActive(true);
}

void OpenCharacterEditorButton::Unlock() {
    // The unlock is recorded first because CheckUnlockType reads it back to choose between the
    // create icon and a badge.
    UserDataService::UnlockCharacterSlot(_index);
    CheckUnlockType(true);
}

void OpenCharacterEditorButton::SelectEdit(const SlotAction& action) {
    if (action)
        action(*this);
}
