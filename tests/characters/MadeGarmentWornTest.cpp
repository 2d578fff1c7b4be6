// A garment made in the garment machine, worn by a character: the worn part takes the made
// garment's colour in its first material slot and the decal in its second; a garment made
// without a decal leaves the worn part's empty decal slot as it is. Below that, the slot-by-slot
// rule of a worn part's SetMaterial for arrays with fewer, more or missing materials.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterLookTest.h"
#include "characters/character/BaseItem.h"
#include "characters/devices/ClothingGenerator.h"

namespace characters_testing {
namespace {

const engine::Color kBlue(0, 0, 1, 1);
const engine::Color kGold(1, 0.8f, 0, 1);

/// A worn part of slot Shirt with one skinned renderer of the given materials (JSON list).
std::string WornPart(const std::string& name, const std::string& materials) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "BaseItem", "id": 1, "fields": {
        "_itemType": "Shirt", "_id": 1, "_skinnedMeshRenderers": [3]}}], "children": [
        {"name": ")" +
           name + R"(Mesh", "components": [{"type": "SkinnedMeshRenderer", "id": 3,
            "fields": {"materials": )" +
           materials + R"(}}]}]})";
}

/// The machine: one garment (a shirt whose worn part is "Test/DecalShirt"), one colour (blue),
/// one decal ("Test/Heart") in gold.
const char* kMachine = R"({"name": "Machine", "components": [
    {"type": "ClothingGenerator", "fields": {
        "_clothingsObject": [2000], "_clothingColors": [{"r": 0, "g": 0, "b": 1, "a": 1}],
        "_decalIcons": ["Test/HeartIcon"], "_decalColors": [{"r": 1, "g": 0.8, "b": 0, "a": 1}],
        "_decalOffsets": [{"x": 0, "y": 0, "z": 0}], "_spawnPoint": 2010,
        "_decalMaterialsList": [{"materials": ["Test/Heart"]}]}}],
  "children": [
    {"name": "Tray", "id": 2010},
    {"name": "MadeShirt", "id": 2000, "active": false, "components": [
        {"type": "InteractiveObjects", "fields": {"_objectID": 925}},
        {"type": "Drop_Item", "fields": {"_itemInHand": false, "_itemType": "Shirt",
            "_assetReference": {"address": "Test/DecalShirt"}}}],
     "children": [
        {"name": "MadeBody", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Test/Cloth"]}}]},
        {"name": "MadePrint", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Test/Cloth"]}}]}]}]})";

class MadeGarmentWornTest : public CharacterLookTest {
  protected:
    void SetUp() override {
        CharacterLookTest::SetUp();
        engine::AssetStore& store = engine::AssetStore::Current();
        for (const char* name : {"Test/Cloth", "Test/Heart", "Test/NoDecal", "Test/A", "Test/B"})
            store.Add<engine::Material>(name, std::make_unique<engine::Material>(name));
        store.Add<engine::Sprite>("Test/HeartIcon",
                                  std::make_unique<engine::Sprite>("Test/HeartIcon"));
        AddPrefab("Test/DecalShirt", WornPart("DecalShirt", R"(["Test/Skin1", "Test/NoDecal"])"));
    }

    static engine::Ref<engine::Material> Asset(const std::string& name) {
        return engine::AssetStore::Current().Load<engine::Material>(name);
    }
    /// The names of a renderer's material slots, "-" for an empty slot.
    static std::vector<std::string> Slots(const engine::Renderer& renderer) {
        std::vector<std::string> out;
        for (const engine::Ref<engine::Material>& material : renderer.SharedMaterials())
            out.push_back(material ? material->Name() : "-");
        return out;
    }
    static engine::SkinnedMeshRenderer& Mesh(const std::string& name) {
        return *Require(name)->GetComponent<engine::SkinnedMeshRenderer>();
    }
};

TEST_F(MadeGarmentWornTest, TheWornPartShowsTheMadeColourAndOnlyAChosenDecal) {
    for (const bool decal : {true, false}) {
        SCOPED_TRACE(decal ? "with a decal" : "without a decal");
        Targeted_Character& kid = BuildKid({kMachine});
        Step();
        ClothingGenerator& machine = *Require("Machine")->GetComponent<ClothingGenerator>();
        machine.SwitchClothingColor(0);
        if (decal)
            machine.SwitchClothingDecal(0);
        machine.CreateClothing();
        Drop_Item& made = *Require("MadeShirt (Clone)")->GetComponent<Drop_Item>();
        ASSERT_TRUE(made.DIY);

        int called = 0;
        kid.EquipItem(made, [&] { ++called; });
        EXPECT_EQ(called, 1);
        EXPECT_EQ(Clothing(KidRig()), "Shirt:1");
        const std::vector<engine::Ref<engine::Material>> worn =
            Mesh("DecalShirtMesh").SharedMaterials();
        ASSERT_EQ(worn.size(), 2u);
        // The worn part shares the made garment's own copies, not the machine's assets.
        EXPECT_EQ(worn[0], made.diyMaterial.at(0));
        EXPECT_EQ(worn[0]->GetColor(), kBlue);
        if (decal) {
            EXPECT_EQ(worn[1], made.diyMaterial.at(1));
            EXPECT_TRUE(worn[1]->Name().starts_with("Test/Heart")) << worn[1]->Name();
            EXPECT_EQ(worn[1]->GetColor(), kGold);
            EXPECT_EQ(Asset("Test/Heart")->GetColor(), engine::Color::White());
        } else {
            EXPECT_EQ(made.diyMaterial.size(), 1u);
            EXPECT_EQ(worn[1], Asset("Test/NoDecal"));  // the empty decal slot stays
        }
        for (const std::string& line : Lines(engine::LogLevel::Warning))
            EXPECT_EQ(line.find("SetMaterial"), std::string::npos) << line;
        Reset();
    }
}

TEST_F(MadeGarmentWornTest, SetMaterialFillsSlotBySlotAndKeepsWhatItCannotFill) {
    struct Case {
        const char* what;
        const char* own;                 // the worn part's materials (JSON list)
        std::vector<const char*> given;  // asset names, "" for a none entry
        std::vector<std::string> slots;  // the renderer's slots after
        bool warned;
    };
    const Case cases[] = {
        {"colour only on a decal part",
         R"(["Test/Skin1", "Test/NoDecal"])",
         {"Test/A"},
         {"Test/A", "Test/NoDecal"},
         false},
        {"colour and decal",
         R"(["Test/Skin1", "Test/NoDecal"])",
         {"Test/A", "Test/B"},
         {"Test/A", "Test/B"},
         false},
        {"a part of one slot takes both",
         R"(["Test/Skin1"])",
         {"Test/A", "Test/B"},
         {"Test/A", "Test/B"},
         false},
        {"nothing given",
         R"(["Test/Skin1", "Test/NoDecal"])",
         {},
         {"Test/Skin1", "Test/NoDecal"},
         true},
        {"a none colour keeps the own",
         R"(["Test/Skin1", "Test/NoDecal"])",
         {"", "Test/B"},
         {"Test/Skin1", "Test/B"},
         true},
        {"a none decal past the own slots adds no slot",
         R"(["Test/Skin1"])",
         {"Test/A", ""},
         {"Test/A"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(std::string(R"({"objects": [)") + WornPart("Part", c.own) + "]}");
        std::vector<engine::Ref<engine::Material>> given;
        for (const char* name : c.given)
            given.push_back(*name ? Asset(name) : engine::Ref<engine::Material>());
        log_->Clear();
        Require("Part")->GetComponent<BaseItem>()->SetMaterial(given);
        EXPECT_EQ(Slots(Mesh("PartMesh")), c.slots);
        EXPECT_EQ(!Lines(engine::LogLevel::Warning).empty(), c.warned);
        Reset();
    }
}

}  // namespace
}  // namespace characters_testing
