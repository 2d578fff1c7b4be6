/*
 * Hands items out of a slot list from the lowest index and seats new ones from the highest.
 * OnEvent takes the top item, informs the optional board and tween, makes the item current in
 * InputState and then drops its slot from _parent. AddChild asks CanAddChild first, then uses the
 * reserved slot or walks the list through Seat, whose result says whether the walk goes on. A
 * hand-out shortens _parent, and reserved indexes count positions in the list as it stands.
 */
#include "interaction/drag/Drag_GetChildFromParent.h"

#include <string>

#include "interaction/drag/HolderSeat.h"
#include "interaction/input/InputState.h"

namespace {

constexpr const char* kLog = "Drag_GetChildFromParent: ";

}  // namespace

void Drag_GetChildFromParent::OnEvent() {
    const auto top = HolderTopToHandOut(_parent, kLog, true);
    if (!top)
        return;
    if (Drone* drone = _drone.Get()) {
        if (DroneBroad* board = drone->_droneBroad.Get())
            board->RemoveObjectRequest(&top->GetSceneObject());
        else
            engine::Debug::LogWarning(std::string(kLog) + "_droneBroad missing on drone '" +
                                      drone->GetSceneObject().Name() + "'");
    }
    if (TA_UpdateTransform* tween = _taUpdateTransform.Get())
        tween->SetIsPlayTween(false);
    if (InputState* state = InputState::Instance())
        state->SetCurentObject(top);
    // RemoveLast works out the top item afresh instead of taking top, so what it removes depends
    // on the slots as they stand after the calls above.
    RemoveLast();
}

engine::Ref<Targeted_Parent> Drag_GetChildFromParent::GetEmptyParent() const {
    return HolderLastEmptySlot(_parent);
}

engine::Ref<InteractiveObjects> Drag_GetChildFromParent::GetLastChild() const {
    return HolderTopItem(_parent);
}

void Drag_GetChildFromParent::RemoveLast() {
    if (_parent.empty())
        return;
    HolderRemoveSlotOf(_parent, GetLastChild());
}

bool Drag_GetChildFromParent::CheckFullStack() const {
    return HolderFull(_parent);
}

bool Drag_GetChildFromParent::HasOnlyOneStackObjectIDs(
    const engine::Ref<InteractiveObjects>& item) {
    return item && _listOnlyOneStackObjectIDs.Contains(item->objectID());
}

// For an id mapped to 2 in a list of three slots, the result is 2 while the third slot is empty
// and -1 once it holds a child or its entry is unset.
int Drag_GetChildFromParent::GetIndexChild(const engine::Ref<InteractiveObjects>& item) {
    if (!HasOnlyOneStackObjectIDs(item))
        return -1;
    const int index = _listOnlyOneStackObjectIDs.GetValueByKey(item->objectID());
    const engine::Ref<Targeted_Parent>* slot = HolderSlotAt(_parent, index);
    if (!slot) {
        engine::Debug::LogWarning(std::string(kLog) + "_listOnlyOneStackObjectIDs slot " +
                                  std::to_string(index) + " is outside _parent on '" +
                                  GetSceneObject().Name() + "'");
        return -1;
    }
    return *slot && !(*slot)->child() ? index : -1;
}

// The reserved-slot test comes first, so an item whose own slot is taken is refused even when
// others are free. The id rule looks at the top item alone: over a top of id 5, an item of id 7
// needs _canStackDifferentObjectIDs.
bool Drag_GetChildFromParent::CanAddChild(const engine::Ref<InteractiveObjects>& item) {
    bool accepted = false;
    if (HasOnlyOneStackObjectIDs(item) && GetIndexChild(item) == -1) {
        accepted = false;
    } else if (CheckFullStack() || !item) {
        accepted = false;
    } else if (_parent.empty()) {
        // An empty list does not count as full, so a holder without slots needs its own refusal.
        engine::Debug::LogWarning(std::string(kLog) + "no slots in _parent on '" +
                                  GetSceneObject().Name() + "'");
    } else if (HolderItemSeatable(item, GetSceneObject().Name())) {
        const auto top = GetLastChild();
        accepted = !top || top->objectID() == item->objectID() || _canStackDifferentObjectIDs;
    }
    engine::Debug::Log(accepted ? "can add: true" : "can add: false");
    return accepted;
}

SeatResult Drag_GetChildFromParent::Seat(const engine::Ref<InteractiveObjects>& item, int index) {
    const engine::Ref<Targeted_Parent>* entry = HolderSlotAt(_parent, index);
    if (!entry || !item)
        return SeatResult::Refused;
    // The entry is copied because a pointer into _parent would dangle if seating changed the list.
    const engine::Ref<Targeted_Parent> slot = *entry;
    if (!slot) {
        engine::Debug::LogWarning(std::string(kLog) + "Parent is null, skipping.");
        // An unset entry counts as taken, so the walk steps past it; Refused would end the walk.
        return SeatResult::Occupied;
    }
    const SeatResult result = HolderSeat(*slot, *item.Get(), true);
    if (result == SeatResult::Placed)
        if (TA_UpdateTransform* tween = _taUpdateTransform.Get()) {
            tween->SetIsPlayTween(false);
            tween->PlayTween();
        }
    return result;
}

bool Drag_GetChildFromParent::SetUpStack(const engine::Ref<InteractiveObjects>& item, int index) {
    return Seat(item, index) == SeatResult::Occupied;
}

bool Drag_GetChildFromParent::AddChild(const engine::Ref<InteractiveObjects>& item) {
    if (!CanAddChild(item)) {
        engine::Debug::Log("Add false");
        return false;
    }
    // CanAddChild has already turned away an id whose reserved slot gives -1.
    if (HasOnlyOneStackObjectIDs(item))
        return Seat(item, GetIndexChild(item)) == SeatResult::Placed;
    return HolderWalkDown(_parent, std::string(kLog) + "Checking parent ",
                          [&](int i) { return Seat(item, i); }) != -1;
}

void Drag_GetChildFromParent::RemoveChild(const engine::Ref<InteractiveObjects>& item) {
    HolderClearSlotOf(_parent, item);
}

void Drag_GetChildFromParent::DeleteAllChild() {
    // A copy, since deactivating an item can run code that edits _parent; slot is tested again
    // below in case that code destroyed it.
    const auto slots = _parent;
    for (const auto& slot : slots) {
        if (!slot)
            continue;
        if (const auto child = slot->child())
            child->GetSceneObject().SetActive(false);
        if (slot)
            slot->SetChild({});
    }
}
