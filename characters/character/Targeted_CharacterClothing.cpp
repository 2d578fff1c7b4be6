// Targeted_Character: dressing and undressing (catalogue clothing, world items, the eye
// material), the take-off back into the world, and the slots' load tokens.

#include <fmt/format.h>

#include "characters/character/BaseItem.h"
#include "characters/character/CharacterReference.h"
#include "characters/character/ClothingManager.h"
#include "characters/character/QuickAction.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/framework/AssetLoaderService.h"
#include "foundation/game/events/PreviewModelEvent.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_UnequipItem.h"

namespace {

using Tessik::AssetLoaderService;
using Tessik::AssetReference;

bool Succeeded(engine::AsyncOperationStatus status) {
    return status == engine::AsyncOperationStatus::Succeeded;
}

/// The map root, or null (loose objects then go to the scene root).
engine::Transform* MapRoot() {
    // Looked up at the moment of use, so a load that completes late takes the map root current at
    // that time.
    InputState* state = InputState::Instance();
    return state ? state->mapDefaultParent().Get() : nullptr;
}

void RunCharacterDrop(engine::SceneObject& object) {
    if (InteractiveObjects* interactive = object.GetComponent<InteractiveObjects>().Get())
        interactive->CharacterDropEvent();
}

}  // namespace

// Load tokens -----------------------------------------------------------------------------------

std::uint64_t Targeted_Character::NextToken(CustomType slot) {
    // One counter serves all slots, so two slots do not share a number. If Hair takes 1, Shirt 2
    // and Hair again 3, a Hair load holding 1 is stale while the Shirt load is still current.
    loadTokens_[slot] = ++lastToken_;
    return lastToken_;
}

bool Targeted_Character::Current(CustomType slot, std::uint64_t token) const {
    // Uses find so that asking about a slot adds no entry; a slot without a token counts as not
    // current.
    auto it = loadTokens_.find(slot);
    return it != loadTokens_.end() && it->second == token;
}

engine::Transform* Targeted_Character::AttachPoint(CustomType slot) {
    CharacterReference* rig = Rig("EquipItem");
    engine::Transform* point = rig && rig->itemparent().Contains(slot)
                                   ? rig->itemparent().GetValueByKey(slot).Get()
                                   : nullptr;
    // Covers both a missing entry and an entry whose reference is empty. Without a rig, Rig has
    // already logged, so no second message follows.
    if (!point && rig)
        engine::Debug::LogWarning(fmt::format("EquipItem: {0} has no attach point for {1}",
                                              GetSceneObject().Name(), CustomTypeName(slot)));
    return point;
}

void Targeted_Character::SetClothingID(CustomType slot, int id) {
    if (CharacterReference* rig = Rig("EquipItem"))
        rig->clothingID().SetValueByKey(slot, id, true);
}

// Catalogue clothing ----------------------------------------------------------------------------

void Targeted_Character::EquipItem(const AssetReference& address, CustomType slot, int bodySize,
                                   bool hairColor) {
    // Eyes and body size are not worn objects, so they leave before the take-offs and the garment
    // load.
    if (slot == CustomType::Emotion) {
        EquipEmotion(address);
        return;
    }
    if (slot == CustomType::BodySize) {
        SetBodySize(bodySize);
        return;
    }
    UnequipItem(slot);
    UnequipContradictionItem(slot);
    // Taken after the take-offs because UnequipItem replaces the slot's token too; an earlier one
    // would be stale at once. Without conflicts, a first equip uses 1 and 2 and a quick second one
    // 3 and 4, so the first load comes back with 2, finds 4 and is dropped.
    const std::uint64_t token = NextToken(slot);
    // The completion may run after the character is gone, so it holds a reference to test instead
    // of a bare this.
    engine::Ref<Targeted_Character> self(this);
    AssetLoaderService::LoadAssetAsync<AssetReference, engine::Prefab>(address).Completed(
        [self, slot, token, hairColor](const engine::AssetHandle<engine::Prefab>& done) {
            Targeted_Character* me = self.Get();
            engine::Prefab* prefab = done.Result().Get();
            if (!me || !Succeeded(done.Status()) || !prefab || !me->Current(slot, token))
                return;
            me->WearLoaded(*prefab, slot, hairColor);
        });
}

void Targeted_Character::WearLoaded(const engine::Prefab& prefab, CustomType slot, bool hairColor) {
    CharacterReference* rig = Rig("EquipItem");
    engine::Transform* point = AttachPoint(slot);
    if (!rig || !point)
        return;
    engine::SceneObject* made = engine::Instantiate(prefab, point);
    if (!made)
        return;
    BaseItem* item = made->GetComponent<BaseItem>().Get();
    if (!item) {
        engine::Debug::LogWarning("EquipItem: " + made->Name() + " has no BaseItem");
        // The object already hangs on the attach point, and no slot map knows it, so no later
        // take-off would remove it.
        engine::Destroy(made);
        return;
    }
    const int id = item->id();
    // A template that carries a Drop_Item is worn through the world-item path, which fills the
    // world-item map too, so a take-off returns this object instead of creating a fresh one.
    if (Drop_Item* world = made->GetComponent<Drop_Item>().Get()) {
        EquipItem(*world, *item, id);
    } else {
        // Entered before TopMeshCheck, which reads this map to choose the body texture and the
        // bottom mesh.
        rig->currentItemEquip().SetValueByKey(slot, item, true);
        item->SetupSkinned(rig->boneMap());
        if (_previewModel)
            PreviewModelEvent::SelectClothing(slot, id);
        else
            ReloadAnim();
        SetClothingID(slot, id);
        TopMeshCheck();
        rig->PlayParicle(slot);
    }
    if (hairColor && slot == CustomType::Hair)
        SetItemColor(_hairColorIDN, CustomType::Hair);
    // Last, so that the saved record gets both the new clothing id and the hair colour id.
    SaveClothingData(false);
}

// World items -----------------------------------------------------------------------------------

void Targeted_Character::EquipItem(Drop_Item& dropItem, BaseItem& item, int id) {
    const CustomType slot = item.itemType();
    UnequipItem(slot);
    UnequipContradictionItem(slot);
    NextToken(slot);
    CharacterReference* rig = Rig("EquipItem");
    engine::Transform* point = AttachPoint(slot);
    if (!rig || !point)
        return;
    // Tells the take-off component who wears the item and in which slot; ReturnToWorld calls
    // Unequip on the item's object later.
    if (O_UnequipItem* takeOff = dropItem.unequipItem().Get())
        takeOff->SetInfor(engine::Ref<Targeted_Character>(this), dropItem.itemType());
    engine::Transform& transform = item.GetTransform();
    const ObjectTransform& pose = dropItem.clothingOffset();
    // The parent changes first, then all three local values are overwritten, so the garment sits
    // at its clothing offset from the attach point whatever pose it had in the world.
    transform.SetParent(point, false);
    transform.SetLocalPosition(pose._position);
    transform.SetLocalEulerAngles(pose._rotation);
    transform.SetLocalScale(pose._scale);
    rig->currentItemEquip().SetValueByKey(slot, &item, true);
    // This entry makes UnequipItem give the item back to the map instead of asking the catalogue
    // for a new one.
    rig->currentDropItem().SetValueByKey(slot, &dropItem, true);
    item.SetupSkinned(rig->boneMap());
    TopMeshCheck();
    SetClothingID(dropItem.itemType(), id);
    if (_previewModel)
        PreviewModelEvent::SelectClothing(slot, id);
    SaveClothingData(false);
}

void Targeted_Character::EquipItem(Drop_Item& dropItem, const std::function<void()>& callback) {
    const CustomType slot = dropItem.itemType();
    UnequipItem(slot);
    UnequipContradictionItem(slot);
    // As with catalogue clothing, the token has to follow the take-offs, which replace it
    // themselves.
    const std::uint64_t token = NextToken(slot);
    engine::Ref<Targeted_Character> self(this);
    engine::Ref<Drop_Item> world(&dropItem);
    AssetLoaderService::LoadAssetAsync<AssetReference, engine::Prefab>(dropItem.assetReference())
        .Completed(
            [self, world, slot, token, callback](const engine::AssetHandle<engine::Prefab>& done) {
                Targeted_Character* me = self.Get();
                Drop_Item* item = world.Get();
                if (!me || !item)
                    return;
                engine::Prefab* prefab = done.Result().Get();
                // A failed or overtaken load leaves the world item where a take-off would put it
                // rather than hidden for good.
                if (!Succeeded(done.Status()) || !prefab || !me->Current(slot, token)) {
                    me->ReturnToWorld(*item);
                    return;
                }
                me->WearLoadedPart(*prefab, *item, slot, callback);
            });
}

void Targeted_Character::WearLoadedPart(const engine::Prefab& prefab, Drop_Item& world,
                                        CustomType slot, const std::function<void()>& callback) {
    CharacterReference* rig = Rig("EquipItem");
    engine::Transform* point = AttachPoint(slot);
    // Missing rig, attach point, object or BaseItem all end as a null worn, so one branch below
    // cleans up and gives the world item back.
    engine::SceneObject* made = rig && point ? engine::Instantiate(prefab, point) : nullptr;
    BaseItem* worn = made ? made->GetComponent<BaseItem>().Get() : nullptr;
    if (!worn) {
        if (made) {
            engine::Debug::LogWarning("EquipItem: " + made->Name() + " has no BaseItem");
            engine::Destroy(made);
        }
        ReturnToWorld(world);
        return;
    }
    rig->currentItemEquip().SetValueByKey(slot, worn, true);
    // Two objects stand for the garment here: the loaded part on the body and the world item, kept
    // for the take-off.
    rig->currentDropItem().SetValueByKey(slot, &world, true);
    worn->SetupSkinned(rig->boneMap());
    // Runs once the part is in both maps and skinned, but before its material, clothing id and
    // save.
    if (callback)
        callback();
    if (world.DIY)
        worn->SetMaterial(world.diyMaterial);
    SetClothingID(slot, worn->id());
    if (_previewModel)
        PreviewModelEvent::SelectClothing(slot, worn->id());
    else
        ReloadAnim();
    rig->PlayParicle(slot);
    TopMeshCheck();
    SaveClothingData(false);
}

// Eyes ------------------------------------------------------------------------------------------

void Targeted_Character::EquipEmotion(const AssetReference& address) {
    CharacterReference* rig = Rig("EquipEmotion");
    if (!rig)
        return;
    const int oldId = rig->clothingID().Contains(CustomType::Emotion)
                          ? rig->clothingID().GetValueByKey(CustomType::Emotion)
                          : 1;
    PreviewModelEvent::UnselectClothing(CustomType::Emotion, oldId);
    // No take-off comes first, so the old eyes stay on until the new material arrives. The token
    // lets the latest of several quick choices win.
    const std::uint64_t token = NextToken(CustomType::Emotion);
    engine::Ref<Targeted_Character> self(this);
    AssetLoaderService::LoadAssetAsync<AssetReference, engine::Material>(address).Completed(
        [self, token](const engine::AssetHandle<engine::Material>& done) {
            Targeted_Character* me = self.Get();
            engine::Ref<engine::Material> material = done.Result();
            if (!me || !Succeeded(done.Status()) || !material ||
                !me->Current(CustomType::Emotion, token))
                return;
            CharacterReference* rig = me->Rig("EquipEmotion");
            if (!rig)
                return;
            if (engine::SkinnedMeshRenderer* eyes = rig->eyeMesh().Get())
                eyes->SetMaterial(material);
            // A material has no BaseItem to give an id, so the id is derived from its name;
            // renaming the asset can change what is saved.
            const int id = QuickAction::FilterClothingID(material->Name());
            me->SetClothingID(CustomType::Emotion, id);
            if (me->_previewModel)
                PreviewModelEvent::SelectClothing(CustomType::Emotion, id);
            me->SaveClothingData(false);
        });
}

// Taking off ------------------------------------------------------------------------------------

void Targeted_Character::UnequipItem(CustomType slot) {
    NextToken(slot);  // a load still running for the slot no longer wears anything
    CharacterReference* rig = Rig("UnequipItem");
    // A slot that is not worn stops here, with no clip reload and no save, but its token has
    // already changed. EquipEmotion adds no worn entry, so eyes put on that way are not taken off
    // here.
    if (!rig || !rig->currentItemEquip().Contains(slot))
        return;
    BaseItem* item = rig->currentItemEquip().GetValueByKey(slot).Get();
    rig->currentItemEquip().RemoveByKey(slot);
    // Outside a preview, dontDestroy keeps the object. A garment that is its own world item
    // depends on this, as ReturnToWorld moves that same object.
    if (item && !(item->dontDestroy() && !_previewModel))
        engine::Destroy(&item->GetSceneObject());
    // Read before the entry goes, because the preview event and the catalogue lookup below still
    // need it. A worn Shirt with id 12 is looked up as Shirt 12 and comes back as that entry's
    // world object.
    const int id = rig->clothingID().Contains(slot) ? rig->clothingID().GetValueByKey(slot) : 0;
    rig->clothingID().RemoveByKey(slot);
    Drop_Item* world = rig->currentDropItem().GetValueByKey(slot).Get();
    if (_previewModel) {
        PreviewModelEvent::UnselectClothing(slot, id);
    } else if (world) {
        ReturnToWorld(*world);
    } else if (ClothingManager* catalogue = ClothingManager::Instance()) {
        std::optional<ClothingInfor> entry = catalogue->GetClothingInfor(slot, id);
        engine::Debug::Log(fmt::format("UnequipItem: {0} {1} -> {2}", CustomTypeName(slot), id,
                                       entry ? entry->interactiveObjectAS.ToString() : "none"));
        if (entry)
            LoadDropItem(*entry);
    }
    rig->currentDropItem().RemoveByKey(slot);
    if (!_previewModel)
        ReloadAnim();
    TopMeshCheck();
    // The colour goes with the hair, and it is reset before the save so the record does not keep
    // it.
    if (slot == CustomType::Hair)
        _hairColorIDN = -1;
    SaveClothingData(false);
}

void Targeted_Character::ReturnToWorld(Drop_Item& item) {
    engine::SceneObject& object = item.GetSceneObject();
    engine::Transform& transform = object.GetTransform();
    // A garment worn as itself hangs under this character: it leaves the body for the map.
    if (transform.IsChildOf(GetTransform()))
        transform.SetParent(MapRoot(), true);
    // Without a drop point the item stays where it is, but is still shown and told of the drop.
    if (CharacterReference* rig = Rig("UnequipItem"))
        if (engine::Transform* drop = rig->dropItemPos().Get())
            transform.SetPosition(drop->Position());
    // Set after the parent change, since the item may still have the scale of its clothing offset.
    transform.SetLocalScale(engine::Vector3(1, 1, 1));
    object.SetActive(true);
    RunCharacterDrop(object);
    if (O_UnequipItem* takeOff = object.GetComponent<O_UnequipItem>().Get())
        takeOff->Unequip();
}

void Targeted_Character::UnequipContradictionItem(CustomType slot) {
    CharacterReference* rig = Rig("UnequipContradictionItem");
    if (!rig || !rig->contradictionItem().Contains(slot))
        return;
    const std::vector<CustomType> conflicts = rig->contradictionItem().GetValueByKey(slot);
    // Conflicting slots that are not worn get a new token too, so a Shirt still loading is
    // cancelled when a garment that lists Shirt as a conflict is put on.
    for (CustomType other : conflicts)
        UnequipItem(other);
}

void Targeted_Character::UnequipAllItem() {
    CharacterReference* rig = Rig("UnequipAllItem");
    if (!rig)
        return;
    // Each equip that loads takes a token first, so a slot missing from this map has no load to
    // stop.
    for (auto& [slot, token] : loadTokens_)
        token = ++lastToken_;
    // The entries stay in place while the map is walked and are cleared afterwards. dontDestroy is
    // not asked here, unlike in UnequipItem.
    for (const auto& entry : rig->currentItemEquip().dicts)
        if (BaseItem* item = entry.Value.Get())
            engine::Destroy(&item->GetSceneObject());
    // Eyes set by EquipEmotion are not in the worn map, so the loop above does not reach them.
    if (engine::SkinnedMeshRenderer* eyes = rig->eyeMesh().Get())
        eyes->SetMaterial(_defaultEye);
    rig->currentItemEquip().Clear();
    rig->currentDropItem().Clear();
    rig->clothingID().Clear();
    SetBodyColor(0);
    SetBodySize(static_cast<int>(BodySize::Big));
    // Must follow the clearing: with no worn items left it picks body set 0 and shows the bottom
    // mesh.
    TopMeshCheck();
    if (_previewModel)
        PreviewModelEvent::UnselectAll();
}

void Targeted_Character::UnequipDropItem(CustomType slot) {
    // Stops a running load from filling the slot again after its entries are gone. No save, clip
    // reload or mesh check follows.
    NextToken(slot);
    CharacterReference* rig = Rig("UnequipDropItem");
    if (!rig)
        return;
    rig->currentItemEquip().RemoveByKey(slot);
    rig->currentDropItem().RemoveByKey(slot);
    rig->clothingID().RemoveByKey(slot);
}

void Targeted_Character::LoadDropItem(const ClothingInfor& entry) {
    if (!entry.interactiveObjectAS.RuntimeKeyIsValid())
        return;
    CharacterReference* rig = Rig("LoadDropItem");
    engine::Transform* drop = rig ? rig->dropItemPos().Get() : nullptr;
    // Position kept in case the drop point is gone when the load completes. If the point moves
    // from x 2 to x 5 meanwhile, the object appears at 5; if it was destroyed, at 2.
    const engine::Vector3 fallback = drop ? drop->Position() : GetTransform().Position();
    engine::Ref<engine::Transform> dropPoint(drop);
    // The completion does not use the character, so the world object is still created if the
    // character is removed during the load.
    AssetLoaderService::LoadAssetAsync<AssetReference, engine::Prefab>(entry.interactiveObjectAS)
        .Completed([dropPoint, fallback](const engine::AssetHandle<engine::Prefab>& done) {
            engine::Prefab* prefab = done.Result().Get();
            if (!Succeeded(done.Status()) || !prefab)
                return;
            engine::SceneObject* made = engine::Instantiate(*prefab, MapRoot());
            if (!made)
                return;
            engine::Transform& transform = made->GetTransform();
            const engine::Transform* point = dropPoint.Get();
            transform.SetPosition(point ? point->Position() : fallback);
            transform.SetLocalScale(engine::Vector3(1, 1, 1));
            RunCharacterDrop(*made);
        });
}
