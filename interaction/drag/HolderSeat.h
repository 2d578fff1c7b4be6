#pragma once
// The pieces the holder variants share: the top item of a slot list, the count of slots that
// hold a child, checked access to a slot, seating an item in one slot or walking the list to seat
// it, and taking slots and items off the list. Index 0 of a slot list is the top of the pile.

#include <string>
#include <vector>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/receivers/Targeted_Parent.h"

class O_SetParent;

/// How one try to seat an item in a slot ended.
enum class SeatResult { Occupied, Refused, Placed };

/// The log texts of a logged seat try: prefix opens each line; refused (a warning) and placed (a
/// line) are followed by the slot's name.
struct HolderSeatTexts {
    const char* prefix;
    const char* refused;
    const char* placed;
};

/// The child of the lowest-index slot holding one, or none.
engine::Ref<InteractiveObjects> HolderTopItem(
    const std::vector<engine::Ref<Targeted_Parent>>& slots);
/// The number of slots holding a child.
int HolderHeldCount(const std::vector<engine::Ref<Targeted_Parent>>& slots);
/// Every slot holds a child (an empty list is not full).
bool HolderFull(const std::vector<engine::Ref<Targeted_Parent>>& slots);
/// The entry at index, or nullptr when index is outside the list (the entry itself may be unset).
const engine::Ref<Targeted_Parent>* HolderSlotAt(
    const std::vector<engine::Ref<Targeted_Parent>>& slots, int index);
/// The last slot of the list without a child, or none.
engine::Ref<Targeted_Parent> HolderLastEmptySlot(
    const std::vector<engine::Ref<Targeted_Parent>>& slots);
/// The name of a slot's object, or "null".
std::string HolderSlotName(const engine::Ref<Targeted_Parent>& slot);
/// Whether item can be seated by a holder at all: it is there and carries an O_SetParent. A
/// refusal warns, naming the holder.
bool HolderItemSeatable(const engine::Ref<InteractiveObjects>& item, const std::string& holder);
/// The checks a pile makes before it takes item, in order, each refusal warned: the pile is not
/// full (the caller's answer), there is an item, there are slots (the warning opened with prefix
/// and naming the holder) and the item can be seated.
bool HolderMayTake(bool full, const engine::Ref<InteractiveObjects>& item,
                   const std::vector<engine::Ref<Targeted_Parent>>& slots,
                   const std::string& holder, const char* prefix);
/// Seats item in slot: its O_SetParent takes the slot's object as its holder and settles there,
/// the slot records the item, the item is activated and its rigid body made kinematic. With
/// restore, the item's Drop_DestroyObject returns to the slot's position and its collider switch
/// stops. A slot with a child is Occupied; an item without O_SetParent, or a slot object without
/// an InteractiveObjects, is Refused.
SeatResult HolderSeat(Targeted_Parent& slot, InteractiveObjects& item, bool restore);
/// Seats item in slots[index], logging with texts: an index outside the list or no item is
/// Refused; an unset or taken slot is Occupied ("Parent already has a child, skipping <name>").
SeatResult HolderSeatLogged(const std::vector<engine::Ref<Targeted_Parent>>& slots, int index,
                            const engine::Ref<InteractiveObjects>& item, bool restore,
                            const HolderSeatTexts& texts);
/// Walks the list from the last index down, warning checking followed by the slot's name before
/// each try(index); the index an item was placed at, or -1 when a try was refused or every slot
/// was taken. A list that shrinks during a try is read again at its new size.
template <class TryFn>
int HolderWalkDown(const std::vector<engine::Ref<Targeted_Parent>>& slots,
                   const std::string& checking, TryFn&& tryAt) {
    for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i) {
        const engine::Ref<Targeted_Parent>* slot = HolderSlotAt(slots, i);
        if (!slot)
            continue;
        engine::Debug::LogWarning(checking + HolderSlotName(*slot));
        const SeatResult result = tryAt(i);
        if (result == SeatResult::Placed)
            return i;
        if (result == SeatResult::Refused)
            return -1;
    }
    return -1;
}
/// The first slot holding a child whose slot answers GetNewParent and whose child carries an
/// O_SetParent: that child is handed out as it is. A child without O_SetParent is warned with
/// prefix; with reportSkips, unset slots (a warning) and slots that do not answer (a line) are
/// reported too.
engine::Ref<InteractiveObjects> HolderReadyChild(
    const std::vector<engine::Ref<Targeted_Parent>>& slots, const char* prefix, bool reportSkips);
/// The drag step of a held holder up to its hand-out: with no slots, or no object held, it logs
/// "<prefix>Parent stack is empty or current hold object is null."; a ready child (see
/// HolderReadyChild) goes to the finger at once. Otherwise the top item, which the caller hands to
/// the finger, or none when the pile is empty (a warning "<prefix>No child found in parent
/// stack.").
engine::Ref<InteractiveObjects> HolderTopToHandOut(
    const std::vector<engine::Ref<Targeted_Parent>>& slots, const char* prefix, bool reportSkips);
/// Takes off the list the slot entry of top itself (an item that is a slot too), or with no such
/// item the first unset entry; nothing when neither stands in the list.
void HolderRemoveSlotOf(std::vector<engine::Ref<Targeted_Parent>>& slots,
                        const engine::Ref<InteractiveObjects>& top);
/// Clears the first slot whose child is item; that slot, or none.
engine::Ref<Targeted_Parent> HolderClearSlotOf(
    const std::vector<engine::Ref<Targeted_Parent>>& slots,
    const engine::Ref<InteractiveObjects>& item);
