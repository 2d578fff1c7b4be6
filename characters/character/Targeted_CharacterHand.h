#pragma once
// Targeted_CharacterHand: the receiver on each hand of a character model (reserved object id
// -2). It answers the holding transform, its own interactive object, its character and its hand
// type; it holds at most one object, shown to the player through the take-back reaction beside
// the hand; on CharacterDrop it lets the held object's character-drop actions run (the object
// clears the hand itself with ResetChild when it leaves).
//
// The owner is _baseChar; a hand without one (a bare rig) reaches the rig above it.

#include "characters/character/HandType.h"
#include "interaction/core/InteractiveActionTargeted.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/orther/O_GetItemInHand.h"
#include "platform/physics/Physics.h"

class CharacterReference;
class Targeted_Character;

/// One hand of a character.
class Targeted_CharacterHand : public InteractiveActionTargeted {
  public:
    /// NewChild holds the pointer's held object; ResetChild forgets the held object (and the
    /// rig's record) and reloads the owner's clips; CharacterDrop runs the held object's
    /// character-drop actions and stops its return home; the last two hide the take-back
    /// object. Other events are ignored.
    void OnEvent(TargetedEventType type) override;
    /// GetNewParent: the holding transform; GetChildBase: the hand's own interactive object;
    /// GetCharacter: the owner; GetHandType: the hand type (boxed).
    ::TargetedValue GetValue(TargetedEventType type) override;
    /// True for GetNewParent, GetChildBase, GetCharacter and GetHandType.
    bool CanGetValue(TargetedEventType type) override;

    /// Holds object (none: empty), tells the take-back reaction and shows it for an object.
    void SetNewChild(const engine::Ref<InteractiveObjects>& object);
    /// Enables or disables the hand's collider (nothing without one).
    void ToggleCollider(bool enabled);
    /// The rig of the owner, else the nearest rig above the hand, or null.
    CharacterReference* rig() const;

    /// The owner character (none on a bare rig).
    const engine::Ref<Targeted_Character>& baseChar() const { return _baseChar; }
    /// The attach point that held items become children of.
    const engine::Ref<engine::Transform>& parent() const { return _parent; }
    /// Which hand this is.
    HandType handType() const { return _handType; }
    /// The held object (none when empty).
    const engine::Ref<InteractiveObjects>& child() const { return _child; }
    /// The take-back reaction (none when not wired).
    const engine::Ref<O_GetItemInHand>& itemInHand() const { return _itemInHand; }
    /// The hand's own interactive object, looked up on first use.
    InteractiveObjects* baseObj();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_isFull", _isFull);
        v("_baseChar", _baseChar);
        v("_parent", _parent);
        v("_handType", _handType);
        v("_itemInHand", _itemInHand);
        v("_collider", _collider);
    }

  private:
    /// The take-back reaction forgets the object and hides.
    void HideItemInHand();

    bool _isFull = false;
    engine::Ref<Targeted_Character> _baseChar;
    engine::Ref<engine::Transform> _parent;
    HandType _handType = HandType::Left;
    engine::Ref<O_GetItemInHand> _itemInHand;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<InteractiveObjects> _child;
    engine::Ref<InteractiveObjects> _baseObj;
};
