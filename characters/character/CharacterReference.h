#pragma once
// CharacterReference: the rig of a character model. It holds the designer references into the
// model (animator, attach point per clothing slot, face and body meshes, hands, head, particles,
// request bubble) and the run-time maps of what the character holds and wears. The character
// component owns one rig and is its only user; the rig never starts anything by itself.
//
// The run-time maps (hands, worn items, dropped world items, clothing ids, bone map) start empty
// in every instance and are not saved fields: a copy of a character builds its own.
//
// Sections: hands (records, drops, swaps, held-item queries), bones, face and body colours.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "characters/character/BaseItem.h"
#include "characters/character/CharacterRequestType.h"
#include "characters/character/EmotionWink.h"
#include "characters/character/HandInfor.h"
#include "characters/character/HandType.h"
#include "characters/character/Targeted_CharacterHand.h"
#include "characters/character/Targeted_CharacterHead.h"
#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"
#include "platform/ui/Ui.h"

/// The rig component of a character model.
class CharacterReference : public engine::Component {
  public:
    /// One set of body materials (entry 0: uncovered body, entry 1: body under a top).
    class BodyTexture {
      public:
        std::vector<engine::Ref<engine::Material>> materials;
        template <class V>
        void VisitFields(V& v) {
            v("materials", materials);
        }
    };
    /// Bone name to transform.
    using BoneMap = Tessik::SerializableDictionary<std::string, engine::Ref<engine::Transform>>;

    // Hands ------------------------------------------------------------------------------------
    /// The hand's record, or none when the hand is empty.
    std::optional<HandInfor> GetHandInfor(HandType hand) const;
    /// The hand-item id held in the hand; -1 when the hand holds nothing.
    int HandObjID(HandType hand) const;
    /// Records what the hand holds, replacing an earlier record.
    void SetHandInfor(const engine::Ref<InteractiveObjects>& baseObject,
                      const engine::Ref<Drop_Item>& item, HandType hand);
    /// Forgets the hand's record.
    void ClearHandInfor(HandType hand);
    /// Sends CharacterDrop to that hand (None: nothing).
    void DropItem(HandType hand);
    /// Sends CharacterDrop to the left hand, then to the right hand.
    void DropAllItem();
    /// Empties the target hand and moves the other hand's item into it.
    void SwapHands(HandType target);
    /// Empties the target hand and moves item into it.
    void SwapHands(Drop_Item& item, HandType target);
    /// The largest _handSlot of the held items; 0 when none is positive.
    int GetItemSlotMax() const;
    /// The animation groups of the left hand's item, then those of the right hand's item.
    std::vector<int> GetHandAnim() const;
    /// The take-off animation group of every worn item that has one, in worn-item map order.
    std::vector<int> GetClothingAnim();
    /// Whether a held item already answers the request kind (the left hand decides alone when it
    /// holds something).
    bool IgnoreRequestWithItemInHand(CharacterRequestType kind) const;
    /// The hand component of a hand type (null for None or when not wired).
    Targeted_CharacterHand* Hand(HandType hand) const;

    // Bones ------------------------------------------------------------------------------------
    /// Builds the bone map once: the rig's transform first, then its descendants depth-first;
    /// the first transform of a name wins.
    void InitializeBoneMap();

    // Face, body and worn items ----------------------------------------------------------------
    /// Plays the slot's particle system when the slot has one.
    void PlayParicle(CustomType slot);
    /// True hides both hands and the head; false shows them.
    void Down(bool down);
    /// Sets the main texture offset of the eye and of the mouth material.
    void SwitchEmotion(float eyeX, float eyeY, float mouthX, float mouthY);
    /// Sets "_BaseColor" of the body renderer's material slot 1 to the body colour of colorId.
    void SetBodyColor(int colorId);
    /// Gives the body renderer the material set at index, then SetBodyColor(colorId).
    void SetBodyTexture(int index, int colorId);
    /// Colours the slot's worn item with the hair colour of colorId (-1: transparent).
    void SetItemColor(int colorId, CustomType slot);

    // Readable fields --------------------------------------------------------------------------
    const engine::Ref<engine::Animator>& anim() const { return _anim; }
    Tessik::SerializableDictionary<CustomType, engine::Ref<engine::Transform>>& itemparent() {
        return _itemParent;
    }
    Tessik::SerializableDictionary<CustomType, std::vector<CustomType>>& contradictionItem() {
        return _contradictionItem;
    }
    const engine::Ref<Targeted_CharacterHand>& leftHand() const { return _leftHand; }
    const engine::Ref<Targeted_CharacterHand>& rightHand() const { return _rightHand; }
    const engine::Ref<engine::SkinnedMeshRenderer>& eyeMesh() const { return _eyeMesh; }
    const engine::Ref<engine::SkinnedMeshRenderer>& mouthMesh() const { return _mouthMesh; }
    const engine::Ref<engine::SkinnedMeshRenderer>& bodyMesh() const { return _bodyMesh; }
    const engine::Ref<engine::SceneObject>& topMesh() const { return _topMesh; }
    const engine::Ref<engine::SceneObject>& bottomMesh() const { return _bottomMesh; }
    const engine::Ref<engine::Transform>& dropItemPos() const { return _dropItemPos; }
    const engine::Ref<EmotionWink>& emotionWink() const { return _emotionWink; }
    const engine::Ref<engine::ParticleSystem>& stunParticle() const { return _stunParticle; }
    const engine::Ref<engine::ParticleSystem>& heartParticle() const { return _heartParticle; }
    const engine::Ref<engine::ParticleSystem>& healthParticle() const { return _healthParticle; }
    const engine::Ref<engine::Image>& requestImage() const { return _requestImage; }
    const engine::Ref<engine::SceneObject>& canvasRequest() const { return _canvasRequest; }
    Tessik::SerializableDictionary<CustomType, engine::Ref<BaseItem>>& currentItemEquip() {
        return _currentItemEquip;
    }
    Tessik::SerializableDictionary<CustomType, engine::Ref<Drop_Item>>& currentDropItem() {
        return _currentDropItem;
    }
    Tessik::SerializableDictionary<CustomType, int>& clothingID() { return _clothingID; }
    BoneMap& boneMap() { return _boneMap; }

    /// Saved fields: the designer references.
    template <class V>
    void VisitFields(V& v) {
        v("_anim", _anim);
        v("_itemParent", _itemParent);
        v("_particles", _particles);
        v("_contradictionItem", _contradictionItem);
        v("_bodyTextures", _bodyTextures);
        v("_groupTrs", _groupTrs);
        v("_leftHand", _leftHand);
        v("_rightHand", _rightHand);
        v("_head", _head);
        v("_eyeMesh", _eyeMesh);
        v("_mouthMesh", _mouthMesh);
        v("_bodyMesh", _bodyMesh);
        v("_topMesh", _topMesh);
        v("_bottomMesh", _bottomMesh);
        v("_dropItemPos", _dropItemPos);
        v("_emotionWink", _emotionWink);
        v("_stunParticle", _stunParticle);
        v("_heartParticle", _heartParticle);
        v("_healthParticle", _healthParticle);
        v("_requestImage", _requestImage);
        v("_canvasRequest", _canvasRequest);
    }

  private:
    /// The item of the hand's record, or null.
    Drop_Item* HeldItem(HandType hand) const;
    /// The hand the target choice of a swap gives (Right unless the target is Left).
    Targeted_CharacterHand* SwapTarget(HandType target) const;

    engine::Ref<engine::Animator> _anim;
    Tessik::SerializableDictionary<CustomType, engine::Ref<engine::Transform>> _itemParent;
    Tessik::SerializableDictionary<CustomType, engine::Ref<engine::ParticleSystem>> _particles;
    Tessik::SerializableDictionary<CustomType, std::vector<CustomType>> _contradictionItem;
    std::vector<BodyTexture> _bodyTextures;
    engine::Ref<engine::Transform> _groupTrs;
    engine::Ref<Targeted_CharacterHand> _leftHand;
    engine::Ref<Targeted_CharacterHand> _rightHand;
    engine::Ref<Targeted_CharacterHead> _head;
    engine::Ref<engine::SkinnedMeshRenderer> _eyeMesh;
    engine::Ref<engine::SkinnedMeshRenderer> _mouthMesh;
    engine::Ref<engine::SkinnedMeshRenderer> _bodyMesh;
    engine::Ref<engine::SceneObject> _topMesh;
    engine::Ref<engine::SceneObject> _bottomMesh;
    engine::Ref<engine::Transform> _dropItemPos;
    engine::Ref<EmotionWink> _emotionWink;
    engine::Ref<engine::ParticleSystem> _stunParticle;
    engine::Ref<engine::ParticleSystem> _heartParticle;
    engine::Ref<engine::ParticleSystem> _healthParticle;
    engine::Ref<engine::Image> _requestImage;
    engine::Ref<engine::SceneObject> _canvasRequest;

    std::map<HandType, HandInfor> _handDict;
    Tessik::SerializableDictionary<CustomType, engine::Ref<BaseItem>> _currentItemEquip;
    Tessik::SerializableDictionary<CustomType, engine::Ref<Drop_Item>> _currentDropItem;
    Tessik::SerializableDictionary<CustomType, int> _clothingID;
    BoneMap _boneMap;
    bool _boneMapInited = false;
};
