#include "interaction/drag/Drag_GetChildFromParent.h"

#include <algorithm>
#include <string>

#include "interaction/drag/HolderSeat.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_SetParent.h"

namespace {

constexpr const char* kLog = "Drag_GetChildFromParent: ";

}  // namespace

void Drag_GetChildFromParent::OnEvent() {
    InputState* state = InputState::Instance();
    if (_parent.empty() || !state || !state->_currentHoldObject) {
        engine::Debug::Log(std::string(kLog) +
                           "Parent stack is empty or current hold object is null.");
        return;
    }
    const auto slots = _parent;
    for (const auto& slot : slots) {
        if (!slot) {
            engine::Debug::LogWarning(std::string(kLog) + "Parent is null, skipping.");
            continue;
        }
        if (!slot->CanGetValue(TargetedEventType::GetNewParent)) {
            engine::Debug::Log(std::string(kLog) + "Parent cannot get value, skipping.");
            continue;
        }
        const auto child = slot->child();
        if (!child)
            continue;
        if (child->GetComponent<O_SetParent>()) {
            state->SetCurentObject(child);
            return;
        }
        engine::Debug::LogWarning(
            std::string(kLog) +
            "Child does not have O_SetParent component, cannot set current object.");
    }
    const auto top = GetLastChild();
    if (!top) {
        engine::Debug::LogWarning(std::string(kLog) + "No child found in parent stack.");
        return;
    }
    if (Drone* drone = _drone.Get()) {
        if (DroneBroad* board = drone->_droneBroad.Get())
            board->RemoveObjectRequest(&top->GetSceneObject());
        else
            engine::Debug::LogWarning(std::string(kLog) + "_droneBroad missing on drone '" +
                                      drone->GetSceneObject().Name() + "'");
    }
    if (TA_UpdateTransform* tween = _taUpdateTransform.Get())
        tween->SetIsPlayTween(false);
    state->SetCurentObject(top);
    RemoveLast();
}

engine::Ref<Targeted_Parent> Drag_GetChildFromParent::GetEmptyParent() const {
    for (auto it = _parent.rbegin(); it != _parent.rend(); ++it)
        if (*it && !(*it)->child())
            return *it;
    return {};
}

engine::Ref<InteractiveObjects> Drag_GetChildFromParent::GetLastChild() const {
    return HolderTopItem(_parent);
}

void Drag_GetChildFromParent::RemoveLast() {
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
        engine::Debug::LogWarning(std::string(kLog) + "_listOnlyOneStackObjectIDs slot " +
                                  std::to_string(index) + " is outside _parent on '" +
                                  GetSceneObject().Name() + "'");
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
    } else if (_parent.empty()) {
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
    if (index < 0 || static_cast<std::size_t>(index) >= _parent.size() || !item)
        return SeatResult::Refused;
    const engine::Ref<Targeted_Parent> slot = _parent[static_cast<std::size_t>(index)];
    if (!slot) {
        engine::Debug::LogWarning(std::string(kLog) + "Parent is null, skipping.");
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
    if (HasOnlyOneStackObjectIDs(item))
        return Seat(item, GetIndexChild(item)) == SeatResult::Placed;
    for (int i = static_cast<int>(_parent.size()) - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= _parent.size())
            continue;
        engine::Debug::LogWarning(std::string(kLog) + "Checking parent " +
                                  HolderSlotName(_parent[static_cast<std::size_t>(i)]));
        const SeatResult result = Seat(item, i);
        if (result == SeatResult::Placed)
            return true;
        if (result == SeatResult::Refused)
            return false;
    }
    return false;
}

void Drag_GetChildFromParent::RemoveChild(const engine::Ref<InteractiveObjects>& item) {
    for (const auto& slot : _parent)
        if (slot && item && slot->child() == item) {
            slot->SetChild({});
            return;
        }
}

void Drag_GetChildFromParent::DeleteAllChild() {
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
