#pragma once
// The pieces the holder variants share: the top item of a slot list, the count of slots that
// hold a child, and seating an item in one slot. Index 0 of a slot list is the top of the pile.

#include <string>
#include <vector>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/receivers/Targeted_Parent.h"

class O_SetParent;

/// How one try to seat an item in a slot ended.
enum class SeatResult { Occupied, Refused, Placed };

/// The child of the lowest-index slot holding one, or none.
engine::Ref<InteractiveObjects> HolderTopItem(
    const std::vector<engine::Ref<Targeted_Parent>>& slots);
/// The number of slots holding a child.
int HolderHeldCount(const std::vector<engine::Ref<Targeted_Parent>>& slots);
/// The name of a slot's object, or "null".
std::string HolderSlotName(const engine::Ref<Targeted_Parent>& slot);
/// Whether item can be seated by a holder at all: it is there and carries an O_SetParent. A
/// refusal warns, naming the holder.
bool HolderItemSeatable(const engine::Ref<InteractiveObjects>& item, const std::string& holder);
/// Seats item in slot: its O_SetParent takes the slot's object as its holder and settles there,
/// the slot records the item, the item is activated and its rigid body made kinematic. With
/// restore, the item's Drop_DestroyObject returns to the slot's position and its collider switch
/// stops. A slot with a child is Occupied; an item without O_SetParent, or a slot object without
/// an InteractiveObjects, is Refused.
SeatResult HolderSeat(Targeted_Parent& slot, InteractiveObjects& item, bool restore);
