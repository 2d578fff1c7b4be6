/*
 * Turns a character record into a visible look and writes the current look back. Start-up builds
 * the bone map, then EquipDefaultClothing picks a record and LoadClothingFromData applies a
 * checked copy: size, body colour, hair colour id, then the garments, which go through EquipItem
 * and finish loading later. The rig's slot maps and the fields _size, _bodyColorID and
 * _hairColorIDN hold the current look; SaveClothingData reads them, so a change has to reach them
 * before a save. userCharacter and _characterID decide which saved record is read and written.
 * ReloadAnim reports the clip groups of hands, clothes and seat.
 */
#include "characters/character/Targeted_Character.h"

#include <fmt/format.h>

#include "characters/character/CharacterReference.h"
#include "characters/character/ClothingManager.h"
#include "foundation/game/DataAssetManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "foundation/game/events/PreviewModelEvent.h"

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

/// A record is blank without clothing, with body colour 0 and the Big size.
bool IsBlank(const CharacterInfor& record) {
    // Hair colour and hand items do not count: a record whose only content is hairColorID 3 is
    // still blank, and both callers pass over it.
    return record.clothingDict.dicts.empty() && record.bodyColorID == 0 &&
           record.bodySize == BodySize::Big;
}

}  // namespace

// Targets ---------------------------------------------------------------------------------------

::TargetedValue Targeted_Character::GetValue(TargetedEventType type) {
    if (type == TargetedEventType::GetCharacter)
        return ::TargetedValue(this);
    return {};
}

bool Targeted_Character::CanGetValue(TargetedEventType type) {
    return type == TargetedEventType::GetCharacter;
}

// Start-up --------------------------------------------------------------------------------------

void Targeted_Character::OnFirstFrame() {
    engine::Debug::Log("init bone map");
    // Garments receive this map through SetupSkinned, so it is built before any clothing starts
    // loading.
    if (CharacterReference* rig = Rig(nullptr))
        rig->InitializeBoneMap();
    EquipDefaultClothing();
    SetMainAnimType(_mainAnimType);
    if (!_defaultAnim.empty())
        PlayState(_defaultAnim, "OnFirstFrame");
    _dataAssetManager = DataAssetManager::Instance();
    CallRepeating(&Targeted_Character::RandomRequest, 0.5f, 120);
}

// The assigned reference wins over a CharacterReference on the same object. A null operation keeps
// a missing rig silent, for callers such as ReloadAnim that can go on without one.
CharacterReference* Targeted_Character::Rig(const char* operation) const {
    if (CharacterReference* rig = _characterReference.Get())
        return rig;
    if (CharacterReference* own = GetComponent<CharacterReference>().Get())
        return own;
    if (operation)
        engine::Debug::LogError(std::string(operation) + ": " + GetSceneObject().Name() +
                                " has no CharacterReference");
    return nullptr;
}

engine::Ref<engine::Animator> Targeted_Character::anim() const {
    CharacterReference* rig = Rig(nullptr);
    return rig ? rig->anim() : engine::Ref<engine::Animator>();
}

// Look and record -------------------------------------------------------------------------------

void Targeted_Character::EquipDefaultClothing() {
    if (!_loadDefaultClothing)
        return;
    Tessik::Shared<CharacterInfor> record;
    if (DataAssetManager* data = DataAssetManager::Instance()) {
        auto& presets = data->characterAvailableData();
        // With 5 presets the ids 0 to 4 pass; -1 or 5 leaves record null, which ends in the
        // warning below unless a player record replaces it.
        if (_characterID >= 0 && _characterID < static_cast<int>(presets.size()))
            record = presets[static_cast<std::size_t>(_characterID)];
    }
    if (_tutUserCharacter) {
        auto& own = UserDataService::UserCharacter();
        if (!own.empty() && own.front() && !IsBlank(*own.front())) {
            // Both fields change together: GetChar below is then asked for id 0, and
            // LoadClothingFromData no longer looks for stored preset edits.
            userCharacter = true;
            _characterID = 0;
        }
    }
    // Also applies when userCharacter was set beforehand. The player's record then replaces the
    // preset found above, even if it is null.
    if (userCharacter)
        record = UserDataService::GetChar(_characterID);
    if (!record) {
        engine::Debug::LogWarning(fmt::format("EquipDefaultClothing: no record {0} for {1}",
                                              _characterID, GetSceneObject().Name()));
        return;
    }
    LoadClothingFromData(*record);
}

void Targeted_Character::LoadClothingFromData(const CharacterInfor& given) {
    Tessik::Shared<CharacterInfor> stored;
    if (!userCharacter)
        stored = UserDataService::GetCharacterAvailableChangeData(_characterID);
    engine::Debug::LogWarning(std::string("User Character = ") + TrueFalse(userCharacter));
    // A copy: wearing saves into the stored record while its clothing map is walked.
    CharacterInfor record;
    if (stored && !IsBlank(*stored)) {
        engine::Debug::LogWarning("Su dung du lieu da luu.");
        record = *stored;
    } else {
        engine::Debug::LogWarning("Su dung du lieu ban dau");
        record = given;
    }
    CharacterReference* rig = Rig("LoadClothingFromData");
    if (!rig)
        return;
    // Works on the copy, so the stored record keeps a bad id until a later save writes the
    // replacement.
    CheckSavedColours(record);

    // Decides which store SaveClothingData writes to, so it is set before the garments start:
    // their completions save.
    userCharacter = record.userCharacter;
    rig->InitializeBoneMap();
    SetBodySize(static_cast<int>(record.bodySize));
    SetBodyColor(record.bodyColorID);
    // Set before the loop because WearLoaded hands this field to SetItemColor once a Hair garment
    // has loaded.
    _hairColorIDN = record.hairColorID;
    for (const auto& entry : record.clothingDict.dicts)
        EquipSaved(*rig, entry.Key, entry.Value);
    if (!_previewModel)
        LoadHandItem(record.leftHandObj, record.rightHandObj);
}

void Targeted_Character::CheckSavedColours(CharacterInfor& record) const {
    DataAssetManager* data = DataAssetManager::Instance();
    if (!data)
        return;
    const std::string who = GetSceneObject().Name();
    const int bodyColors = data->BodyColorCount();
    // An empty colour list skips the check, as there is nothing to compare with. With 8 colours, 0
    // to 7 stay, while -1 and 8 become 0.
    if (bodyColors > 0 && (record.bodyColorID < 0 || record.bodyColorID >= bodyColors)) {
        engine::Debug::LogWarning(fmt::format(
            "LoadClothingFromData: body colour {0} of {1} is not in the colour list; 0 is used",
            record.bodyColorID, who));
        record.bodyColorID = 0;
    }
    const int hairColors = data->ItemColorCount();
    // Here -1 is a valid value and stays. With 10 colours 9 stays too, while -2 and 10 become -1.
    if (record.hairColorID != -1 && hairColors > 0 &&
        (record.hairColorID < 0 || record.hairColorID >= hairColors)) {
        engine::Debug::LogWarning(fmt::format(
            "LoadClothingFromData: hair colour {0} of {1} is not in the colour list; -1 is used",
            record.hairColorID, who));
        record.hairColorID = -1;
    }
}

void Targeted_Character::EquipSaved(CharacterReference& rig, CustomType slot, int id) {
    engine::Debug::LogWarning(fmt::format("Custom Type {0}, ID: {1}", CustomTypeName(slot), id));
    // EquipItem handles these two slots before it needs an attach point, so a missing one must not
    // skip them.
    const bool worn = slot != CustomType::Emotion && slot != CustomType::BodySize;
    if (worn && !rig.itemparent().Contains(slot)) {
        engine::Debug::LogWarning(
            fmt::format("LoadClothingFromData: {0} has no attach point for {1}; skipped",
                        GetSceneObject().Name(), CustomTypeName(slot)));
        return;
    }
    ClothingManager* catalogue = ClothingManager::Instance();
    std::optional<ClothingInfor> info =
        catalogue ? catalogue->GetClothingInfor(slot, id) : std::nullopt;
    if (!info) {
        engine::Debug::LogWarning(
            fmt::format("LoadClothingFromData: no catalogue entry {0} {1}; "
                        "skipped",
                        CustomTypeName(slot), id));
        return;
    }
    // The -1 makes a saved BodySize entry keep the size just set from the record, and true gives a
    // Hair garment the record's hair colour.
    EquipItem(info->assetReference, slot, -1, true);
}

void Targeted_Character::SaveClothingData(bool previewSave) {
    if (_characterInBar)
        return;
    CharacterReference* rig = Rig("SaveClothingData");
    if (!rig)
        return;
    const int left = rig->HandObjID(HandType::Left);
    const int right = rig->HandObjID(HandType::Right);
    if (userCharacter) {
        // previewSave matters for the player's own characters alone; a preset's save below does
        // not look at it.
        if (_previewModel && !previewSave)
            return;
        // LoadClothingFromData gives a preview model no hand items, so its own hand ids are not
        // written; -2 goes in both places instead.
        UserDataService::SaveCharacterData(_characterID, rig->clothingID(), _size, _bodyColorID,
                                           _hairColorIDN, _previewModel ? -2 : left,
                                           _previewModel ? -2 : right);
        return;
    }
    UserDataService::SaveCharacterAvailableChangeData(_characterID, rig->clothingID(), _size,
                                                      _bodyColorID, _hairColorIDN, left, right);
}

Targeted_Character::ClothingMap& Targeted_Character::GetClothingData() {
    // Shared by all characters without a rig, so it is emptied on each such call: entries written
    // by an earlier caller must not show up. With a rig the caller gets the live map and can
    // change it.
    static ClothingMap none;
    CharacterReference* rig = Rig("GetClothingData");
    if (!rig) {
        none.Clear();
        return none;
    }
    return rig->clothingID();
}

int Targeted_Character::GetCurrentItemName(CustomType slot) {
    CharacterReference* rig = Rig("GetCurrentItemName");
    if (!rig || !rig->clothingID().Contains(slot))
        return -1;
    return rig->clothingID().GetValueByKey(slot);
}

// Body ------------------------------------------------------------------------------------------

void Targeted_Character::TopMeshCheck() {
    CharacterReference* rig = Rig("TopMeshCheck");
    if (!rig)
        return;
    bool covered = false;
    bool hideBottom = false;
    // The whole worn map is walked because one garment can cover the top while another hides the
    // bottom. A Dress whose item hides the bottom gives body set 1 and no bottom mesh; an empty
    // map gives set 0 and a visible one.
    for (const auto& entry : rig->currentItemEquip().dicts) {
        const BaseItem* item = entry.Value.Get();
        if (!item)
            continue;
        covered = covered || entry.Key == CustomType::Shirt || entry.Key == CustomType::Dress ||
                  entry.Key == CustomType::FullOutfit;
        hideBottom = hideBottom || item->hideBottomMesh();
    }
    rig->SetBodyTexture(covered ? 1 : 0, _bodyColorID);
    if (engine::SceneObject* bottom = rig->bottomMesh().Get())
        bottom->SetActive(!hideBottom);
}

void Targeted_Character::SetBodySize(int size) {
    // With -1 the stored size stays but the rig is still scaled from it: if _size is Small, the
    // scale is set to 0.825 again.
    if (size != -1) {
        if (_previewModel)
            PreviewModelEvent::SetBodySize(size);
        _size = static_cast<BodySize>(size);
    }
    CharacterReference* rig = Rig("SetBodySize");
    if (!rig)
        return;
    if (_size == BodySize::Small)
        rig->GetTransform().SetLocalScale(engine::Vector3(0.825f, 0.825f, 0.825f));
    else if (_size == BodySize::Big)
        rig->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
}

void Targeted_Character::SetBodyColor(int colorId) {
    _bodyColorID = colorId;
    if (CharacterReference* rig = Rig("SetBodyColor"))
        rig->SetBodyColor(colorId);
    if (_previewModel)
        PreviewModelEvent::SetBodyColor(colorId);
}

void Targeted_Character::SetItemColor(int colorId, CustomType slot) {
    _hairColorIDN = colorId;
    if (CharacterReference* rig = Rig("SetItemColor"))
        rig->SetItemColor(colorId, slot);
    if (_previewModel)
        PreviewModelEvent::SetHairColor(colorId);
}

void Targeted_Character::ClothingSwitchColor(CustomType slot, const engine::Color& color) {
    CharacterReference* rig = Rig("ClothingSwitchColor");
    if (!rig)
        return;
    // Colours the worn item without storing an id, so SaveClothingData does not carry this colour.
    if (BaseItem* item = rig->currentItemEquip().GetValueByKey(slot).Get())
        item->SwicthColor(color);
}

void Targeted_Character::EquipItemPlayParticle(CustomType slot) {
    if (CharacterReference* rig = Rig("EquipItemPlayParticle"))
        rig->PlayParicle(slot);
}

// Clips -----------------------------------------------------------------------------------------

void Targeted_Character::ReloadAnim() {
    ++reloadCount_;
    _animGroupID.clear();
    bool handGroups = false;
    if (CharacterReference* rig = Rig(nullptr)) {
        const std::vector<int> hands = rig->GetHandAnim();
        handGroups = !hands.empty();
        _animGroupID.insert(hands.begin(), hands.end());
        const std::vector<int> clothes = rig->GetClothingAnim();
        _animGroupID.insert(clothes.begin(), clothes.end());
    }
    _animGroupID.insert(_targetAnimGroupIDs.begin(), _targetAnimGroupIDs.end());
    // Held-item groups outside Stand, or a hidden action list, drop the clothing and seat groups
    // as well. Hands {3}, clothes {5} and seat {7} give {3, 5, 7} when standing and nothing in
    // another posture; with no hand groups {5, 7} remains in any posture. The empty set is still
    // reported, so listeners hear of it.
    if ((handGroups && _mainAnimType != MainAnimType::Stand) || hideActionBar)
        _animGroupID.clear();
    CharacterAnimationEvent::SelectCharacter(anim(), engine::Ref<Targeted_Character>(this));
    CharacterAnimationEvent::ReloadCharacterAnim(_animGroupID, _mainAnimType, hideEmoBar);
}
