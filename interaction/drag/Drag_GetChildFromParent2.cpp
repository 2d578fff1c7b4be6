#include "interaction/drag/Drag_GetChildFromParent2.h"

#include <string>

namespace {

int Held(const std::vector<engine::Ref<Targeted_Parent>>& slots) {
    int count = 0;
    for (const auto& slot : slots)
        count += slot && slot->child() ? 1 : 0;
    return count;
}

}  // namespace

engine::Ref<InteractiveObjects> Drag_GetChildFromParent2::GetLastChild() const {
    for (const auto& slot : _parent)
        if (slot && slot->child())
            return slot->child();
    return {};
}

bool Drag_GetChildFromParent2::CheckFullStack() const {
    const auto& slots = _defaultParent.empty() ? _parent : _defaultParent;
    return !slots.empty() && Held(slots) >= static_cast<int>(slots.size());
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
        engine::Debug::Log("Drag_GetChildFromParent: Checking ID " + std::to_string(index));
    for (int index : allowed._listID) {
        engine::Debug::Log("Drag_GetChildFromParent: Checking child with ID " +
                           std::to_string(index));
        if (index < 0 || static_cast<std::size_t>(index) >= _parent.size()) {
            engine::Debug::LogError("Drag_GetChildFromParent: allowed slot " +
                                    std::to_string(index) + " is outside _parent on '" +
                                    GetSceneObject().Name() + "'");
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
        engine::Debug::LogWarning(
            "Drag_GetChildFromParent: Parent stack is full, cannot add child.");
        return false;
    }
    if (!item) {
        engine::Debug::LogWarning("Drag_GetChildFromParent: Child is null, cannot add.");
        return false;
    }
    const auto top = GetLastChild();
    if (top && top->objectID() != item->objectID() && !_canStackDifferentObjectIDs)
        return false;
    if (HasOnlyOneStackObjectIDs(item) && GetIndexChild(item) == -1) {
        engine::Debug::LogWarning("Drag_GetChildFromParent: Cannot find index for child with ID " +
                                  std::to_string(item->objectID()));
        return false;
    }
    return true;
}

bool Drag_GetChildFromParent2::AddChild(const engine::Ref<InteractiveObjects>&) {
    return false;
}
