#include "interaction/drag/Drag_GetChildFromParent2.h"

#include <algorithm>
#include <string>

#include "interaction/input/InputState.h"
#include "interaction/orther/O_SetParent.h"

namespace {

constexpr const char* kLog = "Drag_GetChildFromParent: ";

void Log(const std::string& text) {
    engine::Debug::Log(kLog + text);
}
void Warn(const std::string& text) {
    engine::Debug::LogWarning(kLog + text);
}

}  // namespace

void Drag_GetChildFromParent2::OnEvent() {
    InputState* state = InputState::Instance();
    if (_parent.empty() || !state || !state->_currentHoldObject) {
        Log("Parent stack is empty or current hold object is null.");
        return;
    }
    const auto slots = _parent;
    for (const auto& slot : slots) {
        if (!slot || !slot->CanGetValue(TargetedEventType::GetNewParent))
            continue;
        const auto child = slot->child();
        if (!child)
            continue;
        if (child->GetComponent<O_SetParent>()) {
            state->SetCurentObject(child);
            return;
        }
        Warn("Child does not have O_SetParent component, cannot set current object.");
    }
    const auto top = GetLastChild();
    if (!top) {
        Warn("No child found in parent stack.");
        return;
    }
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
    const auto top = GetLastChild();
    const auto own = top ? top->GetComponent<Targeted_Parent>() : engine::Ref<Targeted_Parent>();
    auto it = own ? std::find(_parent.begin(), _parent.end(), own)
                  : std::find_if(_parent.begin(), _parent.end(),
                                 [](const engine::Ref<Targeted_Parent>& s) { return !s; });
    if (it != _parent.end())
        _parent.erase(it);
    Log("Removed last parent from stack.");
}

bool Drag_GetChildFromParent2::CheckFullStack() const {
    const auto& slots = _defaultParent.empty() ? _parent : _defaultParent;
    return !slots.empty() && HolderHeldCount(slots) >= static_cast<int>(slots.size());
}

bool Drag_GetChildFromParent2::HasOnlyOneStackObjectIDs(
    const engine::Ref<InteractiveObjects>& item) {
    return item && _listOnlyOneStackObjectIDs.Contains(item->objectID());
}

int Drag_GetChildFromParent2::GetIndexChild(const engine::Ref<InteractiveObjects>& item) {
    if (!HasOnlyOneStackObjectIDs(item))
        return -1;
    const ListSpecialID allowed = _listOnlyOneStackObjectIDs.GetValueByKey(item->objectID());
    for (int index : allowed._listID)
        Log("Checking ID " + std::to_string(index));
    for (int index : allowed._listID) {
        Log("Checking child with ID " + std::to_string(index));
        if (index < 0 || static_cast<std::size_t>(index) >= _parent.size()) {
            Warn("_listOnlyOneStackObjectIDs slot " + std::to_string(index) +
                 " is outside _parent on '" + GetSceneObject().Name() + "'");
            continue;
        }
        const auto& slot = _parent[static_cast<std::size_t>(index)];
        if (slot && !slot->child())
            return index;
    }
    return -1;
}

bool Drag_GetChildFromParent2::CanAddChild(const engine::Ref<InteractiveObjects>& item) {
    if (CheckFullStack()) {
        Warn("Parent stack is full, cannot add child.");
        return false;
    }
    if (!item) {
        Warn("Child is null, cannot add.");
        return false;
    }
    if (_parent.empty()) {
        Warn("no slots in _parent on '" + GetSceneObject().Name() + "'");
        return false;
    }
    if (!HolderItemSeatable(item, GetSceneObject().Name()))
        return false;
    const auto top = GetLastChild();
    if (top && top->objectID() != item->objectID() && !_canStackDifferentObjectIDs)
        return false;
    if (HasOnlyOneStackObjectIDs(item) && GetIndexChild(item) == -1) {
        Warn("Cannot find index for child with ID " + std::to_string(item->objectID()));
        return false;
    }
    return true;
}

SeatResult Drag_GetChildFromParent2::Seat(const engine::Ref<InteractiveObjects>& item, int index,
                                          bool useAllParent) {
    const auto& slots = !useAllParent && !_defaultParent.empty() ? _defaultParent : _parent;
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size() || !item)
        return SeatResult::Refused;
    const engine::Ref<Targeted_Parent> slot = slots[static_cast<std::size_t>(index)];
    if (!slot || slot->child()) {
        Log("Parent already has a child, skipping " + HolderSlotName(slot));
        return SeatResult::Occupied;
    }
    const SeatResult result = HolderSeat(*slot, *item.Get(), true);
    if (result == SeatResult::Refused)
        Warn("O_SetParent component is null on parent " + HolderSlotName(slot));
    else if (result == SeatResult::Placed)
        Log("Child added to parent " + HolderSlotName(slot));
    return result;
}

bool Drag_GetChildFromParent2::SetUpStack(const engine::Ref<InteractiveObjects>& item, int index,
                                          bool useAllParent) {
    return Seat(item, index, useAllParent) == SeatResult::Occupied;
}

bool Drag_GetChildFromParent2::Walk(const engine::Ref<InteractiveObjects>& item, bool useAllParent,
                                    const char* what) {
    const auto& slots = useAllParent ? _parent : _defaultParent;
    for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= slots.size())
            continue;
        Warn(std::string(what) + HolderSlotName(slots[static_cast<std::size_t>(i)]));
        const SeatResult result = Seat(item, i, useAllParent);
        if (result != SeatResult::Occupied)
            return result == SeatResult::Placed;
    }
    return false;
}

bool Drag_GetChildFromParent2::AddChild(const engine::Ref<InteractiveObjects>& item) {
    if (!CanAddChild(item))
        return false;
    if (HasOnlyOneStackObjectIDs(item)) {
        Log("Child has only one stack object IDs.");
        const int index = GetIndexChild(item);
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
    for (const auto& slot : _parent)
        if (slot && item && slot->child() == item) {
            slot->SetChild({});
            Log("Removed child from parent " + HolderSlotName(slot));
            return;
        }
    Warn("Child not found in parent stack.");
}

engine::Ref<Targeted_Parent> Drag_GetChildFromParent2::GetEmptyParent() const {
    for (auto it = _parent.rbegin(); it != _parent.rend(); ++it)
        if (*it && !(*it)->child())
            return *it;
    return {};
}

void Drag_GetChildFromParent2::GetParentInChild() {
    _parent.clear();
    engine::Transform& own = GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i)
        if (engine::Transform* child = own.GetChild(i))
            if (auto slot = child->GetSceneObject().GetComponent<Targeted_Parent>())
                _parent.push_back(slot);
}
