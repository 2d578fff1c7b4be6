#pragma once
// O_SetParent: reaction that seats a released object in a slot of the object under the finger,
// or lets it fall to the ground point (play), and takes it out of its slot again (stop).
//
// Placement asks before it records: SetParent(query, target) takes the target's GetChildBase
// answer and its seat transform, and refuses when there is no seat, or when the pile under the
// object is of another kind that _objectIDs does not list (without _useMultiPoint). Only an
// accepted target gets NewChild and becomes _parent; a refused one records nothing, so no slot
// looks occupied while empty. A refused item falls unless its pile action takes it ("check1").
//
// The fall tweens the world position, linear, in the time a body needs to fall that far from
// rest at 15 units/s²; its target is never nearer to the camera than the map's depth marker.
// Contacts end it: layer 6 (the ground) makes the object rest there (and calls the robot vacuum
// cleaner with _needToClean), a "GhostWall" changes nothing, anything else hands it to physics.
// Seating an object ends a fall still running. The components it names (rigid body, collider
// switch, rotation) are required; a missing one is reported with object and field and skipped.

#include <vector>

#include "characters/devices/Targeted_Mannequin.h"
#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/QuickAudio.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/ObjectTransform.h"
#include "interaction/core/OrtherAction.h"
#include "interaction/core/TargetedEventType.h"
#include "interaction/drop/Drop_ObjectOntoStack.h"
#include "interaction/orther/O_ActionWithTarget.h"
#include "interaction/orther/O_ToggleCollider.h"
#include "interaction/tween/ObjectRotate.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

/// Slot placement and falling of a released object.
class O_SetParent : public OrtherAction {
  public:
    /// Release placement: the per-target action, a slot of the target, the pile, or the fall.
    void OnPlay() override;
    /// Leaves the mannequin and the holder.
    void OnStop() override;
    /// Seats the object on target, asking it query (GetNewParent or MultiGetNewParent) for the
    /// seat; false when it was refused (the object then falls, or its pile takes it).
    bool SetParent(TargetedEventType query, InteractiveObjects& target);
    /// Seats the object on parent without checks; _parent is left to the caller.
    void SetParent(InteractiveObjects& parent);
    /// Seats a character restored by a map on parent.
    void CharacterSetParent(InteractiveObjects& parent);
    /// Records the seat only (no event, no move).
    void NormalSetParent(InteractiveObjects& parent);
    /// The settle into parent's slot: pose, scale, sound, shadow, colliders as triggers.
    void PlaceItem(InteractiveObjects& parent);
    /// Falls to target's world position, or to the ground point when target is none.
    void Drop(const engine::Ref<engine::Transform>& target);
    /// The fall to a world point (the zero vector: the ground point).
    void TweenMove(engine::Vector3 target);
    /// The pile under the object (_parent) is of the object's own kind, or there is none.
    bool CanStack();
    /// Kills the running fall.
    void StopMove();
    /// Colliders on as triggers.
    void TriggerCollider();
    /// Colliders off, back on after _timeReturn seconds ("EnbleCollider").
    void DisableColliderWhenSetParent();
    /// The timed call of DisableColliderWhenSetParent: colliders back on.
    void EnbleCollider();
    /// Sets the pose of target id at once, when _transformOffest has one.
    void CheckParentOffset(int id);
    /// Logs "GetParent: " and the holder, and returns it.
    engine::Ref<InteractiveObjects> GetParent();

    /// Duration of the move into a slot, seconds.
    float GetTimeReturn() const { return _timeReturn; }
    /// Ids of the targets that this object may be put on.
    const std::vector<int>& GetObjectIDs() const { return _objectIDs; }
    /// Ids of the targets that this object may be put on.
    const std::vector<int>& objectIDs() const { return _objectIDs; }
    /// The holder the object sits on, or none.
    const engine::Ref<InteractiveObjects>& parent() const { return _parent; }
    /// Sets the holder directly (holder stacks, release logic).
    void SetInteractiveParent(const engine::Ref<InteractiveObjects>& p) { _parent = p; }
    /// Sets the mannequin wearing this item.
    void SetTargetedMannequin(const engine::Ref<Targeted_Mannequin>& m);
    /// The mannequin wearing this item, or none.
    const engine::Ref<Targeted_Mannequin>& mannequin() const { return targetedMannequin; }
    /// The running fall (a none handle when there is none).
    const engine::TweenHandle& fall() const { return _tMove; }

    /// Contacts while the object moves under physics (see the file comment).
    void OnContactBegin(const engine::Collision& collision) override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_move", _move);
        v("_objectIDs", _objectIDs);
        v("_useMultiPoint", _useMultiPoint);
        v("_timeReturn", _timeReturn);
        v("_defaultScale", _defaultScale);
        v("_needToClean", _needToClean);
        v("_multiPointObjectIDs", _multiPointObjectIDs);
        v("_transformOffest", _transformOffest);
        v("_audioDict", _audioDict);
        v("_isCharacter", _isCharacter);
        v("_shadow", _shadow);
        v("_targetHideShadow", _targetHideShadow);
        v("_parent", _parent);
        v("_ontoStack", _ontoStack);
        v("rb", rb);
        v("_toggleColl", _toggleColl);
        v("_rotate", _rotate);
        v("_actionWithTarget", _actionWithTarget);
        v("targetedMannequin", targetedMannequin);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("StopMove", &O_SetParent::StopMove);
        v("TriggerCollider", &O_SetParent::TriggerCollider);
        v("DisableColliderWhenSetParent", &O_SetParent::DisableColliderWhenSetParent);
        v("EnbleCollider", &O_SetParent::EnbleCollider);
        v("CheckParentOffset", &O_SetParent::CheckParentOffset);
    }

  private:
    /// Reports a missing field on this object.
    void Missing(const char* field) const;
    /// The pile action takes the object (it is there and CanAddStack answers true).
    bool PileTakes() const;
    /// Whether candidate (a GetChildBase answer) is a pile of this object's kind, or none.
    bool CanStackOn(const engine::Ref<InteractiveObjects>& candidate);
    /// This object's kind id (0 without an InteractiveObjects).
    int OwnID() const;

    bool _move = false;
    std::vector<int> _objectIDs;
    bool _useMultiPoint = false;
    float _timeReturn = 0.25f;
    engine::Vector3 _defaultScale{1, 1, 1};
    bool _needToClean = false;
    std::vector<int> _multiPointObjectIDs;
    Tessik::SerializableDictionary<int, ObjectTransform> _transformOffest;
    Tessik::SerializableDictionary<int, AudioClipType> _audioDict;
    bool _isCharacter = false;
    engine::Ref<engine::SceneObject> _shadow;
    std::vector<int> _targetHideShadow;
    engine::Ref<InteractiveObjects> _parent;
    engine::Ref<Drop_ObjectOntoStack> _ontoStack;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<O_ToggleCollider> _toggleColl;
    engine::Ref<ObjectRotate> _rotate;
    engine::Ref<O_ActionWithTarget> _actionWithTarget;
    engine::Ref<Targeted_Mannequin> targetedMannequin;
    engine::TweenHandle _tMove;
};
