#pragma once
// O_StackObject: the reaction that keeps a pile of one object id in its slots (index 0 is the
// top; items go in from the highest index). It never hands items out by drag, and its play and
// stop do nothing. Mixing ids is never allowed. As with the holders, only real placements are
// reported: without slots, or for an item without O_SetParent, the pile refuses.

#include <vector>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"
#include "interaction/drag/HolderSeat.h"
#include "interaction/receivers/Targeted_Parent.h"

/// A pile of one object id.
class O_StackObject : public OrtherAction {
  public:
    /// Nothing.
    void OnPlay() override {}
    /// Nothing.
    void OnStop() override {}
    /// The top item: the child of the lowest-index slot holding one, or none.
    engine::Ref<InteractiveObjects> GetLastChild() const;
    /// Whether the pile takes item.
    bool CanAddChild(const engine::Ref<InteractiveObjects>& item);
    /// Seats item on the pile when it may; true only when it was seated.
    bool AddChild(const engine::Ref<InteractiveObjects>& item);
    /// Every slot holds a child (an empty list is not full).
    bool CheckFullStack() const;
    /// Tries slot index: true when the slot is taken (the walk goes on), false when it stops.
    bool SetUpStack(const engine::Ref<InteractiveObjects>& item, int index);
    /// Removes the top item's own slot entry (or the first unset entry) from the list.
    void RemoveLast();
    /// The items of every slot holding one, in slot order.
    std::vector<engine::Ref<InteractiveObjects>> GetInteractiveObjectsFromChild() const;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_parent", _parent);
    }

  private:
    SeatResult Seat(const engine::Ref<InteractiveObjects>& item, int index);

    std::vector<engine::Ref<Targeted_Parent>> _parent;
};
