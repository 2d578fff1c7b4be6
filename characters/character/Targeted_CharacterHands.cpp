// Targeted_Character: the hands (records, drops, swaps), the saved hand items and the animation
// states that concern hands and clothes.

#include <algorithm>

#include <fmt/format.h>

#include "characters/character/CharacterReference.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/framework/AssetLoaderService.h"
#include "foundation/game/DataAssetManager.h"
#include "interaction/consume/Food.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/drop/Drop_DestroyObject.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_PlayAnimation.h"

namespace {

HandType OtherHand(HandType hand) {
    return hand == HandType::Left ? HandType::Right : HandType::Left;
}

}  // namespace

// Hand records ----------------------------------------------------------------------------------

void Targeted_Character::AddItem(const engine::Ref<InteractiveObjects>& object,
                                 const engine::Ref<Drop_Item>& item, HandType hand) {
    if (CharacterReference* rig = Rig("AddItem"))
        rig->SetHandInfor(object, item, hand);
}

void Targeted_Character::RemoveItem(HandType hand) {
    if (CharacterReference* rig = Rig("RemoveItem"))
        rig->ClearHandInfor(hand);
}

int Targeted_Character::GetItemSlot() const {
    CharacterReference* rig = Rig("GetItemSlot");
    // A character without a rig reports zero slots.
    return rig ? rig->GetItemSlotMax() : 0;
}

void Targeted_Character::ToggleHand(bool enabled) {
    CharacterReference* rig = Rig("ToggleHand");
    if (!rig)
        return;
    for (HandType hand : {HandType::Left, HandType::Right})
        if (Targeted_CharacterHand* own = rig->Hand(hand))
            own->ToggleCollider(enabled);
}

void Targeted_Character::DropAllItem() {
    // The special clip is forgotten before the drop, and even when there is no rig to drop from.
    _specialAnim.clear();
    if (CharacterReference* rig = Rig("DropAllItem"))
        rig->DropAllItem();
}

void Targeted_Character::DropItem(HandType hand) {
    CharacterReference* rig = Rig("DropItem");
    if (!rig)
        return;
    // The record is read before the drop, because dropping can clear it. Only a held object with
    // O_PlayAnimation ends the special clip; dropping anything else leaves _specialAnim alone.
    if (std::optional<HandInfor> record = rig->GetHandInfor(hand))
        if (InteractiveObjects* held = record->baseObject().Get();
            held && held->GetComponent<O_PlayAnimation>())
            _specialAnim.clear();
    rig->DropItem(hand);
}

// Swaps -----------------------------------------------------------------------------------------

void Targeted_Character::SwapHands(int group, HandType hand) {
    // StateEvent later uses this hand to find the item whose offset it moves, so it is stored even
    // when the swap goes no further.
    _currentAnimHand = hand;
    CharacterReference* rig = Rig("SwapHands");
    if (!rig)
        return;
    if (std::optional<HandInfor> record = rig->GetHandInfor(hand)) {
        if (Drop_Item* item = record->item().Get()) {
            const std::vector<int>& groups = item->animGroupIDs();
            // An item that already offers the requested group stays where it is, and only the
            // opposite hand is emptied. For example, with group 7, the right hand and an item
            // offering {3, 7}, the left hand drops and the method returns. With an item offering
            // {3}, or no record or item at all, control falls through to the rig's swap.
            if (std::find(groups.begin(), groups.end(), group) != groups.end()) {
                rig->DropItem(OtherHand(hand));
                return;
            }
        }
    }
    rig->SwapHands(hand);
}

void Targeted_Character::SwapHands(Drop_Item& item, HandType hand) {
    // Without food nothing changes, not even _currentAnimHand.
    if (!_food)
        return;
    _currentAnimHand = hand;
    if (CharacterReference* rig = Rig("SwapHands"))
        rig->SwapHands(item, hand);
}

// Unlike SwapHands with an item, this needs no food and leaves _currentAnimHand as it was, so
// later offset events still refer to the earlier hand.
void Targeted_Character::SpecialSwapHands(Drop_Item& item, HandType hand) {
    if (CharacterReference* rig = Rig("SpecialSwapHands"))
        rig->SwapHands(item, hand);
}

// Animation states ------------------------------------------------------------------------------

void Targeted_Character::StateEvent(const CharacterOnStateEvent& event) {
    CharacterReference* rig = Rig("StateEvent");
    switch (event.EventType) {
        case CharacterOnStateEventType::EatAndDrink:
            if (Food* food = _food.Get()) {
                // The callback holds a reference instead of the raw rig pointer and checks it when
                // called, so a rig that is gone by then, or was never there, drops nothing.
                engine::Ref<CharacterReference> eater(rig);
                food->EatAndDrink([eater](HandType hand) {
                    if (CharacterReference* live = eater.Get())
                        live->DropItem(hand);
                });
                // Forgetting the food makes a repeated EatAndDrink event do nothing until new food
                // is set.
                _food = nullptr;
            }
            break;
        case CharacterOnStateEventType::UnequipItem:
            // Only the effect depends on the rig; the item is unequipped either way.
            if (rig)
                rig->PlayParicle(CustomType::Dress);
            UnequipItem(event.itemType);
            break;
        case CharacterOnStateEventType::StartUpdateTranformOffset:
        case CharacterOnStateEventType::ReturnUpdateTranformOffset: {
            if (!rig)
                break;
            // The event names no hand, so the one stored by the last SwapHands call decides which
            // item moves. An empty hand ends the case quietly.
            std::optional<HandInfor> record = rig->GetHandInfor(_currentAnimHand);
            Drop_Item* item = record ? record->item().Get() : nullptr;
            if (!item)
                break;
            // Both event types move the item, with the type passed as a number to tell them apart;
            // only the start event also plays a sound.
            item->LocalMove(event.animName, static_cast<int>(event.EventType));
            if (event.EventType == CharacterOnStateEventType::StartUpdateTranformOffset)
                item->PlaySFX(event.animName, static_cast<int>(_size));
            break;
        }
        default:
            break;
    }
}

// Saved hand items ------------------------------------------------------------------------------

void Targeted_Character::LoadHandItem(int left, int right) {
    if (_handItemLoaded)
        return;
    // The flag is set before any loading starts, so a second call is ignored even while the first
    // is still loading or after it failed. A negative id means no item for that hand:
    // LoadHandItem(-1, 4) requests item 4 for the right hand and leaves the left alone.
    _handItemLoaded = true;
    if (left >= 0)
        LoadOneHandItem(left, HandType::Left);
    if (right >= 0)
        LoadOneHandItem(right, HandType::Right);
}

void Targeted_Character::LoadOneHandItem(int id, HandType hand) {
    DataAssetManager* data = DataAssetManager::Instance();
    const Tessik::AssetReference address =
        data ? data->GetHandheldItemAsset(id) : Tessik::AssetReference();
    // A missing data manager leaves a default reference, which goes through this same check as an
    // unknown id.
    if (!address.RuntimeKeyIsValid()) {
        engine::Debug::LogWarning(
            fmt::format("LoadHandItem: no hand item {0} for {1}; the {2} "
                        "hand stays empty",
                        id, GetSceneObject().Name(), ToString(hand)));
        return;
    }
    // The load can finish after the character is gone, so the callback captures a reference and
    // tests it before use.
    engine::Ref<Targeted_Character> self(this);
    Tessik::AssetLoaderService::LoadAssetAsync<Tessik::AssetReference, engine::Prefab>(address)
        .Completed([self, hand](const engine::AssetHandle<engine::Prefab>& done) {
            Targeted_Character* me = self.Get();
            engine::Prefab* prefab = done.Result().Get();
            if (me && done.Status() == engine::AsyncOperationStatus::Succeeded && prefab)
                me->TakeHandItem(*prefab, hand);
        });
}

void Targeted_Character::TakeHandItem(const engine::Prefab& prefab, HandType hand) {
    InputState* state = InputState::Instance();
    // Without an InputState the item is instantiated with a null parent.
    engine::Transform* root = state ? state->mapDefaultParent().Get() : nullptr;
    engine::SceneObject* made = engine::Instantiate(prefab, root);
    if (!made)
        return;
    engine::Debug::LogWarning(fmt::format("{0} Hand: {1} CharacterName: {2} CharacterID: {3}",
                                          hand == HandType::Left ? "Left" : "Right", made->Name(),
                                          GetSceneObject().Name(), _characterID));
    if (InteractiveObjects* interactive = made->GetComponent<InteractiveObjects>().Get())
        interactive->DragEvent();
    // Automatic restore is switched off on this instance before it goes into the hand.
    if (Drop_DestroyObject* restore = made->GetComponent<Drop_DestroyObject>().Get())
        restore->_autoRestore = false;
    CharacterReference* rig = Rig("LoadHandItem");
    Drop_Item* item = made->GetComponent<Drop_Item>().Get();
    Targeted_CharacterHand* into = rig ? rig->Hand(hand) : nullptr;
    // Both the item component and a hand on the rig are needed; if either is missing, the swap is
    // skipped with a warning.
    if (!item || !into) {
        engine::Debug::LogWarning("LoadHandItem: " + made->Name() + " cannot go into a hand of " +
                                  GetSceneObject().Name());
        return;
    }
    item->SwapHands(*into);
    // The load is asynchronous, so the character may have lain down in the meantime.
    // SetMainAnimType drops items only at the moment of the change, so an item arriving later has
    // to be dropped here.
    if (_mainAnimType == MainAnimType::Down)  // a lying character holds nothing
        rig->DropItem(hand);
}
