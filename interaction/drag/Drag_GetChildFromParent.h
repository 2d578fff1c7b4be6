#pragma once
// Drag_GetChildFromParent: the drag action of a holder that keeps a pile of items in its slots
// and hands the top one to the finger. Index 0 of the slot list is the top of the pile; items go
// in from the highest index. An object id listed in _listOnlyOneStackObjectIDs may only go into
// its one reserved slot; with _canStackDifferentObjectIDs off an item joins only an empty pile or
// one whose top item has its id. The optional drone board is told when an item is taken out, and
// the optional pose tween restarts whenever an item is seated.
//
// A pile only reports real placements: a holder without slots, an item without O_SetParent, or a
// reserved index outside the slot list (a warning naming the holder and the field) is refused, so
// the item falls or goes to another holder instead of floating. A hand-out removes the handed
// item's own slot entry from the list for the rest of the scene.

#include <vector>

#include "characters/devices/Drone.h"
#include "foundation/framework/SerializableDictionary.h"
#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/drag/HolderSeat.h"
#include "interaction/receivers/Targeted_Parent.h"
#include "interaction/tween/TA_UpdateTransform.h"

/// A holder's slots, handed out from the top.
class Drag_GetChildFromParent : public InteractiveActionDrag {
  public:
    /// Drag step of the held holder: hands an item to the finger.
    void OnEvent() override;
    /// The last slot of the list without a child, or none.
    engine::Ref<Targeted_Parent> GetEmptyParent() const;
    /// The top item: the child of the lowest-index slot holding one, or none.
    engine::Ref<InteractiveObjects> GetLastChild() const;
    /// Removes the handed-out top item's own slot entry (or the first unset entry) from the list.
    void RemoveLast();
    /// Whether the pile takes item (logs "can add: true" or "can add: false").
    bool CanAddChild(const engine::Ref<InteractiveObjects>& item);
    /// The item's objectID has a reserved slot.
    bool HasOnlyOneStackObjectIDs(const engine::Ref<InteractiveObjects>& item);
    /// The reserved slot index of the item's id, or -1 when that slot holds a child or is
    /// outside the slot list.
    int GetIndexChild(const engine::Ref<InteractiveObjects>& item);
    /// Every slot holds a child (an empty list is not full).
    bool CheckFullStack() const;
    /// Seats item on the pile when CanAddChild allows; true only when it was seated.
    bool AddChild(const engine::Ref<InteractiveObjects>& item);
    /// Tries slot index: true when the slot is taken (the walk goes on), false when the walk
    /// stops (seated, or the item cannot be seated).
    bool SetUpStack(const engine::Ref<InteractiveObjects>& item, int index);
    /// Clears the first slot whose child is item.
    void RemoveChild(const engine::Ref<InteractiveObjects>& item);
    /// Deactivates every item of the pile and clears every slot.
    void DeleteAllChild();

    /// The slots, top first.
    const std::vector<engine::Ref<Targeted_Parent>>& parent() const { return _parent; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_parent", _parent);
        v("_listOnlyOneStackObjectIDs", _listOnlyOneStackObjectIDs);
        v("_canStackDifferentObjectIDs", _canStackDifferentObjectIDs);
        v("_drone", _drone);
        v("_taUpdateTransform", _taUpdateTransform);
    }

  private:
    /// Seats item in slot index; Placed, Occupied (go on) or Refused (stop).
    SeatResult Seat(const engine::Ref<InteractiveObjects>& item, int index);

    std::vector<engine::Ref<Targeted_Parent>> _parent;
    Tessik::SerializableDictionary<int, int> _listOnlyOneStackObjectIDs;
    bool _canStackDifferentObjectIDs = false;
    engine::Ref<Drone> _drone;
    engine::Ref<TA_UpdateTransform> _taUpdateTransform;
};
