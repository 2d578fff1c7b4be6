#pragma once
// Targeted_CharacterHand: the receiver on each hand of a character model. This is the part the
// rig needs today: it answers the holding transform, its own interactive object and its hand
// type, holds one object, and on CharacterDrop lets the held object's character-drop actions
// run. The owner character, the take-back reaction and NewChild from the pointer arrive with the
// character's hands; until then the owner's rig is the CharacterReference above the hand.

#include "characters/character/HandType.h"
#include "interaction/core/InteractiveActionTargeted.h"
#include "interaction/core/InteractiveObjects.h"
#include "platform/physics/Physics.h"

class CharacterReference;

/// One hand of a character.
class Targeted_CharacterHand : public InteractiveActionTargeted {
  public:
    /// ResetChild forgets the held object (and the rig's record); CharacterDrop runs the held
    /// object's character-drop actions; other events are ignored.
    void OnEvent(TargetedEventType type) override;
    /// GetNewParent: the holding transform; GetChildBase: the hand's own interactive object;
    /// GetHandType: the hand type (boxed).
    ::TargetedValue GetValue(TargetedEventType type) override;
    /// True for GetNewParent, GetChildBase and GetHandType.
    bool CanGetValue(TargetedEventType type) override;

    /// Holds object (the hand's child from now on).
    void SetNewChild(const engine::Ref<InteractiveObjects>& object) { _child = object; }
    /// Enables or disables the hand's collider (nothing without one).
    void ToggleCollider(bool enabled);
    /// The rig of the character this hand belongs to (the nearest one above it), or null.
    CharacterReference* rig() const;

    /// The attach point that held items become children of.
    const engine::Ref<engine::Transform>& parent() const { return _parent; }
    /// Which hand this is.
    HandType handType() const { return _handType; }
    /// The held object (none when empty).
    const engine::Ref<InteractiveObjects>& child() const { return _child; }
    /// The hand's own interactive object, looked up on first use.
    InteractiveObjects* baseObj();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_isFull", _isFull);
        v("_parent", _parent);
        v("_handType", _handType);
        v("_collider", _collider);
    }

  private:
    bool _isFull = false;
    engine::Ref<engine::Transform> _parent;
    HandType _handType = HandType::Left;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<InteractiveObjects> _child;
    engine::Ref<InteractiveObjects> _baseObj;
};
