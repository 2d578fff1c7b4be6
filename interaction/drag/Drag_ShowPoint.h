#pragma once
// Drag_ShowPoint: the drag action that highlights the drop target under a held object and spins
// the object while a valid target is lit.
//
// Each step takes the first listed target of the step (object, hand, head, mannequin). A locked
// target, or any head under uneatable food, leaves everything as it was. A new target hides the
// old one's marker first, then is decided: a holder lights up unless its pile refuses the item
// (or the item's reserved place is taken), a slot lights up while empty, anything else lights up.
// Leaving every listed target hides the marker, stops the spin and plays the object's shake.
// The release (PointerUp) hides a highlight that is still on and forgets the target.
//
// _rotateObject is optional; "the object's shake" is the first TA_Shake of the object, else of
// its first active descendant that has one.

#include <vector>

#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/orther/O_RoutateObject.h"

class Food;
class TA_Shake;

/// Drop-target highlighting of a held object.
class Drag_ShowPoint : public InteractiveActionDrag {
  public:
    /// One highlighting step (see the file comment).
    void OnEvent() override;
    /// The finger let go: hides a highlight still on, forgets the target.
    virtual void PointerUp();
    /// Marker shown and spin started (nothing while already showing).
    void DragShowPoint();
    /// Marker hidden and spin stopped (nothing while not showing).
    void DragHidePoint();
    /// The spin over a valid target is on.
    bool CanShowPoint() const { return _canShowPoint; }
    /// Appends id to the lit ids (a duplicate is appended again).
    void AddID(int id) { _objectIDs.push_back(id); }
    /// Removes the first occurrence of id.
    void RemoveID(int id);
    /// The lit ids.
    const std::vector<int>& objectIDs() const { return _objectIDs; }
    /// The target lit last, or none.
    const engine::Ref<InteractiveObjects>& targetObject() const { return _targetObject; }
    /// The marker is shown and the spin runs.
    bool showing() const { return _showing; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
        v("_rotateObject", _rotateObject);
    }

  private:
    /// The decision over a holder of either kind.
    template <class Holder>
    void DecideHolder(Holder& holder);
    /// The food of this object (looked up once), or null.
    Food* OwnFood();
    /// The object's shake (see the file comment), or null.
    TA_Shake* Shake() const;
    /// This object's InteractiveObjects.
    engine::Ref<InteractiveObjects> Self() const { return GetComponent<InteractiveObjects>(); }

    std::vector<int> _objectIDs;
    engine::Ref<InteractiveObjects> _targetObject;
    engine::Ref<O_RoutateObject> _rotateObject;
    engine::Ref<O_RoutateObject> _currentRotateObject;
    bool _canShowPoint = false;
    engine::Ref<Food> _food;
    bool _foodLooked = false;
    bool _showing = false;
};
