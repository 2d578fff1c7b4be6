/*
 * Runs one clothing entry from setup to tap. Setup stores the entry, works out whether it is
 * locked and connects the button to OnTap. A tap then takes one of three paths: take the entry
 * off, wear it, or start an unlock that ends in Unlocked. Wearing and taking off are only
 * announced as CustomCharacterEvent commands. The outline doubles as state, since OnTap reads it
 * to tell whether a tap should undress.
 */
#include "characters/editor/SelectClothingButton.h"

#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "foundation/game/events/CustomCharacterEvent.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "town/tutorial/TutotialManager.h"

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

namespace {

/// What a Gold entry costs in the editor.
constexpr int kClothingPrice = 10;

}  // namespace

void SelectClothingButton::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get())
        o->SetActive(shown);
}

void SelectClothingButton::Setup(CustomType itemType, int clothingID,
                                 engine::Ref<engine::Sprite> thumb, UnlockBy unlockBy,
                                 bool canUnequip) {
    // The type and id must be stored before CheckUnlock, which builds the unlock key from them.
    _itemType = itemType;
    _clothingID = clothingID;
    _unlockBy = unlockBy;
    _canUnequip = canUnequip;
    if (engine::Image* image = _itemThumb.Get())
        image->SetSprite(std::move(thumb));
    CheckUnlock(unlockBy);
    // Setup may run again with another entry. A second listener would make one tap run OnTap
    // twice, so wiring happens once, and OnTap reads the fields current at the time of the tap.
    if (wired_)
        return;
    engine::Button* button = _button.Get();
    if (!button) {
        engine::Debug::LogWarning("SelectClothingButton: _button is missing on " +
                                  GetSceneObject().Name());
        return;
    }
    // Set only after the button was found, so a Setup that failed for lack of one can be retried.
    wired_ = true;
    button->OnClick().AddListener(*this, [this] { OnTap(); });
}

// Any one of the three conditions opens the entry and hides both badges. Otherwise at most one
// badge shows, the one matching unlockBy.
void SelectClothingButton::CheckUnlock(UnlockBy unlockBy) {
    GameManager* game = GameManager::Instance();
    if (unlockBy == UnlockBy::Free ||
        UserDataService::CheckClothingUnlocked(ClothingUnlockKey(_itemType, _clothingID)) ||
        (game && game->testMode)) {
        _unlock = true;
        Show(_goldUnlockBtn, false);
        Show(_adsUnlockBtn, false);
        return;
    }
    Show(_goldUnlockBtn, unlockBy == UnlockBy::Gold);
    Show(_adsUnlockBtn, unlockBy == UnlockBy::Ads);
}

// A missing outline object reads as not outlined, so such an entry can't be taken off by tapping.
bool SelectClothingButton::outlined() const {
    const engine::SceneObject* outline = _outLine.Get();
    return outline && outline->ActiveSelf();
}

void SelectClothingButton::ShowOutLine() {
    Show(_outLine, true);
}

void SelectClothingButton::HideOutline() {
    Show(_outLine, false);
}

void SelectClothingButton::Unlocked() {
    Show(_goldUnlockBtn, false);
    Show(_adsUnlockBtn, false);
    ShowOutLine();
    CustomCharacterEvent::PreviewModelEquipItem(_itemType, _clothingID);
    _unlock = true;
}

void SelectClothingButton::OnTap() {
    if (TutotialManager* tutorial = TutotialManager::Instance())
        tutorial->DestroyTut(false);
    if (ComprehensiveService* analytics = ComprehensiveService::Instance())
        analytics->LogCheckPoint(4);
    // Tested before the wear path, because a worn entry is normally unlocked too and would
    // otherwise just be put on again. With _canUnequip false, a tap on an outlined entry does wear
    // it again.
    if (_canUnequip && outlined()) {
        HideOutline();
        CustomCharacterEvent::PreviewModelUnequipItem(_itemType, _clothingID);
        return;
    }
    if (_unlock) {
        ShowOutLine();
        CustomCharacterEvent::PreviewModelEquipItem(_itemType, _clothingID);
        return;
    }
    const std::string key = ClothingUnlockKey(_itemType, _clothingID);
    // The callbacks may run after the panel has dropped this button, so they hold a reference to
    // check instead of a bare this.
    const engine::Ref<SelectClothingButton> self(this);
    if (_unlockBy == UnlockBy::Gold) {
        UserDataService::TryUnlockClothing(kClothingPrice, key, [self] {
            if (SelectClothingButton* button = self.Get())
                button->Unlocked();
        });
        return;
    }
    NewMySimpleAdController* ads = NewMySimpleAdController::Instance();
    if (!ads) {
        engine::Debug::LogWarning("SelectClothingButton: no ad controller to unlock " + key);
        return;
    }
    // Reached by locked entries that are not Gold. The reward is recorded through the copied key
    // before the button is looked up, so the unlock counts even if the button is gone by then.
    ads->NewShowRewardedAd("Unlock_Custom_Item", [self, key] {
        UserDataService::UnlockClothing(key);
        if (SelectClothingButton* button = self.Get())
            button->Unlocked();
    });
}
