/*
 * Describes a character and a small world as JSON text, builds the scene from it and reads the
 * resulting look back as short strings and plain pointers. SetUp fills the asset store first,
 * because the scene text refers to materials, catalogues and templates by address; the scene
 * itself exists only after BuildKid has joined the character, the world and any extra nodes into
 * one object list. Components refer to one another by the numeric ids in the text, so an id and
 * its references have to change together. Reset clears the scene and the player record but leaves
 * the store filled, so a test can build again without a new SetUp.
 */
#pragma once
// Fixture of the look tests: a character "Kid" (rig, Targeted_Character, two hands with take-back
// objects, a head, eye and body renderers, a bottom mesh, a drop point, attach points for Hair,
// Shirt, Pant and Dress, a Dress conflict list naming Shirt and Pant), the map root with the
// interaction state, the designer data (presets, colours, hand items, the clothing catalogue),
// catalogue templates in the asset store, and two world garments: "WorldShirt", worn as itself,
// and "WorldPant", which loads its worn part. Character-drop actions write "<label>:cdrop" to the
// journal.

#include <memory>
#include <string>
#include <vector>

#include "CharacterTest.h"
#include "characters/character/ClothingSO.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/UserData.h"
#include "interaction/input/InputState.h"
#include "platform/data/AddressedAssets.h"
#include "platform/data/Prefab.h"
#include "platform/events/EventBus.h"

namespace characters_testing {

/// Records every published copy of T.
template <class T>
struct Recorder {
    Recorder() {
        // The handler keeps this object's address, so a Recorder must stay where it was
        // constructed for as long as it is subscribed.
        token = engine::EventBus<T>::Subscribe(this, [this](const T& e) { got.push_back(e); });
    }
    std::vector<T> got;
    // Declared after the vector and so destroyed before it, which means the token goes while the
    // vector the handler writes to still exists.
    engine::SubscriptionToken token;
};

/// The character node; characterFields adds fields of its Targeted_Character (", ..." JSON).
inline std::string KidNode(const std::string& characterFields) {
    // The text is split once, right after the last field of component 1002, and characterFields
    // lands there; without its leading comma the result would not parse. Each hand names its hold
    // point and its take-back object, 1033 and 1035 on the left and the same plus ten on the
    // right. Both take-back objects start inactive. Dress and Shirt have a particle system, Hair
    // and Pant have none. The two body sets differ only in their first material, which is the one
    // BodySet reads.
    return R"({"name": "Kid", "id": 1000, "components": [
    {"type": "CharacterReference", "id": 1001, "fields": {
        "_itemParent": {"dicts": [{"Key": "Hair", "Value": 1011}, {"Key": "Shirt", "Value": 1012},
                                  {"Key": "Pant", "Value": 1013}, {"Key": "Dress", "Value": 1014}]},
        "_particles": {"dicts": [{"Key": "Dress", "Value": 1021}, {"Key": "Shirt", "Value": 1023}]},
        "_contradictionItem": {"dicts": [{"Key": "Dress", "Value": ["Shirt", "Pant"]}]},
        "_bodyTextures": [{"materials": ["Test/Skin0", "Test/Skin1"]},
                          {"materials": ["Test/Covered", "Test/Skin1"]}],
        "_leftHand": 1032, "_rightHand": 1042, "_head": 1051, "_eyeMesh": 1061,
        "_bodyMesh": 1063, "_bottomMesh": 1070, "_dropItemPos": 1080}},
    {"type": "Targeted_Character", "id": 1002, "fields": {"_characterReference": 1001,
        "_defaultEye": "Test/Eye")" +
           characterFields + R"(}}],
  "children": [
    {"name": "HairPoint", "id": 1011}, {"name": "ShirtPoint", "id": 1012},
    {"name": "PantPoint", "id": 1013}, {"name": "DressPoint", "id": 1014},
    {"name": "DressFx", "components": [{"type": "ParticleSystem", "id": 1021,
        "fields": {"playOnCreate": false, "duration": 1}}]},
    {"name": "ShirtFx", "components": [{"type": "ParticleSystem", "id": 1023,
        "fields": {"playOnCreate": false, "duration": 1}}]},
    {"name": "LeftHand", "id": 1030, "components": [
        {"type": "InteractiveObjects", "id": 1031, "fields": {"_objectID": -2}},
        {"type": "Targeted_CharacterHand", "id": 1032, "fields": {"_baseChar": 1002,
            "_handType": "Left", "_parent": 1033, "_itemInHand": 1035}}],
     "children": [{"name": "LeftHold", "id": 1033}]},
    {"name": "LeftTakeBack", "id": 1034, "active": false,
     "components": [{"type": "O_GetItemInHand", "id": 1035}]},
    {"name": "RightHand", "id": 1040, "components": [
        {"type": "InteractiveObjects", "id": 1041, "fields": {"_objectID": -2}},
        {"type": "Targeted_CharacterHand", "id": 1042, "fields": {"_baseChar": 1002,
            "_handType": "Right", "_parent": 1043, "_itemInHand": 1045}}],
     "children": [{"name": "RightHold", "id": 1043}]},
    {"name": "RightTakeBack", "id": 1044, "active": false,
     "components": [{"type": "O_GetItemInHand", "id": 1045}]},
    {"name": "HeadTarget", "id": 1050, "components": [
        {"type": "Targeted_CharacterHead", "id": 1051, "fields": {"_baseChar": 1002}}]},
    {"name": "Eyes", "components": [{"type": "SkinnedMeshRenderer", "id": 1061,
        "fields": {"materials": ["Test/Eye"]}}]},
    {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "id": 1063,
        "fields": {"materials": ["Test/Skin0", "Test/Skin1"]}}]},
    {"name": "Bottom", "id": 1070},
    {"name": "DropPoint", "id": 1080, "transform": {"position": {"x": 3, "y": 0, "z": 0}}}]})";
}

// This is a run of nodes without enclosing brackets, to be placed inside an object list after a
// comma. WorldShirt points at a BaseItem on its own object, marked not to be destroyed, while
// WorldPant has no BaseItem and gives an address instead, so the two take different paths when
// worn. Both start with a position and a scale away from the defaults, so a change of either shows
// in a comparison.
inline const char* kWorldNodes = R"(
    {"name": "Map", "components": [{"type": "MapInfor", "id": 1101}]},
    {"name": "State", "components": [{"type": "InputState", "fields": {"_mapInfor": 1101}}]},
    {"name": "Data", "components": [
        {"type": "DataAssetManager", "fields": {"_characterFormSO": "Test/Forms",
            "_characterAvailableSO": "Test/Presets", "_handheldItemSO": "Test/HandItems"}},
        {"type": "ClothingManager", "fields": {"_clothingSO": "Test/Clothing"}}]},
    {"name": "WorldShirt", "id": 1200, "transform": {"position": {"x": 9, "y": 9, "z": 9},
        "scale": {"x": 2, "y": 2, "z": 2}}, "components": [
        {"type": "InteractiveObjects", "id": 1201, "fields": {"_interactiveAction": 1202}},
        {"type": "InteractiveAction", "id": 1202, "fields": {"_actionCharacterDrop": [1203]}},
        {"type": "RecCharacterDrop", "id": 1203, "fields": {"_label": "WorldShirt"}},
        {"type": "Drop_Item", "id": 1204, "fields": {"_itemInHand": false, "_itemType": "Shirt",
            "_baseItem": 1205, "_unequipItem": 1206,
            "_clothingOffset": {"_position": {"x": 0, "y": 0.1, "z": 0}}}},
        {"type": "BaseItem", "id": 1205, "fields": {"_itemType": "Shirt", "_id": 7,
            "_dontDestroy": true}},
        {"type": "O_UnequipItem", "id": 1206}]},
    {"name": "WorldPant", "id": 1300, "transform": {"position": {"x": -9, "y": 9, "z": 9},
        "scale": {"x": 2, "y": 2, "z": 2}}, "components": [
        {"type": "InteractiveObjects", "id": 1301, "fields": {"_interactiveAction": 1302}},
        {"type": "InteractiveAction", "id": 1302, "fields": {"_actionCharacterDrop": [1303]}},
        {"type": "RecCharacterDrop", "id": 1303, "fields": {"_label": "WorldPant"}},
        {"type": "Drop_Item", "id": 1304, "fields": {"_itemInHand": false, "_itemType": "Pant",
            "_assetReference": {"address": "Test/Pant1"}}}]})";

/// A worn-item template: a BaseItem of slot and id (extra: more BaseItem fields) and, when
/// withMesh, one skinned renderer.
inline std::string Garment(const std::string& name, const std::string& slot, int id,
                           const std::string& extra = "") {
    // Garment("Shirt_1", "Shirt", 1) gives a root "Shirt_1" with a BaseItem of slot Shirt and id
    // 1, and a child "Shirt_1Mesh" whose renderer has id 3, the id the BaseItem lists. The extra
    // text follows the last field directly and so has to begin with a comma.
    return R"({"name": ")" + name + R"(", "components": [{"type": "BaseItem", "id": 1, "fields": {
        "_itemType": ")" +
           slot + R"(", "_id": )" + std::to_string(id) + R"(, "_skinnedMeshRenderers": [3])" +
           extra + R"(}}], "children": [
        {"name": ")" +
           name + R"(Mesh", "components": [{"type": "SkinnedMeshRenderer", "id": 3,
            "fields": {"materials": ["Test/Skin1"]}}]}]})";
}

// Tests call BuildKid themselves, after SetUp, which lets them choose extra nodes and character
// fields, or build more than once with Reset in between. The static helpers look objects up by
// name at each call, so they keep working after a rebuild, whereas references taken earlier do
// not.
class CharacterLookTest : public CharacterTest {
  protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // Taken after the base set-up, so that the assets go into the store which that set-up
        // leaves current.
        engine::AssetStore& store = engine::AssetStore::Current();
        AddPrefab("Test/Shirt1", Garment("Shirt_1", "Shirt", 1));
        AddPrefab("Test/Shirt2", Garment("Shirt_2", "Shirt", 2));
        AddPrefab("Test/Pant1", Garment("Pant_1", "Pant", 1));
        // Dress_1 is the one template here that hides the bottom mesh. Together with the rig's
        // Dress conflict list it affects more than its own slot.
        AddPrefab("Test/Dress1", Garment("Dress_1", "Dress", 1, R"(, "_hideBottomMesh": true)"));
        AddPrefab("Test/Hair1", Garment("Hair_1", "Hair", 1));
        // Both shirts share this world form. Its drop action writes "ShirtWorld:cdrop", which
        // tells it apart from the scene's WorldShirt.
        AddPrefab("Test/ShirtWorld", R"({"name": "ShirtWorld", "components": [
            {"type": "InteractiveObjects", "id": 1, "fields": {"_interactiveAction": 2}},
            {"type": "InteractiveAction", "id": 2, "fields": {"_actionCharacterDrop": [3]}},
            {"type": "RecCharacterDrop", "id": 3, "fields": {"_label": "ShirtWorld"}}]})");
        AddPrefab("Test/Cup", ItemNode("Cup", 10, 3, 1, "Drink", "[1]"));
        store.Add<engine::Material>("Test/Dye", std::make_unique<engine::Material>("Test/Dye"));
        // The address and the material's own name differ here: it is loaded as "Test/Eye_4" but
        // reports the name "Eye_4", and a test that compares names needs the latter.
        store.Add<engine::Material>("Test/Eye_4", std::make_unique<engine::Material>("Eye_4"));

        auto catalogue = std::make_unique<ClothingSO>();
        // The first address is the worn form and the second the form lying in the world. Only the
        // shirts name a template for the second.
        const auto entry = [](const char* address, const char* world) {
            ClothingInfor info(nullptr, Tessik::AssetReference(address));
            info.interactiveObjectAS = Tessik::AssetReference(world);
            return info;
        };
        ClothingSO::SlotEntries shirts, pants, dresses, hairs, eyes;
        shirts.Add(1, entry("Test/Shirt1", "Test/ShirtWorld"));
        shirts.Add(2, entry("Test/Shirt2", "Test/ShirtWorld"));
        pants.Add(1, entry("Test/Pant1", ""));
        dresses.Add(1, entry("Test/Dress1", ""));
        hairs.Add(1, entry("Test/Hair1", ""));
        // This entry leads to a material, while the other slots lead to prefabs. Its key is 4, so
        // it is found by that id and not by its position as the first entry.
        eyes.Add(4, entry("Test/Eye_4", ""));
        catalogue->clothingDict.Add(CustomType::Shirt, shirts);
        catalogue->clothingDict.Add(CustomType::Pant, pants);
        catalogue->clothingDict.Add(CustomType::Dress, dresses);
        catalogue->clothingDict.Add(CustomType::Hair, hairs);
        catalogue->clothingDict.Add(CustomType::Emotion, eyes);
        store.Add<ClothingSO>("Test/Clothing", std::move(catalogue));

        auto presets = std::make_unique<CharacterAvailableSO>();
        // Preset 0 wears Shirt 1 and preset 1 wears Dress 1, both with body colour 1. Their
        // outfits therefore fall on the two sides of the Dress conflict list.
        for (int i = 0; i < 2; ++i) {
            auto preset = Tessik::Shared<CharacterInfor>::Make();
            preset->characterID = i;
            preset->bodyColorID = 1;
            preset->clothingDict.Add(i == 0 ? CustomType::Shirt : CustomType::Dress, 1);
            presets->characterInfors.push_back(preset);
        }
        store.Add<CharacterAvailableSO>("Test/Presets", std::move(presets));
        auto hands = std::make_unique<HandheldItemSO>();
        // The list has one element, so 0 is the only valid index of a hand item in these tests.
        hands->assetReferences = {Tessik::AssetReference("Test/Cup")};
        store.Add<HandheldItemSO>("Test/HandItems", std::move(hands));
        // With immediate loading a test can check the worn items straight after the call that
        // asked for them.
        engine::AddressedAssets::SetLoadMode(engine::AddressedAssetLoadMode::Immediate);
    }

    /// Destroys every root object and starts a fresh player record.
    void Reset() {
        // Destroy only marks an object; the step below carries the removal out. Without that step
        // the old "Kid" could still be found by name after the next build.
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            engine::Destroy(root);
        Step();
        // The record is replaced after the step, so anything written during the teardown goes to
        // the old record. The journal is cleared last for the same reason.
        UserData::SetInstance(nullptr);
        g_journal.clear();
    }
    static void AddPrefab(const std::string& name, const std::string& text) {
        // The template text is parsed here, so a mistake in its JSON shows up during set-up and
        // not at the first use of the template.
        engine::AssetStore::Current().Add<engine::Prefab>(
            name, std::make_unique<engine::Prefab>(name, name, engine::Json::parse(text)));
    }
    /// Builds the character and the world (extra: more root nodes; characterFields: more
    /// fields of the character).
    Targeted_Character& BuildKid(const std::vector<std::string>& extra = {},
                                 const std::string& characterFields = "") {
        // The character comes first, then the world, then the extra nodes. Each extra node gets
        // its own comma, so callers pass bare objects without separators.
        std::string text =
            std::string(R"({"objects": [)") + KidNode(characterFields) + "," + kWorldNodes;
        for (const std::string& node : extra)
            text += ", " + node;
        text += "]}";
        Build(text);
        return Kid();
    }
    static Targeted_Character& Kid() { return *Require("Kid")->GetComponent<Targeted_Character>(); }
    static CharacterReference& KidRig() { return Rig("Kid"); }
    static Drop_Item& World(const std::string& name) { return Item(name); }
    static BaseItem& WorldShirtPart() { return *Require("WorldShirt")->GetComponent<BaseItem>(); }
    /// The catalogue entry's address of slot and id.
    static Tessik::AssetReference Address(const std::string& name) {
        // Address("Shirt1") gives "Test/Shirt1", so the argument is the asset's short name.
        return Tessik::AssetReference("Test/" + name);
    }
    /// "slot:id" of each clothing id entry, in order.
    static std::string Clothing(CharacterReference& rig) {
        // Entries of Shirt with 1 and Pant with 1 give "Shirt:1 Pant:1". The space goes in front
        // of each entry but the first, and no entries give an empty string. The order is that of
        // the stored list, so a comparison also checks the order.
        std::string out;
        for (const auto& e : rig.clothingID().dicts)
            out += (out.empty() ? "" : " ") + CustomTypeName(e.Key) + ":" + std::to_string(e.Value);
        return out;
    }
    /// Names of the children of an object, in order.
    static std::vector<std::string> ChildNames(const std::string& name) {
        std::vector<std::string> out;
        // A destroyed child stays in the list until the next step. Without this test a garment
        // change would show the old and the new garment together.
        for (const auto& child : Require(name)->Children())
            if (!child->DestroyPending())
                out.push_back(child->Name());
        return out;
    }
    /// The body renderer's first material name (the body set: Test/Skin0 bare, Test/Covered).
    static std::string BodySet(CharacterReference& rig) {
        // Colouring the body gives the renderer its own copies, named "<name> (Instance)".
        std::string name = rig.bodyMesh()->SharedMaterials().at(0)->Name();
        const std::string copy = " (Instance)";
        // "Test/Covered (Instance)" has 23 characters and the ending 11, so the first 12 remain:
        // "Test/Covered". A name without the ending is returned unchanged, so coloured and
        // uncoloured bodies compare alike.
        if (name.size() > copy.size() && name.ends_with(copy))
            name.resize(name.size() - copy.size());
        return name;
    }
    static UserData& Record() { return UserData::Instance(); }
    /// The stored edits of preset index (null when none).
    static CharacterInfor* PresetEdits(int index) {
        // An index at or past the end gives null, and so does an empty place in the list; the
        // index itself must not be negative. The pointer belongs to the record, so it must not be
        // kept across Reset.
        auto& list = Record().characterAvailableChangeData.characterInfors;
        return index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get()
                                                     : nullptr;
    }
    /// The own character of index (null when none).
    static CharacterInfor* Own(int index) {
        // Own characters are stored in a list apart from the preset edits, so the same index in
        // PresetEdits means a different character.
        auto& list = Record().characterData.characterInfors;
        return index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get()
                                                     : nullptr;
    }
};

}  // namespace characters_testing
