#pragma once
// Targeted_Character: the character component on every character model (the body target,
// reserved object id -1) and the owner of its rig. It dresses, undresses, sizes and colours the
// character, loads its look from a character record and writes every change back into the saved
// record in memory; it keeps what the hands hold and handles the animation states that concern
// hands and clothes.
//
// Loads by address complete later. Each slot keeps a load token that every equip of the slot (all
// forms, the eye material too) and every take-off of the slot replaces; a completion whose token
// is stale creates and changes nothing, so a take-off during a load holds and of two quick equips
// only the second is worn. A world item whose worn part was loading (or failed to load) goes back
// to the drop point instead of staying hidden.
//
// Sections (Targeted_Character.cpp: targets, start-up, record, body, clips;
// Targeted_CharacterClothing.cpp: dressing and undressing; Targeted_CharacterHands.cpp: hands,
// hand items and animation states).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/character/CharacterOnStateEvent.h"
#include "characters/character/CharacterRequestType.h"
#include "characters/character/ClothingSO.h"
#include "characters/character/EmotionOffsetInfor.h"
#include "characters/character/EmotionType.h"
#include "characters/character/HandType.h"
#include "foundation/game/CharacterInfor.h"
#include "foundation/game/GameEnums.h"
#include "interaction/core/InteractiveActionTargeted.h"
#include "platform/data/Data.h"
#include "platform/media/Media.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

class BaseItem;
class CharacterReference;
class DataAssetManager;
class Drop_Item;
class Food;
class InteractiveObjects;
class O_SetParent;

/// The character on a character model.
class Targeted_Character : public InteractiveActionTargeted {
  public:
    using ClothingMap = Tessik::SerializableDictionary<CustomType, int>;

    // Targets ----------------------------------------------------------------------------------
    /// Ignores every event.
    void OnEvent(TargetedEventType) override {}
    /// Itself for GetCharacter; none otherwise.
    ::TargetedValue GetValue(TargetedEventType type) override;
    /// True for GetCharacter.
    bool CanGetValue(TargetedEventType type) override;

    // Start-up ---------------------------------------------------------------------------------
    /// Logs "init bone map", builds the rig's bone map, loads the default look, takes its
    /// posture and default clip, and starts drawing requests (first after 0.5 s, then every
    /// 120 s).
    void OnFirstFrame() override;
    /// Starts the idle clip at a random point.
    void OnActivate() override;
    /// Logs "start anim" and plays "idle" on layer 0 at a random normalised time, at once.
    void RandomIdleFrame();

    // Requests and emotions (Targeted_CharacterRequests.cpp) ------------------------------------
    /// Draws a request kind and shows it unless it is rejected.
    void RandomRequest();
    /// Ends the shown request: bubble hidden, request face gone, blink back.
    void EndRequest();
    /// A met request of kind pays 1 gold, shows hearts (or the health effect) and a happy face
    /// and moves the next draw 120 s on; another kind does nothing.
    void MeetTheRequirements(CharacterRequestType kind);
    /// Shows the face of offsets (none: the face stays) and plays sound (None: no sound).
    void SwicthEmotion(const std::optional<EmotionOffsetInfor>& offsets,
                       Tessik::AudioClipType sound);
    /// Back to the request face when a request shows, else to the neutral face.
    void ResetEmotion(Tessik::AudioClipType sound);
    /// Restarts the heart particles.
    void PlayHeartParticle();
    /// Restarts the health particles.
    void PlayHealthVFX();
    /// The kind this character never asks for.
    void SetIgnoreRequest(CharacterRequestType kind) { _ignoreRequest = kind; }
    /// Does nothing (kept for the seats that call it).
    void SetParentSwitchEmotion() {}

    // Look and record --------------------------------------------------------------------------
    /// With _loadDefaultClothing: loads the preset (or the player's own) record.
    void EquipDefaultClothing();
    /// Loads a look: the preset's stored edits when not blank, else record.
    void LoadClothingFromData(const CharacterInfor& record);
    /// Writes the look into the saved record (a preview model only when previewSave).
    void SaveClothingData(bool previewSave);
    /// The rig's slot-to-clothing-id map.
    ClothingMap& GetClothingData();
    /// The worn clothing id of slot; -1 when none.
    int GetCurrentItemName(CustomType slot);

    // Dressing ---------------------------------------------------------------------------------
    /// Puts on the catalogue garment at address in slot (Emotion: an eye material; BodySize:
    /// SetBodySize(bodySize)); with hairColor a Hair garment takes the hair colour.
    void EquipItem(const Tessik::AssetReference& address, CustomType slot, int bodySize,
                   bool hairColor);
    /// Wears a world item that is its own worn item (item), with clothing id id.
    void EquipItem(Drop_Item& dropItem, BaseItem& item, int id);
    /// Wears a world item by loading its worn part; callback (may be empty) runs once it is on.
    void EquipItem(Drop_Item& dropItem, const std::function<void()>& callback);
    /// Puts on an eye material.
    void EquipEmotion(const Tessik::AssetReference& address);
    /// Takes slot off: the world item goes back to the drop point, catalogue clothing comes back
    /// as a fresh world object; nothing (no save) when the slot is not worn.
    void UnequipItem(CustomType slot);
    /// Takes off every slot of the rig's conflict list for slot, in list order.
    void UnequipContradictionItem(CustomType slot);
    /// Editor: removes everything (world items are not returned).
    void UnequipAllItem();
    /// Forgets slot in the worn, world-item and clothing-id maps without touching any object.
    void UnequipDropItem(CustomType slot);
    /// Body material set 1 while a top is worn, else 0; the bottom mesh unless a worn item
    /// hides it.
    void TopMeshCheck();
    /// Stores size (-1 keeps the current one) and scales the rig (Small 0.825, Big 1).
    void SetBodySize(int size);
    /// Sets the body colour id and colours the body.
    void SetBodyColor(int colorId);
    /// Sets the hair colour id and colours the slot's worn item.
    void SetItemColor(int colorId, CustomType slot);
    /// Colours the slot's worn item (nothing when not worn).
    void ClothingSwitchColor(CustomType slot, const engine::Color& color);
    /// Plays the slot's particles.
    void EquipItemPlayParticle(CustomType slot);
    /// Creates the entry's world object under the map root at the drop point.
    void LoadDropItem(const ClothingInfor& entry);
    /// Creates the saved hand items in the hands (once per character).
    void LoadHandItem(int left, int right);

    // Hands ------------------------------------------------------------------------------------
    /// Records what hand holds.
    void AddItem(const engine::Ref<InteractiveObjects>& object, const engine::Ref<Drop_Item>& item,
                 HandType hand);
    /// Forgets what hand holds.
    void RemoveItem(HandType hand);
    /// The most hands a held item takes (0: none held).
    int GetItemSlot() const;
    /// Enables or disables both hands' colliders.
    void ToggleHand(bool enabled);
    /// Clears the special clip and lets both hands go.
    void DropAllItem();
    /// Lets hand go (clears the special clip when its object plays a clip itself).
    void DropItem(HandType hand);
    /// Before a clip of group that uses hand: keeps an item of the group in hand (the other hand
    /// lets go), else moves the other hand's item into it.
    void SwapHands(int group, HandType hand);
    /// While eating: the eating hand becomes hand and item moves into it; otherwise nothing.
    void SwapHands(Drop_Item& item, HandType hand);
    /// Moves item into hand whatever the character does.
    void SpecialSwapHands(Drop_Item& item, HandType hand);
    /// Handles the animation-state reports about eating, clothes and the held item's pose.
    void StateEvent(const CharacterOnStateEvent& event);

    // Clips and posture ------------------------------------------------------------------------
    /// Whether a tap may show the animation bar (false only when both lists stay hidden).
    bool CanShowAnimBar() const { return !(hideActionBar && hideEmoBar); }
    /// Gathers the clip groups of the hands, the worn items and the seat and reports them.
    void ReloadAnim();
    /// Takes a posture (stand, sit, lie down): the rig's rotation, the clip groups, the bar and
    /// the posture's controller.
    void SetMainAnimType(MainAnimType type);
    /// Leaves the seat and stands at the nearest stand-up point.
    void EmoAnim();
    /// Plays a state and keeps its name as the default clip.
    void PlayAnim(const std::string& state);
    /// Forgets the default clip.
    void ResetDefaultAnim() { _defaultAnim.clear(); }
    /// Plays a state and keeps its name as the special clip.
    void PlaySpecialAnim(const std::string& state);
    /// Forgets the special clip.
    void ResetSpecialAnim() { _specialAnim.clear(); }
    /// Leaves the character bar.
    void TakeOut();
    /// Goes back into the character bar: plays "idle" and ends a request.
    void PutIn();
    /// The main posture last set.
    MainAnimType mainAnimType() const { return _mainAnimType; }
    /// The seat's animation groups.
    void SetTargetAnimGroup(const std::vector<int>& groups) { _targetAnimGroupIDs = groups; }
    /// How many times ReloadAnim ran.
    int reloadCount() const { return reloadCount_; }

    // Readable fields --------------------------------------------------------------------------
    BodySize size() const { return _size; }
    void size(BodySize value) { _size = value; }
    /// The body size (index of the per-size sound clips).
    BodySize bodySize() const { return _size; }
    int bodyColorID() const { return _bodyColorID; }
    int hairColorID() const { return _hairColorIDN; }
    int characterID() const { return _characterID; }
    void characterID(int id) { _characterID = id; }
    bool characterInBar() const { return _characterInBar; }
    void characterInBar(bool inBar) { _characterInBar = inBar; }
    const engine::Ref<Food>& food() const { return _food; }
    void food(const engine::Ref<Food>& eaten) { _food = eaten; }
    bool isRequesting() const { return _isRequesting; }
    void isRequesting(bool requesting) { _isRequesting = requesting; }
    CharacterRequestType requestType() const { return _requestType; }
    CharacterRequestType ignoreRequest() const { return _ignoreRequest; }
    EmotionType emotionType() const { return _emotionType; }
    bool useDefaultRequest() const { return _useDefaultRequest; }
    const std::string& defaultAnim() const { return _defaultAnim; }
    const std::string& specialAnim() const { return _specialAnim; }
    int itemSlotMax() const { return _itemSlotMax; }
    HandType currentAnimHand() const { return _currentAnimHand; }
    const std::set<int>& animGroupID() const { return _animGroupID; }
    bool previewModel() const { return _previewModel; }
    const engine::Ref<CharacterReference>& characterReference() const {
        return _characterReference;
    }
    /// The rig's animator (none without a rig).
    engine::Ref<engine::Animator> anim() const;

    /// One of the player's own characters.
    bool userCharacter = false;
    /// The emotion list of the animation bar stays hidden.
    bool hideEmoBar = false;
    /// The action list of the animation bar stays hidden.
    bool hideActionBar = false;
    /// ResetEmotion may run (true when constructed).
    bool canResetEmotion = true;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_tutUserCharacter", _tutUserCharacter);
        v("_previewModel", _previewModel);
        v("_size", _size);
        v("_characterReference", _characterReference);
        v("_colliderInBar", _colliderInBar);
        v("_loadDefaultClothing", _loadDefaultClothing);
        v("_defaultEye", _defaultEye);
        v("_characterID", _characterID);
        v("_mainAnimType", _mainAnimType);
        v("_defaultAnim", _defaultAnim);
        v("_specialAnim", _specialAnim);
        v("_emotionTypes", _emotionTypes);
        v("hideEmoBar", hideEmoBar);
        v("hideActionBar", hideActionBar);
        v("_useDefaultRequest", _useDefaultRequest);
        v("_defaultRequest", _defaultRequest);
    }

  private:
    /// The rig, or null with an error naming the operation.
    CharacterReference* Rig(const char* operation) const;
    /// Replaces the slot's load token and returns the new one.
    std::uint64_t NextToken(CustomType slot);
    /// Whether token is still the slot's current one.
    bool Current(CustomType slot, std::uint64_t token) const;
    /// The slot's attach point, or null with a warning naming the slot.
    engine::Transform* AttachPoint(CustomType slot);
    /// Puts a world item back at the drop point (scale one, active, character-drop actions).
    void ReturnToWorld(Drop_Item& item);
    /// Sets the slot's clothing id (adding the entry when missing).
    void SetClothingID(CustomType slot, int id);
    /// Wears a loaded catalogue template in slot (the load's second half).
    void WearLoaded(const engine::Prefab& prefab, CustomType slot, bool hairColor);
    /// Wears a loaded worn part of a world item (the load's second half).
    void WearLoadedPart(const engine::Prefab& prefab, Drop_Item& world, CustomType slot,
                        const std::function<void()>& callback);
    /// Replaces saved colour ids that the designer data lacks by neutral ones (with a warning).
    void CheckSavedColours(CharacterInfor& record) const;
    /// Puts on one saved clothing entry; a slot without attach point or an unknown id is skipped.
    void EquipSaved(CharacterReference& rig, CustomType slot, int id);
    /// Plays a state of the rig's animator (with a warning when there is none).
    void PlayState(const std::string& state, const char* operation);
    /// Restarts a particle system (stops it when playing, then plays).
    static void Restart(engine::ParticleSystem* particles);
    /// Loads one hand item into hand.
    void LoadOneHandItem(int id, HandType hand);
    /// Creates a loaded hand item under the map root and moves it into hand.
    void TakeHandItem(const engine::Prefab& prefab, HandType hand);

    bool _tutUserCharacter = false;
    bool _previewModel = false;
    bool _characterInBar = false;
    BodySize _size = BodySize::Big;
    engine::Ref<CharacterReference> _characterReference;
    engine::Ref<engine::Collider> _colliderInBar;
    bool _loadDefaultClothing = false;
    engine::Ref<engine::Material> _defaultEye;
    int _bodyColorID = 0;
    int _hairColorIDN = -1;
    int _characterID = 0;
    std::vector<int> _targetAnimGroupIDs;
    std::set<int> _animGroupID;
    MainAnimType _mainAnimType = MainAnimType::Stand;
    std::string _defaultAnim;
    std::string _specialAnim;
    std::vector<EmotionType> _emotionTypes;
    int _itemSlotMax = 0;
    engine::Ref<Food> _food;
    engine::Ref<O_SetParent> _setParent;
    bool _useDefaultRequest = false;
    CharacterRequestType _defaultRequest = CharacterRequestType::None;
    CharacterRequestType _requestType = CharacterRequestType::Food;
    CharacterRequestType _ignoreRequest = CharacterRequestType::Food;
    engine::Ref<engine::ParticleSystem> _particleRequest;
    EmotionType _emotionType = EmotionType::None;
    bool _isRequesting = false;
    engine::Ref<DataAssetManager> _dataAssetManager;
    engine::TweenHandle _tweenEmotion;
    HandType _currentAnimHand = HandType::Left;
    bool _handItemLoaded = false;

    std::map<CustomType, std::uint64_t> loadTokens_;
    std::uint64_t lastToken_ = 0;
    int reloadCount_ = 0;
};
