#pragma once
// Drop_Item: the release action of every item a character can hold, wear or eat. For now only
// the data that characters read while holding it is here, and the move into a hand; the release
// decision itself (feeding, wearing, taking into a hand, placement) arrives with the item
// release and does nothing yet.

#include <vector>

#include "characters/character/CharacterRequestType.h"
#include "foundation/game/GameEnums.h"
#include "interaction/core/InteractiveActionDrop.h"

class Targeted_CharacterHand;

/// Release action of a holdable item.
class Drop_Item : public InteractiveActionDrop {
  public:
    /// Does nothing yet.
    void OnEvent() override {}

    /// Moves the item into hand: the hand it leaves forgets it, the item goes under the hand's
    /// holding transform (world pose kept), and the hand and its character's rig record it.
    void SwapHands(Targeted_CharacterHand& hand);

    /// Hand-item id (-1: not a hand item).
    int itemInHandID() const { return _ItemInHandID; }
    /// Number of hands the item takes (1 or 2).
    int handSlot() const { return _handSlot; }
    /// The request kind that the item meets.
    CharacterRequestType ignoreRequest() const { return _requestType; }
    /// Animation groups the item offers while held.
    const std::vector<int>& animGroupIDs() const { return _animGroupIDs; }
    /// Clothing slot of a worn item.
    CustomType itemType() const { return _itemType; }

    int _ItemInHandID = -1;
    int _handSlot = 1;
    CharacterRequestType _requestType = CharacterRequestType::None;
    std::vector<int> _animGroupIDs;
    CustomType _itemType = CustomType::Backpack;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_ItemInHandID", _ItemInHandID);
        v("_handSlot", _handSlot);
        v("_requestType", _requestType);
        v("_animGroupIDs", _animGroupIDs);
        v("_itemType", _itemType);
    }
};
