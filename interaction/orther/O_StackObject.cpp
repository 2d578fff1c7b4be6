#include "interaction/orther/O_StackObject.h"

#include <algorithm>
#include <string>

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("O_StackObject: " + text);
}
void Warn(const std::string& text) {
    engine::Debug::LogWarning("O_StackObject: " + text);
}

}  // namespace

engine::Ref<InteractiveObjects> O_StackObject::GetLastChild() const {
    for (const auto& slot : _parent)
        if (slot && slot->child()) {
            Log("Last child found in parent " + HolderSlotName(slot));
            return slot->child();
        }
    return {};
}

bool O_StackObject::CheckFullStack() const {
    if (_parent.empty())
        return false;
    const int held = HolderHeldCount(_parent);
    Log("Children " + std::to_string(held) + " of " + std::to_string(_parent.size()));
    return held >= static_cast<int>(_parent.size());
}

bool O_StackObject::CanAddChild(const engine::Ref<InteractiveObjects>& item) {
    if (CheckFullStack()) {
        engine::Debug::LogWarning(
            "Drag_GetChildFromParent: Parent stack is full, cannot add child.");
        return false;
    }
    if (!item) {
        engine::Debug::LogWarning("Drag_GetChildFromParent: Child is null, cannot add.");
        return false;
    }
    if (_parent.empty()) {
        Warn("no slots in _parent on '" + GetSceneObject().Name() + "'");
        return false;
    }
    if (!HolderItemSeatable(item, GetSceneObject().Name()))
        return false;
    const auto top = GetLastChild();
    return !top || top->objectID() == item->objectID();
}

SeatResult O_StackObject::Seat(const engine::Ref<InteractiveObjects>& item, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _parent.size() || !item)
        return SeatResult::Refused;
    const engine::Ref<Targeted_Parent> slot = _parent[static_cast<std::size_t>(index)];
    if (!slot || slot->child()) {
        Log("Parent already has a child, skipping " + HolderSlotName(slot));
        return SeatResult::Occupied;
    }
    const SeatResult result = HolderSeat(*slot, *item.Get(), false);
    if (result == SeatResult::Refused)
        Warn("Cannot seat on parent " + HolderSlotName(slot));
    else
        Log("Child set up on parent " + HolderSlotName(slot));
    return result;
}

bool O_StackObject::SetUpStack(const engine::Ref<InteractiveObjects>& item, int index) {
    return Seat(item, index) == SeatResult::Occupied;
}

bool O_StackObject::AddChild(const engine::Ref<InteractiveObjects>& item) {
    Log("Trying to add child");
    if (!CanAddChild(item))
        return false;
    Log("Adding child");
    for (int i = static_cast<int>(_parent.size()) - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= _parent.size())
            continue;
        Warn("Checking parent " + HolderSlotName(_parent[static_cast<std::size_t>(i)]));
        const SeatResult result = Seat(item, i);
        if (result == SeatResult::Placed) {
            Log("Child added to parent " + HolderSlotName(_parent[static_cast<std::size_t>(i)]));
            return true;
        }
        if (result == SeatResult::Refused)
            return false;
    }
    return false;
}

void O_StackObject::RemoveLast() {
    if (_parent.empty())
        return;
    const auto top = GetLastChild();
    const auto own = top ? top->GetComponent<Targeted_Parent>() : engine::Ref<Targeted_Parent>();
    auto it = own ? std::find(_parent.begin(), _parent.end(), own)
                  : std::find_if(_parent.begin(), _parent.end(),
                                 [](const engine::Ref<Targeted_Parent>& s) { return !s; });
    if (it != _parent.end())
        _parent.erase(it);
}

std::vector<engine::Ref<InteractiveObjects>> O_StackObject::GetInteractiveObjectsFromChild() const {
    std::vector<engine::Ref<InteractiveObjects>> items;
    for (const auto& slot : _parent)
        if (slot && slot->child())
            items.push_back(slot->child());
    return items;
}
