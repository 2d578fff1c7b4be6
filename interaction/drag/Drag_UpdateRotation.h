#pragma once
// Drag_UpdateRotation: turns a held object to its carried pose at each drag step, or to its aimed
// pose while a listed, unlocked target is under it (_raycastUpdate). While the object's flag
// (_checkBool) is set the rotation tween is only stopped; while the object spins over a lit target
// (its Drag_ShowPoint) the pose is returned and left to the spin. In both of those cases the
// object's Drop_StopParticles, when it has one, stops its particles. _checkBool is optional;
// _rotation is required (reported when missing).

#include <vector>

#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "interaction/orther/O_CheckBool.h"
#include "interaction/tween/ObjectRotate.h"

/// The carried or aimed pose of a held object.
class Drag_UpdateRotation : public InteractiveActionDrag {
  public:
    /// Takes the object's Drag_ShowPoint.
    void OnFirstFrame() override { _dragShowPoint = GetComponent<Drag_ShowPoint>(); }
    /// One step (see the file comment).
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_raycastUpdate", _raycastUpdate);
        v("_rotation", _rotation);
        v("_objectIDs", _objectIDs);
        v("_checkBool", _checkBool);
    }

  private:
    bool _raycastUpdate = false;
    engine::Ref<ObjectRotate> _rotation;
    std::vector<int> _objectIDs;
    engine::Ref<Drag_ShowPoint> _dragShowPoint;
    engine::Ref<O_CheckBool> _checkBool;
};
