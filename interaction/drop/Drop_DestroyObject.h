#pragma once
// Drop_DestroyObject: the release action that consumes an item on a listed, unlocked target (the
// target plays its tween and particles) and, when the item may be restored, brings it back later.
//
// Recovery: whenever the item becomes inactive its return point is taken from its
// InteractiveObjects; with _autoRestore a repeating check (first after _recoverTime, then every
// _recoverTime seconds of game time, running while the item is hidden) waits until the item's
// place is free: its holder pile has room (_isOnRefridgerator), or no fixed interactive object
// overlaps the sphere of _radius at the return point (movable objects never block; a radius of 0
// or less skips the test). The item then comes back into its slot, onto its holder or at the
// return point. A slot holding another child, or a holder that refuses the item, keeps it hidden
// and the check goes on. Becoming active by any means ends the check.
//
// _toggleObject is the item's own reaction stopped when it comes back (the toggle of the item's
// look; any reaction is accepted).

#include <vector>

#include "interaction/core/InteractiveActionDrop.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"
#include "platform/core/Core.h"

class Drag_GetChildFromParent;
class Drag_GetChildFromParent2;

/// Consumes an item on a target and restores it later.
class Drop_DestroyObject : public InteractiveActionDrop {
  public:
    /// Logs the set-up; records the local pose, the holder variants and the slot object.
    void OnFirstFrame() override;
    /// Consumes the item on a listed, unlocked target.
    void OnEvent() override;
    /// Takes the return point and, with _autoRestore, starts the recovery.
    void OnDeactivate() override;
    /// Ends the recovery check.
    void OnActivate() override;
    /// Starts the repeating recovery check (one at a time).
    void RestoreProcessing();
    /// One recovery check: brings the item back when its place is free.
    void CanEnableObject();
    /// Brings the item back now (when its slot or holder takes it).
    void EnableObject();
    /// Hide (true) or destroy (false) the consumed item.
    bool canRestore() const { return _canRestore; }
    /// Sets whether the consumed item is hidden (true) or destroyed.
    void canRestore(bool value) { _canRestore = value; }
    /// Editor wiring: the only consuming id becomes 85 and the action lists are rebuilt.
    void AddAction();
    /// True while the recovery check is pending.
    bool restoring() const { return IsCallPending(&Drop_DestroyObject::CanEnableObject); }

    /// Start the recovery when the item becomes inactive (true when constructed).
    bool _autoRestore = true;
    /// Where the item comes back (run time; holder stacks write it when they seat the item).
    engine::Vector3 _originPosition{};

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_canRestore", _canRestore);
        v("_autoRestore", _autoRestore);
        v("_isOnRefridgerator", _isOnRefridgerator);
        v("_objectIDs", _objectIDs);
        v("_appearIsKinematic", _appearIsKinematic);
        v("_recoverTime", _recoverTime);
        v("_radius", _radius);
        v("_offsetPosition", _offsetPosition);
        v("_toggleObject", _toggleObject);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("RestoreProcessing", &Drop_DestroyObject::RestoreProcessing);
        v("CanEnableObject", &Drop_DestroyObject::CanEnableObject);
    }

  private:
    /// Whether no fixed interactive object lies at the return point (logs what blocks).
    bool PlaceIsFree();
    /// Puts the item into its slot, onto its holder or at the return point; false when the
    /// slot or holder does not take it.
    bool Place();
    void CannotEnable() const;

    bool _canRestore = true;
    bool _isOnRefridgerator = false;
    std::vector<int> _objectIDs;
    bool _appearIsKinematic = false;
    float _recoverTime = 5;
    float _radius = 0.1f;
    engine::Vector3 _offsetPosition{0, 0, 0};
    engine::Ref<OrtherAction> _toggleObject;
    engine::Vector3 _originLocalPosition{};
    engine::Vector3 _originLocalEulerAngles{};
    engine::Ref<Drag_GetChildFromParent> _dragGetChildFromParent;
    engine::Ref<Drag_GetChildFromParent2> _dragGetChildFromParent2;
    engine::Ref<InteractiveObjects> _parentInteractiveObject;
};
