#pragma once
// Drop_Item: the release action of every item a character can hold, wear or eat. It carries the
// data that characters read while holding or wearing it, the move into a hand, the pose and sound
// the item takes during a character's clip, and the release decision, a ladder whose first step
// that applies ends it (Drop_ItemRelease.cpp):
//   the highlight spin ends; a feed conversion; feeding the character under a head target;
//   shrinking into a cake station; a delivery on the drone pad; wearing (a worn part loaded by
//   address hides the item and goes on); taking a hand item into a hand (goes on); dressing the
//   mannequin; the per-target action; a hand item taken into a hand stops there; else home or slot
//   placement or the fall.
// A target that answers no character, hand type or mannequin where a step needs one is skipped
// with a warning naming target and query, and the ladder goes on, so the item always ends up
// somewhere: placed, sent home or dropped. The same holds for a drone pad without a drone and for
// a mannequin that refuses the item (no attach point for its slot).

#include <string>
#include <vector>

#include "characters/character/BaseItem.h"
#include "characters/character/CharacterRequestType.h"
#include "characters/character/HandType.h"
#include "foundation/framework/AssetReference.h"
#include "foundation/framework/AudioClipType.h"
#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/GameEnums.h"
#include "interaction/consume/Drop_ShrickTo.h"
#include "interaction/consume/Food.h"
#include "interaction/core/InteractiveActionDrop.h"
#include "interaction/core/ObjectTransform.h"
#include "interaction/orther/O_ActionWithTarget.h"
#include "interaction/orther/O_DropFeedConversion.h"
#include "interaction/orther/O_RoutateObject.h"
#include "interaction/orther/O_SetParent.h"
#include "interaction/orther/O_UnequipItem.h"
#include "interaction/tween/ObjectRotate.h"
#include "platform/media/Media.h"
#include "platform/tween/Tween.h"

class InteractiveObjects;
class Targeted_Character;
class Targeted_CharacterHand;

/// A pose an item takes during one clip: x of _duration moves into it, y moves back.
class LocalObjectOffset {
  public:
    engine::Vector2 _duration{0, 0};
    ObjectTransform _offset;

    template <class V>
    void VisitFields(V& v) {
        v("_duration", _duration);
        v("_offset", _offset);
    }
};

/// A sound an item plays during one clip: starts after x seconds, stops y seconds later.
class AnimSFX {
  public:
    engine::Vector2 startStopTime{0, 0};
    Tessik::AudioClipType clipType = Tessik::AudioClipType::None;

    template <class V>
    void VisitFields(V& v) {
        v("startStopTime", startStopTime);
        v("clipType", clipType);
    }
};

/// Release action of a holdable item.
class Drop_Item : public InteractiveActionDrop {
  public:
    /// The release decision (see the file comment).
    void OnEvent() override;

    /// Moves the item into hand: the hand it leaves forgets it, the hand's character records it
    /// (and reloads its clips), the item goes under the hand's holding transform at the hand
    /// pose, and the character saves its look.
    void SwapHands(Targeted_CharacterHand& hand);
    /// Takes the clip's pose (StartUpdateTranformOffset, value 2) or goes back to the hand pose
    /// (any other value); nothing when the clip has no pose.
    void LocalMove(const std::string& animName, int eventType);
    /// Plays the clip's sound with clip index index (the character's body size); nothing when
    /// the clip has no sound. A sequence run before first stops every listed sound.
    void PlaySFX(const std::string& animName, int index);
    /// Kills the item's transform tweens and tweens the local position and rotation to pose.
    void Move(float duration, const ObjectTransform& pose);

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
    /// The worn part loaded when the item is worn.
    const Tessik::AssetReference& assetReference() const { return _assetReference; }
    /// Clothing id of the worn part.
    int id() const { return _id; }
    /// Local pose of the worn part when the item itself is worn.
    const ObjectTransform& clothingOffset() const { return _clothingOffset; }
    /// The take-off reaction (none when the item has none).
    const engine::Ref<O_UnequipItem>& unequipItem() const { return _unequipItem; }
    /// The wearable part when it is part of the item (none otherwise).
    const engine::Ref<BaseItem>& baseItem() const { return _baseItem; }
    /// The food of an edible item (none otherwise).
    const engine::Ref<Food>& food() const { return _food; }
    /// The hand pose in use.
    const ObjectTransform& handOffset() const { return _handOffset; }
    /// The item's own interactive object, looked up once.
    InteractiveObjects* baseObj();
    /// The cached O_SetParent, looked up on the item when not cached; a missing one logs
    /// "O_SetParent component is missing." and gives none.
    O_SetParent* GetSetParent();
    /// The cached BaseItem, looked up likewise ("BaseItem component is missing.").
    BaseItem* GetBaseItem();

    bool _itemInHand = true;
    int _ItemInHandID = -1;
    int _handSlot = 1;
    HandType _targetHand = HandType::None;
    CharacterRequestType _requestType = CharacterRequestType::None;
    std::vector<int> _animGroupIDs;
    CustomType _itemType = CustomType::Backpack;
    Tessik::AssetReference _assetReference;
    int _id = 0;
    ObjectTransform _transformOffset;
    ObjectTransform _leftTransformOffset;
    Tessik::SerializableDictionary<std::string, LocalObjectOffset> _animOffset;
    Tessik::SerializableDictionary<std::string, AnimSFX> _animSFX;
    engine::Ref<O_SetParent> _setParent;
    engine::Ref<Food> _food;
    engine::Ref<ObjectRotate> _rotate;
    engine::Ref<O_RoutateObject> _rotateObject;
    engine::Ref<O_ActionWithTarget> _actionWithTarget;
    engine::Ref<BaseItem> _baseItem;
    ObjectTransform _clothingOffset;
    engine::Ref<O_UnequipItem> _unequipItem;
    engine::Ref<O_DropFeedConversion> _dropFeedConversion;
    engine::Ref<Drop_ShrickTo> _dropShrickTo;
    /// Made in the clothing machine: the worn part takes diyMaterial.
    bool DIY = false;
    /// The materials a made garment's worn part gets.
    std::vector<engine::Ref<engine::Material>> diyMaterial;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_itemInHand", _itemInHand);
        v("_ItemInHandID", _ItemInHandID);
        v("_handSlot", _handSlot);
        v("_targetHand", _targetHand);
        v("_requestType", _requestType);
        v("_animGroupIDs", _animGroupIDs);
        v("_itemType", _itemType);
        v("_assetReference", _assetReference);
        v("_id", _id);
        v("_transformOffset", _transformOffset);
        v("_leftTransformOffset", _leftTransformOffset);
        v("_animOffset", _animOffset);
        v("_animSFX", _animSFX);
        v("_setParent", _setParent);
        v("_food", _food);
        v("_rotate", _rotate);
        v("_rotateObject", _rotateObject);
        v("_actionWithTarget", _actionWithTarget);
        v("_baseItem", _baseItem);
        v("_clothingOffset", _clothingOffset);
        v("_unequipItem", _unequipItem);
        v("_dropFeedConversion", _dropFeedConversion);
        v("_dropShrickTo", _dropShrickTo);
        v("DIY", DIY);
        v("diyMaterial", diyMaterial);
    }

  private:
    // The steps of the release ladder; true ends the release.
    bool FeedConversion(InteractiveObjects* object, InteractiveObjects* hand);
    bool Feeding(InteractiveObjects* head);
    bool DronePad(InteractiveObjects* object);
    bool Wearing(InteractiveObjects* object, InteractiveObjects* head);
    bool TakeIntoHand(InteractiveObjects& hand);
    bool DressMannequin(InteractiveObjects* mannequin);
    void PlaceOrReturn();
    /// Makes room in the character's hands for this item.
    void MakeRoom(Targeted_Character& character, InteractiveObjects& hand);
    /// Meets the item's request kind (food: Drink or Food when it names none).
    void MeetRequest(Targeted_Character& character);
    /// Switches the item's colliders on as triggers (its O_ToggleCollider).
    void TriggerColliders();

    ObjectTransform _handOffset;
    engine::Ref<InteractiveObjects> _baseObj;
    engine::SequenceHandle audioTween;
    bool audioTweenStarted_ = false;
};
