/*
 * Keeps the open flag, the overlay and the unlock badges in step for one lock. The first frame
 * either opens the lock or calls SetupUI, which derives the flag from the unlock method; the
 * unlock calls later set the flag and hide the overlay.
 */
#include "interaction/core/LockInteractiveObject.h"

#include <string>

#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"

namespace {

bool TestMode() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->testMode;
}

}  // namespace

void LockInteractiveObject::OnFirstFrame() {
    if (_isCharacter)
        return;
    // Opening through test mode sets only the flag and writes nothing to the saved list.
    if (UserDataService::ItemInBuildingUnlocked(_lockID) || TestMode()) {
        unlocked = true;
        return;
    }
    SetupUI();
}

void LockInteractiveObject::Unlock() {
    unlocked = true;
    Show(_canvas, "_canvas", false);
    UserDataService::UnlockItemInBuilding(_lockID);
}

void LockInteractiveObject::SetUnlockBy(UnlockBy unlockBy) {
    _unlockBy = unlockBy;
    SetupUI();
}

void LockInteractiveObject::UnlockAcharacter() {
    unlocked = true;
    Show(_canvas, "_canvas", false);
}

void LockInteractiveObject::SetupUI() {
    const bool free = _unlockBy == UnlockBy::Free;
    Show(_canvas, "_canvas", !free);
    // Ads gives a visible overlay, a closed lock and only the ads badge; Free gives a hidden
    // overlay, an open lock and no badge.
    unlocked = free;
    Show(_goldUnlockBtn, "_goldUnlockBtn", _unlockBy == UnlockBy::Gold);
    Show(_adsUnlockBtn, "_adsUnlockBtn", _unlockBy == UnlockBy::Ads);
    if (_priceTxt)
        _priceTxt->SetText(std::to_string(_price));
}

void LockInteractiveObject::Show(const engine::Ref<engine::SceneObject>& object, const char* field,
                                 bool active) {
    if (!object) {
        engine::Debug::LogWarning("LockInteractiveObject: " + std::string(field) + " missing on '" +
                                  GetSceneObject().Name() + "'");
        return;
    }
    object->SetActive(active);
}
