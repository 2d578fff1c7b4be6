#include "interaction/drag/Drag_GetChildFromParent.h"

#include <string>

engine::Ref<Targeted_Parent> Drag_GetChildFromParent::GetEmptyParent() const {
    for (auto it = _parent.rbegin(); it != _parent.rend(); ++it)
        if (*it && !(*it)->child())
            return *it;
    return {};
}

engine::Ref<InteractiveObjects> Drag_GetChildFromParent::GetLastChild() const {
    for (const auto& slot : _parent)
        if (slot && slot->child())
            return slot->child();
    return {};
}

bool Drag_GetChildFromParent::CheckFullStack() const {
    if (_parent.empty())
        return false;
    for (const auto& slot : _parent)
        if (!slot || !slot->child())
            return false;
    return true;
}

bool Drag_GetChildFromParent::HasOnlyOneStackObjectIDs(
    const engine::Ref<InteractiveObjects>& item) {
    return item && _listOnlyOneStackObjectIDs.Contains(item->objectID());
}

int Drag_GetChildFromParent::GetIndexChild(const engine::Ref<InteractiveObjects>& item) {
    if (!HasOnlyOneStackObjectIDs(item))
        return -1;
    const int index = _listOnlyOneStackObjectIDs.GetValueByKey(item->objectID());
    if (index < 0 || static_cast<std::size_t>(index) >= _parent.size()) {
        engine::Debug::LogError("Drag_GetChildFromParent: reserved slot " + std::to_string(index) +
                                " is outside _parent on '" + GetSceneObject().Name() + "'");
        return -1;
    }
    const auto& slot = _parent[static_cast<std::size_t>(index)];
    return slot && !slot->child() ? index : -1;
}

bool Drag_GetChildFromParent::CanAddChild(const engine::Ref<InteractiveObjects>& item) {
    bool accepted = false;
    if (HasOnlyOneStackObjectIDs(item) && GetIndexChild(item) == -1) {
        accepted = false;
    } else if (CheckFullStack() || !item) {
        accepted = false;
    } else {
        const auto top = GetLastChild();
        accepted = !top || top->objectID() == item->objectID() || _canStackDifferentObjectIDs;
    }
    engine::Debug::Log(accepted ? "can add: true" : "can add: false");
    return accepted;
}

bool Drag_GetChildFromParent::AddChild(const engine::Ref<InteractiveObjects>&) {
    return false;
}

void Drag_GetChildFromParent::RemoveChild(const engine::Ref<InteractiveObjects>& item) {
    for (const auto& slot : _parent)
        if (slot && item && slot->child() == item) {
            slot->SetChild({});
            return;
        }
}
