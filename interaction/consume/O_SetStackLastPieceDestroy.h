#pragma once
// O_SetStackLastPieceDestroy: the reaction of a released piece. Over a listed target it joins the
// target's piece group (made from _lastPieceDestroyTemplate under the target when there is none,
// with this piece as the group's restore target) and, unless _move, settles at the target's
// offset (_transformOffest by target id; the group's origin without one). Anywhere else it drops:
// colliders back, body under physics, resting rotation. Stop does nothing.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/ObjectTransform.h"
#include "interaction/core/OrtherAction.h"
#include "interaction/tween/ObjectRotate.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

/// Gathers released pieces into a group on their target.
class O_SetStackLastPieceDestroy : public OrtherAction {
  public:
    /// Joins the target's group, or drops.
    void OnPlay() override;
    /// Nothing.
    void OnStop() override {}
    /// Editor wiring: one default pose per listed target id.
    void LoadDict();

    /// The group's restore target, as last told (not read by the piece).
    engine::Ref<InteractiveObjects> _objectRestore;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_move", _move);
        v("_objectIDs", _objectIDs);
        v("_transformOffest", _transformOffest);
        v("_objectRestore", _objectRestore);
        v("_lastPieceDestroyTemplate", _lastPieceDestroyTemplate);
        v("rb", rb);
        v("_toggleColl", _toggleColl);
        v("_rotate", _rotate);
    }

  private:
    /// Colliders back, body under physics, resting rotation.
    void Fall();

    bool _move = false;
    std::vector<int> _objectIDs;
    Tessik::SerializableDictionary<int, ObjectTransform> _transformOffest;
    engine::Ref<engine::Transform> _lastPieceDestroyTemplate;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<OrtherAction> _toggleColl;
    engine::Ref<ObjectRotate> _rotate;
};
