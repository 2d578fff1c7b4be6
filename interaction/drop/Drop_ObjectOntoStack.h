#pragma once
// Drop_ObjectOntoStack: the release action that puts an item onto the pile of the listed,
// unlocked target under it. The release offers the item to the target's pile kinds in turn
// (O_StackObject, Drag_GetChildFromParent, Drag_GetChildFromParent2), each taking over only when
// the one before is missing or refuses. CanAddStack, which slot placement asks before it lets the
// item fall, asks only the first kind present, in another order (Drag_GetChildFromParent,
// Drag_GetChildFromParent2, O_StackObject).

#include <vector>

#include "interaction/core/InteractiveActionDrop.h"
#include "interaction/core/InteractiveObjects.h"

/// Release action feeding the piles of the listed target ids.
class Drop_ObjectOntoStack : public InteractiveActionDrop {
  public:
    /// Release: offers the item to the pile under it.
    void OnEvent() override;
    /// Whether the pile under the item takes it.
    virtual bool CanAddStack();
    /// The target object ids whose piles this item feeds.
    const std::vector<int>& GetObjectIDs() const { return _objectIDs; }
    /// The item's own interactive object (looked up on first use).
    engine::Ref<InteractiveObjects> baseObj();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
        v("_baseObj", _baseObj);
    }

  private:
    /// The listed, unlocked target under the item, or none.
    engine::Ref<InteractiveObjects> Target() const;

    std::vector<int> _objectIDs;
    engine::Ref<InteractiveObjects> _baseObj;
};
