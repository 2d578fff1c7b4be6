// Drop_Item: the release decision, one function per step of the ladder (see Drop_Item.h).

#include "characters/character/Targeted_Character.h"
#include "characters/devices/Drone.h"
#include "characters/devices/Targeted_Mannequin.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_ReturnToOriginalPosition.h"
#include "interaction/orther/O_ToggleCollider.h"

namespace {

// Accepts null because FeedConversion logs its target and hand before knowing that either exists.
std::string NameOf(const InteractiveObjects* object) {
    return object ? object->GetSceneObject().Name() : std::string("null");
}

/// The character that target answers to GetCharacter; none, with a warning, when it answers none.
engine::Ref<Targeted_Character> CharacterOf(InteractiveObjects& target) {
    auto character =
        target.TargetedValue(TargetedEventType::GetCharacter).AsReceiver<Targeted_Character>();
    if (!character)
        engine::Debug::LogWarning("Drop_Item: '" + NameOf(&target) + "' answers no GetCharacter");
    return character;
}

}  // namespace

void Drop_Item::OnEvent() {
    // The spin ends before any step runs, so it can't keep turning an item that has just been
    // posed or placed.
    if (O_RoutateObject* spin = _rotateObject.Get())
        spin->OnStop();
    InputState* state = InputState::Instance();
    // Without InputState there are no targets to test, so the ladder is skipped and only the final
    // placement remains.
    if (!state) {
        engine::Debug::LogWarning("Drop_Item: no InputState, '" + GetSceneObject().Name() +
                                  "' is placed as it is");
        PlaceOrReturn();
        return;
    }
    // Hold the targets for the whole release: a step may hide or destroy objects.
    const engine::Ref<InteractiveObjects> object = state->_targetInteractiveObject;
    const engine::Ref<InteractiveObjects> hand = state->_targetHand;
    const engine::Ref<InteractiveObjects> head = state->_targetHead;
    const engine::Ref<InteractiveObjects> mannequin = state->_targetManequin;
    Drop_ShrickTo* station = _dropShrickTo.Get();
    // The order decides which step wins: evaluation stops at the first true, so an eaten item is
    // never offered to the drone or worn. The station only has to report CanDrop for the release
    // to end here; nothing is started on it from this method.
    if (FeedConversion(object.Get(), hand.Get()) || Feeding(head.Get()) ||
        (station && station->CanDrop()) || DronePad(object.Get()) ||
        Wearing(object.Get(), head.Get()))
        return;
    // TakeIntoHand is the last operand because it has side effects: it may empty hands and record
    // the item, so the target's id and _itemInHand are checked first. Its result is kept instead
    // of returned, since the per-target action below still gets its turn.
    const bool inHand = hand && hand->objectID() == InteractiveObjects::kCharacterHandID &&
                        _itemInHand && TakeIntoHand(*hand);
    if (DressMannequin(mannequin.Get()))
        return;
    if (O_ActionWithTarget* action = _actionWithTarget.Get(); action && action->CanPlay()) {
        engine::Debug::Log("action");
        action->OnPlay();
        return;
    }
    if (inHand)
        return;  // a hand item taken into a hand never falls or returns
    // Reached by items no step has claimed, and by a hidden item whose worn part loads by address.
    PlaceOrReturn();
}

bool Drop_Item::FeedConversion(InteractiveObjects* object, InteractiveObjects* hand) {
    O_DropFeedConversion* conversion = _dropFeedConversion.Get();
    // The conversion itself decides whether it applies; object and hand are used here only for the
    // log.
    if (!conversion || !conversion->CanDropConversion())
        return false;
    engine::Debug::Log("Drop_Item: OnEvent called with target: " + NameOf(object) +
                       ", hand: " + NameOf(hand));
    conversion->OnPlay();
    return true;
}

bool Drop_Item::Feeding(InteractiveObjects* head) {
    Food* food = _food.Get();
    if (!head || !food || !food->canEat)
        return false;
    const engine::Ref<Targeted_Character> character = CharacterOf(*head);
    // Food may refuse in OnPlay; the release then goes on to the later steps as if no head had
    // been hit.
    if (!character || !food->OnPlay(*this))
        return false;
    // Resolved again because eating runs other code that may have removed the character. The item
    // counts as eaten either way, so the step still ends the release.
    if (Targeted_Character* eater = character.Get())
        MeetRequest(*eater);
    return true;
}

bool Drop_Item::DronePad(InteractiveObjects* object) {
    // A locked pad is treated like no pad, and the item goes on down the ladder.
    if (!object || object->objectID() != InteractiveObjects::kDronePadID || !object->Unlocked())
        return false;
    const engine::Ref<Drone> drone = object->GetComponentInParent<Drone>(true);
    if (!drone)
        return false;  // a pad without its drone lets the item be placed
    // A drone without a board still ends the release: the item stays where it was let go, with
    // only a warning.
    if (DroneBroad* board = drone->_droneBroad.Get())
        board->CheckObjectRequest(engine::Ref<engine::SceneObject>(&GetSceneObject()));
    else
        engine::Debug::LogWarning("Drop_Item: the drone of '" + NameOf(object) + "' has no board");
    return true;
}

bool Drop_Item::Wearing(InteractiveObjects* object, InteractiveObjects* head) {
    const bool overBody = object && object->objectID() == InteractiveObjects::kCharacterBodyID;
    // Hand items are never worn. Past this test at least one target is usable: if head is null,
    // overBody is true and object can be dereferenced below.
    if (_itemInHand || !(overBody || head))
        return false;
    engine::Debug::Log("use item");
    // The head wins over the body.
    const engine::Ref<Targeted_Character> character =
        head ? CharacterOf(*head) : CharacterOf(*object);
    Targeted_Character* wearer = character.Get();
    // A head that answers no character is not replaced by the body, even when both are under the
    // item.
    if (!wearer)
        return false;
    // The part is already on the item, so the item itself is worn: it stays visible, its colliders
    // become triggers and the release ends.
    if (BaseItem* part = _baseItem.Get()) {
        wearer->EquipItem(*this, *part, part->id());
        TriggerColliders();
        return true;
    }
    // The worn part loads by address; the hidden item still passes the later steps.
    wearer->EquipItem(*this, std::function<void()>{});
    GetSceneObject().SetActive(false);
    return false;
}

bool Drop_Item::TakeIntoHand(InteractiveObjects& hand) {
    engine::Debug::Log("hand");
    // Making room runs drop code that may destroy the hand, so a reference is kept to test it
    // afterwards.
    const engine::Ref<InteractiveObjects> keepHand(&hand);
    const engine::Ref<Targeted_Character> character = CharacterOf(hand);
    const std::optional<HandType> handType =
        hand.TargetedValue(TargetedEventType::GetHandType).AsEnum<HandType>();
    // Both answers are checked before MakeRoom, so a hand that can't take the item doesn't lose
    // what it already holds.
    if (!character)
        return false;
    if (!handType) {
        engine::Debug::LogWarning("Drop_Item: '" + NameOf(&hand) + "' answers no GetHandType");
        return false;
    }
    MakeRoom(*character, hand);
    Targeted_Character* holder = character.Get();
    // Both are tested again after the drop. Returning false here lets the item be placed, although
    // room has already been made.
    if (!holder || !keepHand)
        return false;
    // The item is recorded before the reload, so the character chooses its clips with the new item
    // counted.
    holder->AddItem(baseObj(), this, *handType);
    holder->ReloadAnim();
    InputState* state = InputState::Instance();
    // The panel is opened only if it isn't up yet, while the bar is requested each time it is not
    // already active.
    if (state && !state->characterBarActive) {
        if (UIManager* ui = UIManager::Instance();
            ui && !ui->UIActive(UIType::CharacterAnimationPanel))
            ui->ShowUI(UIType::CharacterAnimationPanel);
        CharacterAnimationEvent::ShowAnimBar();
    }
    hand.TargetedEvent(TargetedEventType::NewChild);
    if (O_SetParent* setParent = _setParent.Get())
        setParent->SetInteractiveParent(keepHand);
    engine::Transform& transform = GetTransform();
    // The seat must become the parent before the local position is set below. If the hand gives no
    // seat, the pose is applied under the current parent.
    if (const auto seat = hand.TargetedValue(TargetedEventType::GetNewParent).AsTransform())
        transform.SetParent(seat.Get(), true);
    if (*handType == HandType::Right) {
        engine::Debug::Log("right");
        _handOffset = _transformOffset;
    } else {
        engine::Debug::Log("left");
        _handOffset = _leftTransformOffset;
    }
    transform.SetLocalPosition(_handOffset._position);
    // Rotation goes through ObjectRotate, unlike SwapHands, which sets the angles directly; an
    // item without one keeps its rotation.
    if (ObjectRotate* rotate = _rotate.Get()) {
        rotate->_setParentRotation = _handOffset._rotation;
        rotate->OnPlay(RotationEvent::SetParent);
    }
    TriggerColliders();
    if (InteractiveObjects* self = baseObj())
        self->_isOnHand = true;
    holder->SaveClothingData(false);
    MeetRequest(*holder);
    // An item that insists on one hand is first taken fully into the hand it was dropped on, then
    // moved. With _targetHand Right and a drop on Left, it gets the left pose and record before
    // the swap; None accepts either hand.
    if (_targetHand != HandType::None && _targetHand != *handType)
        holder->SpecialSwapHands(*this, _targetHand);
    return true;
}

void Drop_Item::MakeRoom(Targeted_Character& character, InteractiveObjects& hand) {
    const int held = character.GetItemSlot();
    // A two-hand item needs everything dropped as soon as held is 1; a one-hand item only when
    // held is 2. With _handSlot 1 and held 1, the other hand may keep its item, so just the target
    // hand is told to drop.
    if ((_handSlot == 2 && held > 0) || (_handSlot != 2 && held == 2)) {
        character.DropAllItem();
        return;
    }
    engine::Debug::Log("Start Drop");
    hand.TargetedEvent(TargetedEventType::CharacterDrop);
}

void Drop_Item::MeetRequest(Targeted_Character& character) {
    // An explicit kind wins over the food's own, so a drink marked with another request meets that
    // one. An item with neither a kind nor food meets nothing.
    if (_requestType != CharacterRequestType::None) {
        character.MeetTheRequirements(_requestType);
        return;
    }
    if (Food* food = _food.Get())
        character.MeetTheRequirements(food->GetWater() ? CharacterRequestType::Drink
                                                       : CharacterRequestType::Food);
}

bool Drop_Item::DressMannequin(InteractiveObjects* mannequin) {
    // Requires _itemInHand to be false, while TakeIntoHand requires it to be true, so one release
    // can't do both.
    if (!mannequin || _itemInHand || mannequin->objectID() != InteractiveObjects::kMannequinID)
        return false;
    engine::Debug::Log("Equip item to mannequin");
    const engine::Ref<Targeted_Mannequin> dummy =
        mannequin->TargetedValue(TargetedEventType::GetMannequin).AsReceiver<Targeted_Mannequin>();
    if (!dummy) {
        engine::Debug::LogWarning("Drop_Item: '" + NameOf(mannequin) + "' answers no GetMannequin");
        return false;
    }
    engine::Debug::Log("Equipping item to mannequin: " + dummy->GetSceneObject().Name());
    // Held across EquipItem, which runs other code; the hide event is sent only if the target
    // still exists.
    const engine::Ref<InteractiveObjects> keep(mannequin);
    if (!dummy->EquipItem(*this))
        return false;  // refused (no attach point for the slot): the ordinary placement follows
    if (keep)
        keep->TargetedEvent(TargetedEventType::HidePoint);
    return true;
}

void Drop_Item::PlaceOrReturn() {
    // Going home takes precedence, and the O_SetParent placement is only the fallback. With
    // neither component the item is left where it is.
    if (O_ReturnToOriginalPosition* home = GetComponent<O_ReturnToOriginalPosition>().Get()) {
        home->OnPlay();
        return;
    }
    engine::Debug::LogWarning("O_ReturnToOriginalPosition component is missing.");
    if (O_SetParent* setParent = _setParent.Get())
        setParent->OnPlay();
}

void Drop_Item::TriggerColliders() {
    if (O_ToggleCollider* colliders = GetComponent<O_ToggleCollider>().Get())
        colliders->TriggerAll();
}
