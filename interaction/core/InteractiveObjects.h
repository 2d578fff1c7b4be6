#pragma once
// InteractiveObjects: the component on every scene object the player can touch. It carries the
// object's kind id, its action holder and an optional lock, and passes each tap, drag-step,
// release, character-drop and targeted event or query, when unlocked, to the matching list of its
// action holder, in list order. Every entry runs: a failing action is logged and the walk goes on.
// Nested events sent by a running action complete before the walk continues.
//
// A tap on a locked object starts the unlock instead (gold, a rewarded advertisement for an
// Ads lock, nothing to pay for a Free one) and runs no tap action. Reserved object ids:
// kCharacterBodyID and the constants below.

#include <vector>

#include "interaction/core/InteractiveAction.h"
#include "interaction/core/LockInteractiveObject.h"
#include "interaction/core/TargetedEventType.h"
#include "interaction/core/TargetedValue.h"
#include "platform/core/Core.h"

// Names: the query keeps its name TargetedValue, so inside these classes the value type is
// written ::TargetedValue.

/// The interactive part of a touchable scene object.
class InteractiveObjects : public engine::Component {
  public:
    /// Reserved objectID of a character's body.
    static constexpr int kCharacterBodyID = -1;
    /// Reserved objectID of a character's hand.
    static constexpr int kCharacterHandID = -2;
    /// Reserved objectID of a character's head.
    static constexpr int kCharacterHeadID = -3;
    /// Reserved objectID of the drone pad.
    static constexpr int kDronePadID = 170;
    /// Reserved objectID of the mannequin.
    static constexpr int kMannequinID = 247;

    /// First frame: takes _originPosition from the world position.
    void OnFirstFrame() override;

    /// Whether a drag step may move the object (the holder's drag list is not empty).
    virtual bool CanDrag();
    /// Whether the object has release actions.
    virtual bool CanDrop();
    /// Whether the object has tap actions (decides only the tap effect and sound).
    virtual bool CanTap();
    /// Unlocked: runs every drag-step action in order.
    virtual void DragEvent();
    /// Unlocked: runs every release action in order.
    virtual void DropEvent();
    /// Unlocked: runs every tap action in order; locked: starts the unlock.
    virtual void ClickEvent();
    /// Unlocked: sends type to every targeted receiver in order.
    virtual void TargetedEvent(TargetedEventType type);
    /// Unlocked: true when some receiver answers type; false when locked.
    virtual bool CanGetValue(TargetedEventType type);
    /// Unlocked: the answer of the first receiver that can answer type; none otherwise.
    virtual ::TargetedValue TargetedValue(TargetedEventType type);
    /// Unlocked: runs every character-drop action in order.
    virtual void CharacterDropEvent();

    /// True when there is no lock or the lock is open.
    bool Unlocked() const;
    /// Opens the lock, if any, as the lock's Unlock does (for designer-bound events).
    void Unlock();
    /// Fills the parent-id cache once: the ids of the object's Drop_ObjectOntoStack, then those of
    /// its O_SetParent.
    void GetParentObjectIDs();

    /// The object is a character's body.
    bool isCharacter() const { return _isCharacter; }
    /// The object's kind id.
    int objectID() const { return _objectID; }
    /// The action holder (required designer data).
    const engine::Ref<InteractiveAction>& interactiveAction() const { return _interactiveAction; }
    /// The lock, or none.
    const engine::Ref<LockInteractiveObject>& lockInteractiveObject() const {
        return _lockInteractiveObject;
    }
    /// Height along world up by which the pointer handler raises its ray origins while held.
    float raycastTargetOffset() const { return _raycastTargetOffset; }

    /// World position at the first frame (consumables copy it when they become inactive).
    engine::Vector3 _originPosition{0, 0, 0};
    /// Held in a character's hand (set by the release logic, cleared when let go or dragged).
    bool _isOnHand = false;
    /// Cache of the ids on which this object may be put (see GetParentObjectIDs).
    std::vector<int> _parentObjectIDs;
    /// The cache has been filled.
    bool _hasGetParentObjectIDs = false;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_isCharacter", _isCharacter);
        v("_objectID", _objectID);
        v("_interactiveAction", _interactiveAction);
        v("_lockInteractiveObject", _lockInteractiveObject);
        v("_originPosition", _originPosition);
        v("_isOnHand", _isOnHand);
        v("_raycastTargetOffset", _raycastTargetOffset);
        v("_parentObjectIDs", _parentObjectIDs);
        v("_hasGetParentObjectIDs", _hasGetParentObjectIDs);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Unlock", &InteractiveObjects::Unlock);
    }

  protected:
    /// The action holder, or null after reporting that it is missing.
    InteractiveAction* Actions() const;

  private:
    /// The tap on a locked object: a rewarded advertisement for Ads, gold otherwise.
    void StartUnlock();

    bool _isCharacter = false;
    int _objectID = 0;
    engine::Ref<InteractiveAction> _interactiveAction;
    engine::Ref<LockInteractiveObject> _lockInteractiveObject;
    float _raycastTargetOffset = 1;
};
