#include "interaction/drag/HolderSeat.h"

#include "interaction/drop/Drop_DestroyObject.h"
#include "interaction/orther/O_SetParent.h"
#include "interaction/orther/O_ToggleCollider.h"
#include "platform/physics/Physics.h"

engine::Ref<InteractiveObjects> HolderTopItem(
    const std::vector<engine::Ref<Targeted_Parent>>& slots) {
    for (const auto& slot : slots)
        if (slot && slot->child())
            return slot->child();
    return {};
}

int HolderHeldCount(const std::vector<engine::Ref<Targeted_Parent>>& slots) {
    int count = 0;
    for (const auto& slot : slots)
        count += slot && slot->child() ? 1 : 0;
    return count;
}

std::string HolderSlotName(const engine::Ref<Targeted_Parent>& slot) {
    return slot ? slot->GetSceneObject().Name() : std::string("null");
}

bool HolderItemSeatable(const engine::Ref<InteractiveObjects>& item, const std::string& holder) {
    if (!item)
        return false;
    if (!item->GetComponent<O_SetParent>()) {
        engine::Debug::LogWarning("Drag_GetChildFromParent: '" + item->GetSceneObject().Name() +
                                  "' has no O_SetParent; '" + holder + "' cannot seat it");
        return false;
    }
    return true;
}

SeatResult HolderSeat(Targeted_Parent& slot, InteractiveObjects& item, bool restore) {
    if (slot.child())
        return SeatResult::Occupied;
    const auto setParent = item.GetComponent<O_SetParent>();
    const auto slotObject = slot.GetComponent<InteractiveObjects>();
    if (!setParent || !slotObject)
        return SeatResult::Refused;
    const engine::Ref<InteractiveObjects> keep(&item);
    const engine::Ref<Targeted_Parent> keepSlot(&slot);
    setParent->SetInteractiveParent(slotObject);
    setParent->SetParent(*slotObject);
    if (!keep || !keepSlot)
        return SeatResult::Refused;
    slot.SetChild(keep);
    if (restore)
        if (auto destroy = item.GetComponent<Drop_DestroyObject>())
            destroy->_originPosition = slot.GetTransform().Position();
    item.GetSceneObject().SetActive(true);
    if (auto body = item.GetComponent<engine::RigidBody>())
        body->SetIsKinematic(true);
    if (restore)
        if (auto toggle = item.GetComponent<O_ToggleCollider>())
            toggle->OnStop();
    return SeatResult::Placed;
}
