#pragma once
// Food: makes an item edible or drinkable. Feeding (OnPlay, from the item's release over a head)
// empties the character's hands, plays the eating clip of the character's posture with the item
// in the clip's hand and shows hearts once the clip has played; the character keeps the food
// and, when its eating clip reaches the eat point, calls EatAndDrink: food leaves the hand and is
// hidden, a drink stays where it is. A food without an eating clip for the character's posture
// is not fed (a warning names the posture) and its release goes on.

#include <functional>
#include <string>
#include <vector>

#include "characters/character/CharacterAnimationSO.h"
#include "characters/character/HandType.h"
#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/GameEnums.h"
#include "interaction/orther/O_ToggleObject.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

class Drop_Item;

/// The eating clip of one posture.
class TargetAnim {
  public:
    /// Animator state of the eating clip.
    std::string animName;
    /// The clip's descriptor (its handType names the eating hand).
    engine::Ref<ClipInforSO> clipInfor;

    template <class V>
    void VisitFields(V& v) {
        v("animName", animName);
        v("clipInfor", clipInfor);
    }
};

/// An edible or drinkable item.
class Food : public engine::Component {
  public:
    /// The item's colliders come back when it becomes active.
    void OnActivate() override { ToggleCollider(true); }

    /// Feeds the character whose head is the head target (see the file comment); false when
    /// nothing was fed (no head, no character, no clip for the posture).
    bool OnPlay(Drop_Item& dropItem);
    /// Finishes eating: a drink stops its toggle reaction, turns its colliders back on and
    /// counts a drink given; food calls release with the eating hand, is hidden and counts a
    /// feeding.
    void EatAndDrink(const std::function<void(HandType)>& release);
    /// Logs the value ("True" or "False") and switches every listed collider.
    void ToggleCollider(bool on);

    /// A drink.
    bool GetWater() const { return _isWater; }
    /// The hand that holds the food while it is eaten.
    HandType handType() const { return _handType; }
    /// Sets the eating hand.
    void SetHandType(HandType hand) { _handType = hand; }

    /// The item can be eaten now (follows an active FoodAction).
    bool canEat = true;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_isWater", _isWater);
        v("_toggleObject", _toggleObject);
        v("_targetAnim", _targetAnim);
        v("_colliders", _colliders);
    }

  private:
    bool _isWater = false;
    engine::Ref<O_ToggleObject> _toggleObject;
    Tessik::SerializableDictionary<MainAnimType, TargetAnim> _targetAnim;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    HandType _handType = HandType::Left;
};
