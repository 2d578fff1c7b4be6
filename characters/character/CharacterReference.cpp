/*
 * Answers questions about what a character holds and wears, and passes drops, swaps, face offsets
 * and colours on to the parts of its model. Hand queries read the records in _handDict, while
 * drops and swaps go to the hand components as events and do not edit that map here. Body and item
 * colours are looked up by id in DataAssetManager and then applied to a material or a worn item.
 * InitializeBoneMap has to run before the bone map holds anything.
 */
#include "characters/character/CharacterReference.h"

#include <algorithm>

#include "foundation/game/DataAssetManager.h"

namespace {

// Treats None like Right, as SwapTarget does, so the two agree: for None the target is the right
// hand and the other hand is the left.
HandType OtherHand(HandType target) {
    return target != HandType::Left ? HandType::Left : HandType::Right;
}

void SendCharacterDrop(const engine::Ref<Targeted_CharacterHand>& hand) {
    hand->OnEvent(TargetedEventType::CharacterDrop);
}

}  // namespace

// Hands -----------------------------------------------------------------------------------------

std::optional<HandInfor> CharacterReference::GetHandInfor(HandType hand) const {
    auto it = _handDict.find(hand);
    if (it == _handDict.end())
        return std::nullopt;
    return it->second;
}

// Null covers two cases: the hand has no record, or its record has no item. Callers such as
// HandObjID and GetHandAnim therefore need one check.
Drop_Item* CharacterReference::HeldItem(HandType hand) const {
    auto it = _handDict.find(hand);
    return it == _handDict.end() ? nullptr : it->second.item().Get();
}

int CharacterReference::HandObjID(HandType hand) const {
    Drop_Item* item = HeldItem(hand);
    return item ? item->itemInHandID() : -1;
}

void CharacterReference::SetHandInfor(const engine::Ref<InteractiveObjects>& baseObject,
                                      const engine::Ref<Drop_Item>& item, HandType hand) {
    _handDict.insert_or_assign(hand, HandInfor(baseObject, item));
}

void CharacterReference::ClearHandInfor(HandType hand) {
    _handDict.erase(hand);
}

// Sends the event and leaves _handDict alone; removing the record is the job of ClearHandInfor.
void CharacterReference::DropItem(HandType hand) {
    if (hand == HandType::Right)
        SendCharacterDrop(_rightHand);
    else if (hand == HandType::Left)
        SendCharacterDrop(_leftHand);
}

void CharacterReference::DropAllItem() {
    SendCharacterDrop(_leftHand);
    SendCharacterDrop(_rightHand);
}

Targeted_CharacterHand* CharacterReference::SwapTarget(HandType target) const {
    const engine::Ref<Targeted_CharacterHand>& hand =
        target != HandType::Left ? _rightHand : _leftHand;
    return &*hand;  // a missing hand is designer data at fault: NullReference
}

void CharacterReference::SwapHands(HandType target) {
    Targeted_CharacterHand* hand = SwapTarget(target);
    // The drop comes first so that the target is vacated before another item arrives. The other
    // hand is looked up after it, and if that hand holds nothing, the target has still been told
    // to drop.
    hand->OnEvent(TargetedEventType::CharacterDrop);
    if (Drop_Item* other = HeldItem(OtherHand(target)))
        other->SwapHands(*hand);
}

// Takes the item from the caller instead of _handDict, so it also serves an item that no hand has
// on record.
void CharacterReference::SwapHands(Drop_Item& item, HandType target) {
    Targeted_CharacterHand* hand = SwapTarget(target);
    hand->OnEvent(TargetedEventType::CharacterDrop);
    item.SwapHands(*hand);
}

int CharacterReference::GetItemSlotMax() const {
    // Starting from 0 means that negative slots and empty hands cannot lower the result.
    int most = 0;
    for (const auto& [hand, record] : _handDict)
        if (Drop_Item* item = record.item().Get())
            most = std::max(most, item->handSlot());
    return most;
}

std::vector<int> CharacterReference::GetHandAnim() const {
    std::vector<int> groups;
    // The fixed order keeps left before right, and duplicates stay: left groups 1, 2 and right
    // group 2 give 1, 2, 2.
    for (HandType hand : {HandType::Left, HandType::Right})
        if (Drop_Item* item = HeldItem(hand))
            groups.insert(groups.end(), item->animGroupIDs().begin(), item->animGroupIDs().end());
    return groups;
}

std::vector<int> CharacterReference::GetClothingAnim() {
    std::vector<int> groups;
    for (const auto& entry : _currentItemEquip.dicts)
        if (BaseItem* item = entry.Value.Get(); item && item->unequipByAnim())
            groups.push_back(item->unequipAnimID());
    return groups;
}

bool CharacterReference::IgnoreRequestWithItemInHand(CharacterRequestType kind) const {
    // The left hand decides alone when it holds something.
    for (HandType hand : {HandType::Left, HandType::Right}) {
        // Looks for the record itself, not through HeldItem: a left record without an item still
        // ends the search with false. With a Food item on the left and a Drink item on the right,
        // asking for Drink gives false.
        auto it = _handDict.find(hand);
        if (it == _handDict.end())
            continue;
        Drop_Item* item = it->second.item().Get();
        return item && item->ignoreRequest() == kind;
    }
    return false;
}

// Returns null for an unwired hand, where SwapTarget fails instead, so callers must check the
// result.
Targeted_CharacterHand* CharacterReference::Hand(HandType hand) const {
    if (hand == HandType::Left)
        return _leftHand.Get();
    if (hand == HandType::Right)
        return _rightHand.Get();
    return nullptr;
}

// Bones -----------------------------------------------------------------------------------------

void CharacterReference::InitializeBoneMap() {
    // Later calls return here, so objects added or renamed after the first walk do not show up in
    // the map.
    if (_boneMapInited)
        return;
    GetSceneObject().VisitSubtree(true, [&](const engine::SceneObject& object) {
        _boneMap.Add(object.Name(), &object.GetTransform());
        return true;
    });
    _boneMapInited = true;
}

// Face, body and worn items ---------------------------------------------------------------------

void CharacterReference::PlayParicle(CustomType slot) {
    if (engine::ParticleSystem* particles = _particles.GetValueByKey(slot).Get())
        particles->Play();
}

void CharacterReference::Down(bool down) {
    // Both hands and the head are dereferenced unchecked and must be wired in the model.
    _leftHand->GetSceneObject().SetActive(!down);
    _rightHand->GetSceneObject().SetActive(!down);
    _head->GetSceneObject().SetActive(!down);
}

void CharacterReference::SwitchEmotion(float eyeX, float eyeY, float mouthX, float mouthY) {
    // A rig without a face part (or its material) keeps the parts it has.
    const auto offset = [](const engine::Ref<engine::SkinnedMeshRenderer>& mesh, float x, float y) {
        if (engine::SkinnedMeshRenderer* renderer = mesh.Get())
            if (engine::Material* material = renderer->GetMaterial().Get())
                material->SetMainTextureOffset(engine::Vector2(x, y));
    };
    offset(_eyeMesh, eyeX, eyeY);
    offset(_mouthMesh, mouthX, mouthY);
}

void CharacterReference::SetBodyColor(int colorId) {
    DataAssetManager* data = DataAssetManager::Instance();
    if (!data) {
        engine::Debug::LogError("SetBodyColor: no DataAssetManager in the scene");
        return;
    }
    const engine::Color color = data->GetBodyColor(colorId);
    std::vector<engine::Ref<engine::Material>> materials = _bodyMesh->GetMaterials();
    // Slot 1 exists only when the renderer has at least two materials, hence the size test before
    // the index.
    if (materials.size() < 2 || !materials[1]) {
        engine::Debug::LogError("SetBodyColor: the body renderer of " + GetSceneObject().Name() +
                                " has no material in slot 1");
        return;
    }
    materials[1]->SetColor(engine::Material::kMainColorProperty, color);
}

void CharacterReference::SetBodyTexture(int index, int colorId) {
    if (index < 0 || index >= static_cast<int>(_bodyTextures.size())) {
        engine::Debug::LogError("SetBodyTexture: no body material set " + std::to_string(index) +
                                " on " + GetSceneObject().Name() + " (" +
                                std::to_string(_bodyTextures.size()) + " sets)");
        return;
    }
    _bodyMesh->SetMaterials(_bodyTextures[static_cast<std::size_t>(index)].materials);
    // Colouring must follow SetMaterials, because the new set brings its own slot 1 material; done
    // earlier, the colour would go to the set being replaced.
    SetBodyColor(colorId);
}

void CharacterReference::SetItemColor(int colorId, CustomType slot) {
    BaseItem* item = _currentItemEquip.GetValueByKey(slot).Get();
    if (!item)
        return;
    DataAssetManager* data = DataAssetManager::Instance();
    if (data)
        item->SwicthColor(data->GetItemColor(colorId));
    else if (colorId == -1)
        item->SwicthColor(engine::Color::Clear());
    else
        engine::Debug::LogError("SetItemColor: no DataAssetManager in the scene");
}
