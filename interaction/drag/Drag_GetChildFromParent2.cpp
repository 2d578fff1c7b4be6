/*
 * Keeps a pile in one slot list, with an optional second list for ordinary items. AddChild seats
 * an item with an allowed-slot list at its first free index in _parent; other items walk
 * _defaultParent when it has entries and _parent when it has none. The top item, removal and the
 * hand-out read _parent alone, so each default slot has to stand there as well. OnEvent passes the
 * top item to InputState before RemoveLast drops its slot.
 */
#include "interaction/drag/Drag_GetChildFromParent2.h"

#include <string>

#include "interaction/input/InputState.h"

namespace {

constexpr const char* kLog = "Drag_GetChildFromParent: ";
constexpr HolderSeatTexts kSeatTexts{kLog, "O_SetParent component is null on parent ",
                                     "Child added to parent "};

void Log(const std::string& text) {
    engine::Debug::Log(kLog + text);
}
void Warn(const std::string& text) {
    engine::Debug::LogWarning(kLog + text);
}

}  // namespace

void Drag_GetChildFromParent2::OnEvent() {
    const auto top = HolderTopToHandOut(_parent, kLog, false);
    if (!top)
        return;
    if (InputState* state = InputState::Instance())
        state->SetCurentObject(top);
    RemoveLast();
}

engine::Ref<InteractiveObjects> Drag_GetChildFromParent2::GetLastChild() const {
    return HolderTopItem(_parent);
}

void Drag_GetChildFromParent2::RemoveLast() {
    if (_parent.empty()) {
        Warn("Parent stack is empty, cannot remove.");
        return;
    }
    HolderRemoveSlotOf(_parent, GetLastChild());
    Log("Removed last parent from stack.");
}

bool Drag_GetChildFromParent2::CheckFullStack() const {
    // One list decides: with the default slots all taken the pile counts as full even if _parent
    // has a free slot, and CanAddChild passes that answer on for listed ids too.
    return HolderFull(_defaultParent.empty() ? _parent : _defaultParent);
}

bool Drag_GetChildFromParent2::HasOnlyOneStackObjectIDs(
    const engine::Ref<InteractiveObjects>& item) {
    return item && _listOnlyOneStackObjectIDs.Contains(item->objectID());
}

// With _listID 4, 1, 3, slot 4 taken and slot 1 empty, the result is 1 and slot 3 is not examined.
// An index outside _parent is skipped with a warning, so a later one can still match.
int Drag_GetChildFromParent2::GetIndexChild(const engine::Ref<InteractiveObjects>& item) {
    if (!HasOnlyOneStackObjectIDs(item))
        return -1;
    const ListSpecialID allowed = _listOnlyOneStackObjectIDs.GetValueByKey(item->objectID());
    for (int index : allowed._listID)
        Log("Checking ID " + std::to_string(index));
    for (int index : allowed._listID) {
        Log("Checking child with ID " + std::to_string(index));
        const engine::Ref<Targeted_Parent>* slot = HolderSlotAt(_parent, index);
        if (!slot) {
            Warn("_listOnlyOneStackObjectIDs slot " + std::to_string(index) +
                 " is outside _parent on '" + GetSceneObject().Name() + "'");
            continue;
        }
        if (*slot && !(*slot)->child())
            return index;
    }
    return -1;
}

bool Drag_GetChildFromParent2::CanAddChild(const engine::Ref<InteractiveObjects>& item) {
    // The lines below dereference item, so they rely on a null one being refused here.
    if (!HolderMayTake(CheckFullStack(), item, _parent, GetSceneObject().Name(), kLog))
        return false;
    const auto top = GetLastChild();
    if (top && top->objectID() != item->objectID() && !_canStackDifferentObjectIDs)
        return false;
    // This runs after the id rule, so a free allowed slot does not help an item whose id differs
    // from the top one while mixing is off.
    if (HasOnlyOneStackObjectIDs(item) && GetIndexChild(item) == -1) {
        Warn("Cannot find index for child with ID " + std::to_string(item->objectID()));
        return false;
    }
    return true;
}

SeatResult Drag_GetChildFromParent2::Seat(const engine::Ref<InteractiveObjects>& item, int index,
                                          bool useAllParent) {
    // An empty _defaultParent falls back to _parent whatever useAllParent says; index counts
    // within the list chosen here.
    const auto& slots = !useAllParent && !_defaultParent.empty() ? _defaultParent : _parent;
    return HolderSeatLogged(slots, index, item, true, kSeatTexts);
}

bool Drag_GetChildFromParent2::SetUpStack(const engine::Ref<InteractiveObjects>& item, int index,
                                          bool useAllParent) {
    return Seat(item, index, useAllParent) == SeatResult::Occupied;
}

// The indexes come from the list picked here and Seat picks its list again, so both must get the
// same flag. AddChild passes false only when _defaultParent has entries.
bool Drag_GetChildFromParent2::Walk(const engine::Ref<InteractiveObjects>& item, bool useAllParent,
                                    const char* what) {
    return HolderWalkDown(useAllParent ? _parent : _defaultParent, kLog + std::string(what),
                          [&](int i) { return Seat(item, i, useAllParent); }) != -1;
}

bool Drag_GetChildFromParent2::AddChild(const engine::Ref<InteractiveObjects>& item) {
    if (!CanAddChild(item))
        return false;
    if (HasOnlyOneStackObjectIDs(item)) {
        Log("Child has only one stack object IDs.");
        const int index = GetIndexChild(item);
        // The index refers to _parent, so Seat is told to use that list even when default slots
        // exist.
        return index != -1 && Seat(item, index, true) == SeatResult::Placed;
    }
    if (!_defaultParent.empty()) {
        Log("Adding child to default parent stack.");
        return Walk(item, false, "Checking default parent ");
    }
    return Walk(item, true, "Checking parent ");
}

void Drag_GetChildFromParent2::RemoveChild(const engine::Ref<InteractiveObjects>& item) {
    if (_parent.empty()) {
        Warn("Parent stack is empty, cannot remove child.");
        return;
    }
    // Only the child is cleared; the slot stays in _parent and can be filled again, unlike after
    // RemoveLast.
    if (const auto slot = HolderClearSlotOf(_parent, item)) {
        Log("Removed child from parent " + HolderSlotName(slot));
        return;
    }
    Warn("Child not found in parent stack.");
}

engine::Ref<Targeted_Parent> Drag_GetChildFromParent2::GetEmptyParent() const {
    return HolderLastEmptySlot(_parent);
}

// Clearing first keeps a repeated call from adding duplicates. Children without a Targeted_Parent
// take no place, so entries can differ from child indexes: with slots on children 0 and 2, child 2
// becomes entry 1.
void Drag_GetChildFromParent2::GetParentInChild() {
    _parent.clear();
    engine::Transform& own = GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i)
        if (engine::Transform* child = own.GetChild(i))
            if (auto slot = child->GetSceneObject().GetComponent<Targeted_Parent>())
                _parent.push_back(slot);
}
