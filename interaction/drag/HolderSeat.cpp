/*
 * Searches, fills and empties lists of slots and keeps no state of its own: what a pile holds is
 * read from the slots' children at each call. Seating goes from an index through HolderSeatLogged
 * to HolderSeat, which ties item and slot together in both directions. Handing out tries
 * HolderReadyChild before it falls back to HolderTopItem. Unset entries are tolerated, though they
 * still count towards a list's size.
 */
#include "interaction/drag/HolderSeat.h"

#include <algorithm>

#include "interaction/drop/Drop_DestroyObject.h"
#include "interaction/input/InputState.h"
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

bool HolderFull(const std::vector<engine::Ref<Targeted_Parent>>& slots) {
    // An unset entry counts in size() but holds no child, so a list with one is not full: 3
    // entries with one unset give at most 2 >= 3, which is false.
    return !slots.empty() && HolderHeldCount(slots) >= static_cast<int>(slots.size());
}

const engine::Ref<Targeted_Parent>* HolderSlotAt(
    const std::vector<engine::Ref<Targeted_Parent>>& slots, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
        return nullptr;
    // The pointer leads into the caller's vector, so it must not be used after the list has
    // changed.
    return &slots[static_cast<std::size_t>(index)];
}

engine::Ref<Targeted_Parent> HolderLastEmptySlot(
    const std::vector<engine::Ref<Targeted_Parent>>& slots) {
    // Piles fill from the back: for the slots {empty, empty, taken} the result is index 1.
    for (auto it = slots.rbegin(); it != slots.rend(); ++it)
        if (*it && !(*it)->child())
            return *it;
    return {};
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

bool HolderMayTake(bool full, const engine::Ref<InteractiveObjects>& item,
                   const std::vector<engine::Ref<Targeted_Parent>>& slots,
                   const std::string& holder, const char* prefix) {
    // The first failing check decides the warning, so a full pile offered a null item reports only
    // that it is full.
    if (full) {
        engine::Debug::LogWarning(
            "Drag_GetChildFromParent: Parent stack is full, cannot add child.");
        return false;
    }
    if (!item) {
        engine::Debug::LogWarning("Drag_GetChildFromParent: Child is null, cannot add.");
        return false;
    }
    if (slots.empty()) {
        engine::Debug::LogWarning(std::string(prefix) + "no slots in _parent on '" + holder + "'");
        return false;
    }
    return HolderItemSeatable(item, holder);
}

SeatResult HolderSeat(Targeted_Parent& slot, InteractiveObjects& item, bool restore) {
    // Tested before the components, so a taken slot is Occupied even for an item that could not be
    // seated. HolderWalkDown depends on the difference: it tries the next slot after Occupied but
    // gives up after Refused.
    if (slot.child())
        return SeatResult::Occupied;
    const auto setParent = item.GetComponent<O_SetParent>();
    const auto slotObject = slot.GetComponent<InteractiveObjects>();
    if (!setParent || !slotObject)
        return SeatResult::Refused;
    // Held across the two parenting calls so that the test after them can tell whether item and
    // slot are still there. Neither may be touched once its reference has turned empty.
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
    // Activating a hidden item runs Drop_DestroyObject::OnActivate, which cancels a pending
    // recovery check, so the seated item is not brought back a second time.
    item.GetSceneObject().SetActive(true);
    // A kinematic body is not moved by gravity or collisions, so the item stays where the slot put
    // it.
    if (auto body = item.GetComponent<engine::RigidBody>())
        body->SetIsKinematic(true);
    if (restore)
        if (auto toggle = item.GetComponent<O_ToggleCollider>())
            toggle->OnStop();
    return SeatResult::Placed;
}

SeatResult HolderSeatLogged(const std::vector<engine::Ref<Targeted_Parent>>& slots, int index,
                            const engine::Ref<InteractiveObjects>& item, bool restore,
                            const HolderSeatTexts& texts) {
    const engine::Ref<Targeted_Parent>* entry = HolderSlotAt(slots, index);
    if (!entry || !item)
        return SeatResult::Refused;
    // Copied because entry points into a list that may change during the seating, while the slot
    // is still needed for the log line afterwards.
    const engine::Ref<Targeted_Parent> slot = *entry;
    // An unset slot counts as taken here, so a walk down the list passes it instead of stopping.
    if (!slot || slot->child()) {
        engine::Debug::Log(std::string(texts.prefix) + "Parent already has a child, skipping " +
                           HolderSlotName(slot));
        return SeatResult::Occupied;
    }
    const SeatResult result = HolderSeat(*slot, *item.Get(), restore);
    if (result == SeatResult::Refused)
        engine::Debug::LogWarning(std::string(texts.prefix) + texts.refused + HolderSlotName(slot));
    else if (result == SeatResult::Placed)
        engine::Debug::Log(std::string(texts.prefix) + texts.placed + HolderSlotName(slot));
    return result;
}

engine::Ref<InteractiveObjects> HolderReadyChild(
    const std::vector<engine::Ref<Targeted_Parent>>& slots, const char* prefix, bool reportSkips) {
    for (const auto& slot : slots) {
        if (!slot) {
            if (reportSkips)
                engine::Debug::LogWarning(std::string(prefix) + "Parent is null, skipping.");
            continue;
        }
        // The slot is asked before its child is read, so a slot that declines is passed over even
        // when it holds a suitable item.
        if (!slot->CanGetValue(TargetedEventType::GetNewParent)) {
            if (reportSkips)
                engine::Debug::Log(std::string(prefix) + "Parent cannot get value, skipping.");
            continue;
        }
        const auto child = slot->child();
        if (!child)
            continue;
        if (child->GetComponent<O_SetParent>())
            return child;
        // The search goes on after this warning: if the first slot declines, the second holds an
        // item without O_SetParent and the third one with it, the third child is returned.
        engine::Debug::LogWarning(
            std::string(prefix) +
            "Child does not have O_SetParent component, cannot set current object.");
    }
    return {};
}

engine::Ref<InteractiveObjects> HolderTopToHandOut(
    const std::vector<engine::Ref<Targeted_Parent>>& slots, const char* prefix, bool reportSkips) {
    // An empty result has three meanings: nothing to work with, a ready child already handed over,
    // or no child found. A caller must not take it for an empty pile.
    InputState* state = InputState::Instance();
    if (slots.empty() || !state || !state->_currentHoldObject) {
        engine::Debug::Log(std::string(prefix) +
                           "Parent stack is empty or current hold object is null.");
        return {};
    }
    if (const auto ready = HolderReadyChild(slots, prefix, reportSkips)) {
        // The handover is done here, so returning the child as well would make the caller hand it
        // out twice.
        state->SetCurentObject(ready);
        return {};
    }
    // This fallback skips the tests of HolderReadyChild, so the item returned may be one that was
    // just passed over there.
    const auto top = HolderTopItem(slots);
    if (!top)
        engine::Debug::LogWarning(std::string(prefix) + "No child found in parent stack.");
    return top;
}

void HolderRemoveSlotOf(std::vector<engine::Ref<Targeted_Parent>>& slots,
                        const engine::Ref<InteractiveObjects>& top) {
    const auto own = top ? top->GetComponent<Targeted_Parent>() : engine::Ref<Targeted_Parent>();
    // A slot that merely holds top is not removed. With {A, unset, unset} and a top that is no
    // slot itself, one unset entry goes and {A, unset} remains. If top is a slot but not listed,
    // unset entries stay too.
    auto it = own ? std::find(slots.begin(), slots.end(), own)
                  : std::find_if(slots.begin(), slots.end(),
                                 [](const engine::Ref<Targeted_Parent>& s) { return !s; });
    if (it != slots.end())
        slots.erase(it);
}

engine::Ref<Targeted_Parent> HolderClearSlotOf(
    const std::vector<engine::Ref<Targeted_Parent>>& slots,
    const engine::Ref<InteractiveObjects>& item) {
    // The test for item matters: without it a null item would match the first empty slot, whose
    // child is null as well.
    for (const auto& slot : slots)
        if (slot && item && slot->child() == item) {
            slot->SetChild({});
            return slot;
        }
    return {};
}
