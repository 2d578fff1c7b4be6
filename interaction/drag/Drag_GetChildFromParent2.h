#pragma once
// Drag_GetChildFromParent2: the holder variant with a list of default slots for ordinary items
// and, per object id, a list of allowed slots tried in order. Here so far: the acceptance
// questions asked while an item is carried over the holder, and its top item; handing out and
// placing arrive with the holder stacks (the drag step does nothing yet). When _defaultParent is
// not empty it decides fullness. An allowed index outside _parent counts as taken, with an error.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveObjects.h"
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
    /// Does nothing yet.
    void OnEvent() override {}
    /// The top item: the child of the lowest-index slot of _parent holding one, or none.
    engine::Ref<InteractiveObjects> GetLastChild() const;
    /// Whether the pile takes item (warnings name the reason).
    bool CanAddChild(const engine::Ref<InteractiveObjects>& item);
    /// The item's objectID has an allowed-slot list.
    bool HasOnlyOneStackObjectIDs(const engine::Ref<InteractiveObjects>& item);
    /// The first allowed index whose slot holds no child, or -1.
    int GetIndexChild(const engine::Ref<InteractiveObjects>& item);
    /// Full by _defaultParent when it is not empty, else by _parent (empty: not full).
    bool CheckFullStack() const;
    /// Seats item on the pile when CanAddChild allows; true when seated. Seats nothing yet.
    bool AddChild(const engine::Ref<InteractiveObjects>& item);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_parent", _parent);
        v("_defaultParent", _defaultParent);
        v("_listOnlyOneStackObjectIDs", _listOnlyOneStackObjectIDs);
        v("_canStackDifferentObjectIDs", _canStackDifferentObjectIDs);
    }

  private:
    std::vector<engine::Ref<Targeted_Parent>> _parent;
    std::vector<engine::Ref<Targeted_Parent>> _defaultParent;
    Tessik::SerializableDictionary<int, ListSpecialID> _listOnlyOneStackObjectIDs;
    bool _canStackDifferentObjectIDs = false;
};
