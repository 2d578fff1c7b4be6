#pragma once
// Drag_GetChildFromParent: the drag action of a holder that hands out the objects seated in its
// slots. Index 0 of the slot list is the top of the pile; items go in from the highest index.
// Here so far: the slot list, the free-slot question of the drop marker, and the acceptance
// questions asked while an item is carried over the holder (whether the pile takes it, the
// reserved slot of its id). Handing out arrives with the holder stacks; the drag step does
// nothing yet. A reserved index outside the slot list answers -1 with an error.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/receivers/Targeted_Parent.h"

/// A holder's slots, handed out from the top.
class Drag_GetChildFromParent : public InteractiveActionDrag {
  public:
    /// Does nothing yet.
    void OnEvent() override {}
    /// The last slot of the list without a child, or none.
    engine::Ref<Targeted_Parent> GetEmptyParent() const;
    /// The top item: the child of the lowest-index slot holding one, or none.
    engine::Ref<InteractiveObjects> GetLastChild() const;
    /// Whether the pile takes item (logs "can add: true" or "can add: false").
    bool CanAddChild(const engine::Ref<InteractiveObjects>& item);
    /// The item's objectID has a reserved slot.
    bool HasOnlyOneStackObjectIDs(const engine::Ref<InteractiveObjects>& item);
    /// The reserved slot index of the item's id, or -1 when that slot holds a child.
    int GetIndexChild(const engine::Ref<InteractiveObjects>& item);
    /// Every slot holds a child (an empty list is not full).
    bool CheckFullStack() const;
    /// Seats item on the pile when CanAddChild allows; true when seated. Seats nothing yet.
    bool AddChild(const engine::Ref<InteractiveObjects>& item);
    /// Clears the first slot whose child is item.
    void RemoveChild(const engine::Ref<InteractiveObjects>& item);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_parent", _parent);
        v("_listOnlyOneStackObjectIDs", _listOnlyOneStackObjectIDs);
        v("_canStackDifferentObjectIDs", _canStackDifferentObjectIDs);
    }

  private:
    std::vector<engine::Ref<Targeted_Parent>> _parent;
    Tessik::SerializableDictionary<int, int> _listOnlyOneStackObjectIDs;
    bool _canStackDifferentObjectIDs = false;
};
