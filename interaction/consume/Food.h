#pragma once
// Food: makes an item edible or drinkable. The character keeps the food it is eating and, when its
// eating clip reaches the eat point, calls EatAndDrink: food leaves the hand and is hidden, a drink
// stays where it is. Only what the character needs is here so far; feeding itself (the clip and
// the request check on release) arrives with the item release.

#include <functional>
#include <vector>

#include "characters/character/HandType.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

/// An edible or drinkable item.
class Food : public engine::Component {
  public:
    /// The item's colliders come back when it becomes active.
    void OnActivate() override { ToggleCollider(true); }

    /// Finishes eating: a drink turns its colliders back on and counts a drink given; food calls
    /// release with the eating hand, is hidden and counts a feeding.
    void EatAndDrink(const std::function<void(HandType)>& release);
    /// Logs the value ("True" or "False") and switches every listed collider.
    void ToggleCollider(bool on);

    /// A drink.
    bool GetWater() const { return _isWater; }
    /// The hand that holds the food while it is eaten.
    HandType handType() const { return _handType; }
    /// Sets the eating hand.
    void SetHandType(HandType hand) { _handType = hand; }

    /// The item can be eaten now.
    bool canEat = true;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_isWater", _isWater);
        v("_colliders", _colliders);
    }

  private:
    bool _isWater = false;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    HandType _handType = HandType::Left;
};
