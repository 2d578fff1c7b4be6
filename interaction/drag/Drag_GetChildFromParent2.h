#pragma once
// Drag_GetChildFromParent2: the holder variant with a list of default slots for ordinary items
// and, per object id, a list of allowed slots tried in order. When _defaultParent is not empty it
// decides fullness and is walked for ordinary items; its slots also stand in _parent, which the
// hand-out reads. The hand-out works as the first variant's, without drone or pose tween.
//
// As with the first variant, only real placements are reported: a holder without slots, an item
// without O_SetParent, or an allowed index outside _parent (a warning naming the holder and the
// field) is refused.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/drag/HolderSeat.h"
#include "interaction/receivers/Targeted_Parent.h"

/// The allowed slot indexes of one object id.
class ListSpecialID {
  public:
    /// Indexes into the holder's _parent, tried in order.
    std::vector<int> _listID;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_listID", _listID);
    }
};

/// A holder with default slots and per-id allowed slots.
class Drag_GetChildFromParent2 : public InteractiveActionDrag {
  public:
    /// Drag step of the held holder: hands an item to the finger.
    void OnEvent() override;
    /// The top item: the child of the lowest-index slot of _parent holding one, or none.
    engine::Ref<InteractiveObjects> GetLastChild() const;
    /// Removes the handed-out top item's own slot entry (or the first unset entry) from _parent.
    void RemoveLast();
    /// Whether the pile takes item (warnings name the reason).
    bool CanAddChild(const engine::Ref<InteractiveObjects>& item);
    /// The item's objectID has an allowed-slot list.
    bool HasOnlyOneStackObjectIDs(const engine::Ref<InteractiveObjects>& item);
    /// The first allowed index whose slot holds no child, or -1.
    int GetIndexChild(const engine::Ref<InteractiveObjects>& item);
    /// Full by _defaultParent when it is not empty, else by _parent (empty: not full).
    bool CheckFullStack() const;
    /// Seats item on the pile when CanAddChild allows; true only when it was seated.
    bool AddChild(const engine::Ref<InteractiveObjects>& item);
    /// Tries slot index of _parent (useAllParent, or an empty _defaultParent) or of
    /// _defaultParent: true when the slot is taken (the walk goes on), false when it stops.
    bool SetUpStack(const engine::Ref<InteractiveObjects>& item, int index, bool useAllParent);
    /// Clears the first slot whose child is item.
    void RemoveChild(const engine::Ref<InteractiveObjects>& item);
    /// The last slot of _parent without a child, or none.
    engine::Ref<Targeted_Parent> GetEmptyParent() const;
    /// Refills _parent with the slots on the holder's direct children, in child order (editor
    /// wiring).
    void GetParentInChild();

    /// All slots, top first.
    const std::vector<engine::Ref<Targeted_Parent>>& parent() const { return _parent; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_parent", _parent);
        v("_defaultParent", _defaultParent);
        v("_listOnlyOneStackObjectIDs", _listOnlyOneStackObjectIDs);
        v("_canStackDifferentObjectIDs", _canStackDifferentObjectIDs);
    }

  private:
    /// Seats item in the chosen slot.
    SeatResult Seat(const engine::Ref<InteractiveObjects>& item, int index, bool useAllParent);
    /// Walks slots from the last index down; true when the item was seated.
    bool Walk(const engine::Ref<InteractiveObjects>& item, bool useAllParent, const char* what);

    std::vector<engine::Ref<Targeted_Parent>> _parent;
    std::vector<engine::Ref<Targeted_Parent>> _defaultParent;
    Tessik::SerializableDictionary<int, ListSpecialID> _listOnlyOneStackObjectIDs;
    bool _canStackDifferentObjectIDs = false;
};
