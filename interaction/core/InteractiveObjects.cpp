/*
 * Puts a touchable object's events and queries behind its lock and hands them to the lists of its
 * action holder. An event method checks the lock first, then fetches the holder, then runs the
 * matching list through Walk. The two value queries pass the same gate but stop at the first
 * receiver that says it can answer. A tap on a closed lock goes to StartUnlock instead, which
 * branches on the unlock method and may finish in a callback. Those callbacks hold a handle to the
 * lock, not a raw pointer, and test it again before use.
 */
#include "interaction/core/InteractiveObjects.h"

#include <string>

#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "interaction/drop/Drop_ObjectOntoStack.h"
#include "interaction/orther/O_SetParent.h"
#include "services/framework/ads/NewMySimpleAdController.h"

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

namespace {

// Runs fn on every live entry in list order. Indexes are re-checked at each step so a list that
// changes under the walk (designer data must not do this) cannot be read out of range; a failing
// action is logged and the next one still runs.
template <class T, class F>
void Walk(const std::vector<engine::Ref<T>>& list, const char* what, F&& fn) {
    // The size is read again at each step, so an entry appended by a running action is visited in
    // the same walk. If the action at index 0 erased itself, the old entry 1 would move to 0 and
    // be skipped, as i goes on to 1.
    for (std::size_t i = 0; i < list.size(); ++i) {
        T* action = list[i].Get();
        if (!action)
            continue;
        engine::CallGuarded(action, what, [&] { fn(*action); });
    }
}

}  // namespace

void InteractiveObjects::OnFirstFrame() {
    _originPosition = GetTransform().Position();
}

// The error is logged on every call while the holder is missing, not once. Event methods test the
// lock before calling this, so a locked object without a holder reports nothing from them.
InteractiveAction* InteractiveObjects::Actions() const {
    InteractiveAction* actions = _interactiveAction.Get();
    if (!actions)
        engine::Debug::LogError("InteractiveObjects: no InteractiveAction on '" +
                                GetSceneObject().Name() + "'");
    return actions;
}

// This and the next two queries look at the holder alone and ignore the lock. A locked object can
// therefore answer true here while DragEvent still does nothing.
bool InteractiveObjects::CanDrag() {
    InteractiveAction* actions = Actions();
    return actions && actions->canDrag();
}

bool InteractiveObjects::CanDrop() {
    InteractiveAction* actions = Actions();
    return actions && actions->canDrop();
}

bool InteractiveObjects::CanTap() {
    InteractiveAction* actions = Actions();
    return actions && actions->canTap();
}

void InteractiveObjects::DragEvent() {
    if (!Unlocked())
        return;
    if (InteractiveAction* actions = Actions())
        Walk(actions->actionDrags(), "OnEvent", [](InteractiveActionDrag& a) { a.OnEvent(); });
}

void InteractiveObjects::DropEvent() {
    if (!Unlocked())
        return;
    if (InteractiveAction* actions = Actions())
        Walk(actions->actionDrops(), "OnEvent", [](InteractiveActionDrop& a) { a.OnEvent(); });
}

void InteractiveObjects::ClickEvent() {
    // The return applies even when StartUnlock opens the lock at once. With a Free lock the first
    // tap only opens it, and the tap actions run from the second tap on.
    if (!Unlocked()) {
        StartUnlock();
        return;
    }
    if (InteractiveAction* actions = Actions())
        Walk(actions->actionClicks(), "OnEvent", [](InteractiveActionClick& a) { a.OnEvent(); });
}

void InteractiveObjects::TargetedEvent(TargetedEventType type) {
    if (!Unlocked())
        return;
    if (InteractiveAction* actions = Actions())
        Walk(actions->actionTargeted(), "OnEvent",
             [type](InteractiveActionTargeted& a) { a.OnEvent(type); });
}

bool InteractiveObjects::CanGetValue(TargetedEventType type) {
    if (!Unlocked())
        return false;
    InteractiveAction* actions = Actions();
    if (!actions)
        return false;
    bool can = false;
    for (const auto& ref : actions->actionTargeted()) {
        InteractiveActionTargeted* receiver = ref.Get();
        if (!receiver)
            continue;
        // A receiver that fails inside the guard leaves can at false, so the search moves on to
        // the next one.
        engine::CallGuarded(receiver, "CanGetValue", [&] { can = receiver->CanGetValue(type); });
        if (can)
            return true;
    }
    return false;
}

::TargetedValue InteractiveObjects::TargetedValue(TargetedEventType type) {
    if (!Unlocked())
        return {};
    InteractiveAction* actions = Actions();
    if (!actions)
        return {};
    for (const auto& ref : actions->actionTargeted()) {
        InteractiveActionTargeted* receiver = ref.Get();
        if (!receiver)
            continue;
        // Declared inside the loop so that each receiver starts from false and a failing
        // CanGetValue counts as a refusal.
        bool can = false;
        engine::CallGuarded(receiver, "CanGetValue", [&] { can = receiver->CanGetValue(type); });
        if (!can)
            continue;
        // Only the first answerer is asked; a failing answer is none, not a reason to ask on.
        ::TargetedValue value;
        engine::CallGuarded(receiver, "GetValue", [&] { value = receiver->GetValue(type); });
        return value;
    }
    return {};
}

void InteractiveObjects::CharacterDropEvent() {
    if (!Unlocked())
        return;
    if (InteractiveAction* actions = Actions())
        Walk(actions->actionCharacterDrop(), "OnEvent",
             [](InteractiveActionCharacterDrop& a) { a.OnEvent(); });
}

// A lock handle that no longer resolves counts as no lock, so the object then behaves as unlocked.
bool InteractiveObjects::Unlocked() const {
    const LockInteractiveObject* lock = _lockInteractiveObject.Get();
    return !lock || lock->unlocked;
}

void InteractiveObjects::Unlock() {
    if (LockInteractiveObject* lock = _lockInteractiveObject.Get())
        lock->Unlock();
}

void InteractiveObjects::StartUnlock() {
    LockInteractiveObject* lock = _lockInteractiveObject.Get();
    if (!lock)
        return;
    // The handle and the copied id let the callbacks below work after this call has returned, when
    // the lock component may already be gone.
    engine::Ref<LockInteractiveObject> lockRef(lock);
    const int lockID = lock->lockID();
    if (lock->unlockBy() == UnlockBy::Ads) {
        ComprehensiveService* analytics = ComprehensiveService::Instance();
        const std::string placement =
            "Unlock_Item_In_" + (analytics ? analytics->currentBuildingName : std::string());
        auto onReward = [lockRef, lockID] {
            // The reward is kept even when the object went away while the advertisement played.
            if (LockInteractiveObject* live = lockRef.Get())
                live->Unlock();
            else
                UserDataService::UnlockItemInBuilding(lockID);
            // The service is looked up again when the reward arrives, because the pointer fetched
            // above may be out of date by then.
            if (ComprehensiveService* service = ComprehensiveService::Instance())
                service->UnlockItemInBuilding(lockID);
        };
        NewMySimpleAdController* ads = NewMySimpleAdController::Instance();
        ads->NewShowRewardedAd(placement, onReward, {}, {});
        return;
    }
    if (lock->unlockBy() == UnlockBy::Free) {
        // A Free lock that is still closed (a character lock the bar has not set up) opens at
        // the tap without charging; a character lock saves nothing.
        if (lock->isCharacter())
            lock->UnlockAcharacter();
        else
            lock->Unlock();
        return;
    }
    // Any unlock method other than Ads and Free ends up here and is charged the lock's price.
    UserDataService::TrySpentGold(lock->price(), [lockRef] {
        if (LockInteractiveObject* live = lockRef.Get())
            live->Unlock();
    });
}

void InteractiveObjects::GetParentObjectIDs() {
    if (_hasGetParentObjectIDs)
        return;
    // The list is a saved field and may arrive filled while the flag is still false; without the
    // clear, the ids would be appended to the old ones. Stack ids {3, 5} and set-parent ids {5, 8}
    // give {3, 5, 5, 8}: duplicates stay.
    _parentObjectIDs.clear();
    if (const auto stack = GetComponent<Drop_ObjectOntoStack>())
        _parentObjectIDs.insert(_parentObjectIDs.end(), stack->GetObjectIDs().begin(),
                                stack->GetObjectIDs().end());
    if (const auto setParent = GetComponent<O_SetParent>())
        _parentObjectIDs.insert(_parentObjectIDs.end(), setParent->objectIDs().begin(),
                                setParent->objectIDs().end());
    _hasGetParentObjectIDs = true;
}
