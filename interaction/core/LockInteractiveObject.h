#pragma once
// LockInteractiveObject: the lock of an interactive object, opened for gold or by a rewarded
// advertisement. While closed, its object ignores every event except a tap (which starts the
// unlock) and answers no query.
//
// At its first frame a building lock opens when the saved record lists its id or the game runs in
// test mode (the overlay is then left as the scene has it); otherwise SetupUI shows the overlay
// and badges for its unlock method. A character lock (_isCharacter) is set up by the character bar.

#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// The lock of an interactive object.
class LockInteractiveObject : public engine::Component {
  public:
    /// First frame: opens from the saved list or test mode, else SetupUI (character locks:
    /// nothing).
    void OnFirstFrame() override;

    /// Opens the lock, hides the overlay and appends lockID to the saved list of opened locks.
    void Unlock();
    /// Stores the unlock method and runs SetupUI (a Gold or Ads lock closes again).
    void SetUnlockBy(UnlockBy unlockBy);
    /// Opens a character lock and hides the overlay; saves nothing.
    void UnlockAcharacter();
    /// Shows the overlay and the badge of the unlock method, writes the price, and sets unlocked
    /// to (unlockBy == Free); a Free lock hides the overlay.
    void SetupUI();

    /// A character's lock (set up by the character bar, never saved).
    bool isCharacter() const { return _isCharacter; }
    /// Id recorded in the saved list of opened locks.
    int lockID() const { return _lockID; }
    /// How the lock opens.
    UnlockBy unlockBy() const { return _unlockBy; }
    /// Gold price of a Gold lock (default 10).
    int price() const { return _price; }

    /// The lock is open; false at creation.
    bool unlocked = false;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_isCharacter", _isCharacter);
        v("_lockID", _lockID);
        v("_unlockBy", _unlockBy);
        v("_price", _price);
        v("_canvas", _canvas);
        v("_goldUnlockBtn", _goldUnlockBtn);
        v("_adsUnlockBtn", _adsUnlockBtn);
        v("_priceTxt", _priceTxt);
        v("unlocked", unlocked);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Unlock", &LockInteractiveObject::Unlock);
        v("UnlockAcharacter", &LockInteractiveObject::UnlockAcharacter);
        v("SetupUI", &LockInteractiveObject::SetupUI);
    }

  private:
    /// Activates a required overlay object; a missing one is reported, not fatal.
    void Show(const engine::Ref<engine::SceneObject>& object, const char* field, bool active);

    bool _isCharacter = false;
    int _lockID = 0;
    UnlockBy _unlockBy = UnlockBy::Free;
    int _price = 10;
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<engine::SceneObject> _goldUnlockBtn;
    engine::Ref<engine::SceneObject> _adsUnlockBtn;
    engine::Ref<engine::Text> _priceTxt;
};
