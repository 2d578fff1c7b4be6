// Binding worn items to a character's bones by name: the rig's bone map, the rebinding of each
// skinned renderer (indexes never shift, a missing bone takes the rig's own transform, a missing
// root becomes none) and the item's own armature, destroyed at the end of the frame.

#include <gtest/gtest.h>

#include "CharacterTest.h"

namespace characters_testing {
namespace {

// A worn item whose armature has Hips/Spine/Head and a Tail the character lacks; its renderer's
// root and bones are given by name.
std::string ItemWith(const std::string& root, const std::string& bones, bool withRenderer) {
    const std::string renderers = withRenderer ? "[402]" : "[]";
    return R"({"name": "Hair_4", "id": 400, "components": [
        {"type": "BaseItem", "id": 401, "fields": {"_itemType": "Hair", "_id": 4, "_group": 410,
            "_skinnedMeshRenderers": )" +
           renderers + R"(}}],
      "children": [
        {"name": "HairMesh", "components": [{"type": "SkinnedMeshRenderer", "id": 402,
            "fields": {"rootBone": )" +
           root + R"(, "bones": )" + bones + R"(}}]},
        {"name": "Armature", "id": 410, "children": [
            {"name": "Hips", "id": 411, "children": [
                {"name": "Spine", "id": 412, "children": [
                    {"name": "Head", "id": 413}, {"name": "Tail", "id": 414}]}]}]},
        {"name": "Pelvis", "id": 415}]})";
}

class BoneBindingTest : public CharacterTest {
  protected:
    BaseItem& Hair() { return *Require("Hair_4")->GetComponent<BaseItem>(); }
    engine::SkinnedMeshRenderer& Mesh() {
        return *Require("HairMesh")->GetComponent<engine::SkinnedMeshRenderer>();
    }
    // A bound transform as "<name>@<parent name>" ("-" for a root): the rig's bones hang under
    // Char/Hips/Spine, the item's own under Armature.
    static std::string Where(const engine::Ref<engine::Transform>& bone) {
        if (!bone)
            return "none";
        engine::SceneObject* o = &bone->GetSceneObject();
        return o->Name() + "@" + (o->Parent() ? o->Parent()->Name() : "-");
    }
};

TEST_F(BoneBindingTest, TheBoneMapTakesTheFirstTransformOfEachNameInHierarchyOrder) {
    CharacterReference& rig = BuildRig();
    rig.InitializeBoneMap();
    auto& map = rig.boneMap();
    ASSERT_FALSE(map.dicts.empty());
    EXPECT_EQ(map.dicts.front().Key, "Char");  // the rig's own transform first
    // "Head" exists twice: under Spine (depth first, earlier) and as a later child of the rig.
    EXPECT_EQ(map.GetValueByKey("Head").Get(), &Require("Spine")->Children().at(0)->GetTransform());
    const std::size_t count = map.dicts.size();
    rig.InitializeBoneMap();  // built once
    EXPECT_EQ(map.dicts.size(), count);
}

TEST_F(BoneBindingTest, RebindingByName) {
    struct Case {
        const char* what;
        std::string root;
        std::string bones;
        std::vector<std::string> bound;  // root, then each bone
        std::string warning;             // "" none
    };
    // The rig has two "Head"s: the one under Spine comes first in hierarchy order.
    const std::vector<Case> cases = {
        {"all names known",
         "411",
         "[411, 412, 413]",
         {"Hips@Char", "Hips@Char", "Spine@Hips", "Head@Spine"},
         ""},
        {"a missing bone keeps its index and takes the rig",
         "411",
         "[411, 414, 413]",
         {"Hips@Char", "Hips@Char", "Char@-", "Head@Spine"},
         "SetupSkinned: item Hair_4, renderer HairMesh: missing bones Tail"},
        {"a missing root becomes none",
         "415",
         "[412, null]",
         {"none", "Spine@Hips", "Char@-"},
         "SetupSkinned: item Hair_4, renderer HairMesh: missing bones root Pelvis, (none)"},
    };
    for (const Case& c : cases) {
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            engine::DestroyNow(root);
        log_->Clear();
        CharacterReference& rig = BuildRig({ItemWith(c.root, c.bones, true)});
        rig.InitializeBoneMap();
        Hair().SetupSkinned(rig.boneMap());

        std::vector<std::string> bound = {Where(Mesh().RootBone())};
        for (const auto& bone : Mesh().Bones())
            bound.push_back(Where(bone));
        EXPECT_EQ(bound, c.bound) << c.what;
        const std::vector<std::string> warnings = Lines(engine::LogLevel::Warning);
        if (c.warning.empty())
            EXPECT_TRUE(warnings.empty()) << c.what;
        else
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning}) << c.what;
    }
}

TEST_F(BoneBindingTest, TheArmatureIsGoneAtTheEndOfTheFrameUnlessNothingWasBound) {
    for (bool withRenderer : {true, false}) {
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            engine::DestroyNow(root);
        CharacterReference& rig = BuildRig({ItemWith("411", "[411]", withRenderer)});
        rig.InitializeBoneMap();
        Hair().SetupSkinned(rig.boneMap());
        EXPECT_TRUE(Hair().group()) << "still readable inside the frame";
        Step();
        EXPECT_EQ(static_cast<bool>(Hair().group()), !withRenderer) << withRenderer;
        EXPECT_EQ(FindObject("Tail") != nullptr, !withRenderer) << withRenderer;
    }
}

TEST_F(BoneBindingTest, EditorOperationsRefillTheListsAndTheIdFromTheHierarchy) {
    Build(std::string(R"({"objects": [)") + ItemWith("411", "[411]", false) + "]}");
    BaseItem& item = Hair();
    item.GetMesh();
    ASSERT_EQ(item.skinnedMeshRenderers().size(), 1u);
    EXPECT_EQ(item.skinnedMeshRenderers()[0].Get(), &Mesh());
    Require("Hair_4")->SetName("Hair_12 (Clone)");
    item.LoadID();
    EXPECT_EQ(item.id(), 12);
}

TEST_F(BoneBindingTest, EditorSwicthBoneBindsToTheItemsOwnTargetGroup) {
    std::string node = ItemWith("411", "[413, 414]", true);
    node.replace(node.find(R"("_group": 410)"), 13, R"("_group": 410, "_targetGroup": 410)");
    Build(R"({"objects": [)" + node + "]}");
    Hair().EditorSwicthBone();
    EXPECT_EQ(Where(Mesh().RootBone()), "Hips@Armature");
    ASSERT_EQ(Mesh().Bones().size(), 2u);
    EXPECT_EQ(Where(Mesh().Bones()[1]), "Tail@Spine");
    EXPECT_TRUE(Lines(engine::LogLevel::Warning).empty());
}

}  // namespace
}  // namespace characters_testing
