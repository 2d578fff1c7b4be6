#pragma once
// O_StackObject: the reaction that keeps a pile of one object id in its slots (index 0 is the
// top). Its play and stop do nothing. Here so far: the slot list and the top item; adding items
// arrives with the holder stacks.

#include <vector>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"
#include "interaction/receivers/Targeted_Parent.h"

/// A pile of one object id.
class O_StackObject : public OrtherAction {
  public:
    /// Nothing.
    void OnPlay() override {}
    /// Nothing.
    void OnStop() override {}
    /// The top item: the child of the lowest-index slot holding one, or none.
    engine::Ref<InteractiveObjects> GetLastChild() const {
        for (const auto& slot : _parent)
            if (slot && slot->child())
                return slot->child();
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
