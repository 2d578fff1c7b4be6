#pragma once
// O_GetChildFromParent: the reaction on a holder that answers whether the holder holds anything,
// by its sibling pile (O_StackObject) and its sibling holder (Drag_GetChildFromParent), both
// looked up on its own object at the first frame (or at the first question before it). Play
// plays the O_ToggleObject of every item of the pile while it holds one; stop does nothing.

#include "interaction/core/OrtherAction.h"
#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/orther/O_StackObject.h"

/// Answers whether a holder has something to give.
class O_GetChildFromParent : public OrtherAction {
  public:
    /// Looks up the sibling pile and holder.
    void OnFirstFrame() override { Look(); }
    /// With items on the sibling pile: plays each item's O_ToggleObject.
    void OnPlay() override;
    /// Nothing.
    void OnStop() override {}
    /// Plays the O_ToggleObject of every item of the sibling pile, in slot order.
    void PlayO_ToggleObjectFromChild();
    /// The sibling O_StackObject exists.
    bool CheckNullO_StackObject() {
        Look();
        return static_cast<bool>(_stackObject);
    }
    /// The sibling O_StackObject has a top item.
    bool CanGetChildO_StackFromParent() {
        Look();
        return _stackObject && _stackObject->GetLastChild();
    }
    /// The sibling Drag_GetChildFromParent exists.
    bool CheckNullDrag_GetChildFromParent() {
        Look();
        return static_cast<bool>(_dragGetChildFromParent);
    }
    /// The sibling Drag_GetChildFromParent has a top item.
    bool CanGetChildDrag_GetChildFromParent() {
        Look();
        return _dragGetChildFromParent && _dragGetChildFromParent->GetLastChild();
    }

    /// Saved fields (none: both references are looked up).
    template <class V>
    void VisitFields(V&) {}

  private:
    void Look() {
        if (looked_)
            return;
        looked_ = true;
        _stackObject = GetComponent<O_StackObject>();
        _dragGetChildFromParent = GetComponent<Drag_GetChildFromParent>();
    }

    engine::Ref<O_StackObject> _stackObject;
    engine::Ref<Drag_GetChildFromParent> _dragGetChildFromParent;
    bool looked_ = false;
};
