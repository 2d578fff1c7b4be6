#pragma once
// Drag_GetChildFromParent: the drag action of a holder that hands out the objects seated in its
// slots. Only its slot list and the free-slot question are here so far (the drop marker of a
// stack asks it); handing out arrives with the holder stacks, and the drag step does nothing yet.

#include <vector>

#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/receivers/Targeted_Parent.h"

/// A holder's slots, handed out from the top.
class Drag_GetChildFromParent : public InteractiveActionDrag {
  public:
    /// Does nothing yet.
    void OnEvent() override {}
    /// The last slot of the list without a child, or none.
    engine::Ref<Targeted_Parent> GetEmptyParent() const {
        for (auto it = _parent.rbegin(); it != _parent.rend(); ++it)
            if (*it && !(*it)->child())
                return *it;
        return {};
    }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_parent", _parent);
    }

  private:
    std::vector<engine::Ref<Targeted_Parent>> _parent;
};
