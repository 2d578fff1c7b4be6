/*
 * Checks which materials a renderer uses, what keeps them alive, and how a skinned renderer moves
 * to another skeleton. Shared materials belong to the fixture; asking a renderer for its own
 * materials puts copies in their place, which live as long as a renderer holds them, while a Ref
 * merely observes. The second fixture builds a small bone hierarchy, and its tests look bones up
 * there by name and check the slot order and the count of bones not found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/data/Instantiate.h"
#include "platform/data/TypeRegistry.h"
#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class RendererTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        body_ = std::make_unique<Material>("Body");
        // Red marks what comes from this material; eyes_ keeps the default white.
        body_->SetColor(Color::Red());
        eyes_ = std::make_unique<Material>("Eyes");
    }
    std::unique_ptr<Material> body_, eyes_;  // store-owned materials in the game
};

TEST_F(RendererTest, MaterialCopiesArePerRenderer) {
    auto* a = Make("A")->AddComponent<MeshRenderer>();
    auto* b = Make("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterials({body_.get(), eyes_.get()});
    b->SetSharedMaterials({body_.get(), eyes_.get()});

    std::vector<Ref<Material>> mine = a->GetMaterials();
    ASSERT_EQ(mine.size(), 2u);
    // Changes a different property on each copy, so the checks below can tell a leak into the
    // shared materials by its slot.
    mine[1]->SetColor("_BaseColor", Color::Blue());
    mine[0]->SetMainTextureOffset({0.25f, 0.5f});

    EXPECT_EQ(mine[0]->Name(), "Body (Instance)");
    EXPECT_EQ(a->GetMaterials()[1]->GetColor("_BaseColor"), Color::Blue())
        << "later calls return the same copies";
    EXPECT_EQ(a->GetMaterial(), mine[0]);
    EXPECT_EQ(eyes_->GetColor("_BaseColor"), Color::White()) << "the shared material is untouched";
    EXPECT_EQ(body_->MainTextureOffset(), Vector2::Zero());
    // Has to come before the GetMaterials call on b, which gives b copies of its own.
    EXPECT_EQ(b->SharedMaterials()[1].Get(), eyes_.get()) << "other renderers keep the shared one";
    EXPECT_EQ(b->GetMaterials()[1]->GetColor("_BaseColor"), Color::White());
    // The first copy had just its texture offset changed, so its red can only come from body_.
    EXPECT_EQ(a->DrawColor(), Color::Red()) << "a copy starts with the source's properties";
}

TEST_F(RendererTest, ACopyLivesWhileARendererHoldsIt) {
    auto* source = Make("Garment")->AddComponent<MeshRenderer>();
    auto* worn = Make("Worn")->AddComponent<SkinnedMeshRenderer>();
    source->SetSharedMaterial(body_.get());
    std::vector<Ref<Material>> made = source->GetMaterials();
    made[0]->SetColor(Color::Green());
    // Both renderers now hold the same copy, so destroying the garment leaves the worn item as its
    // one owner.
    worn->SetMaterials(made);  // the worn item takes the made garment's materials

    DestroyNow(&source->GetSceneObject());
    ASSERT_TRUE(worn->SharedMaterial());
    EXPECT_EQ(worn->SharedMaterial()->GetColor(), Color::Green());

    worn->SetSharedMaterial(eyes_.get());
    // Replacing the material released the last owner. The Ref in the vector does not keep the copy
    // alive and reads as none.
    EXPECT_FALSE(made[0]) << "nobody holds the copy any more";
}

TEST_F(RendererTest, ACopiedRendererKeepsTheOriginalsOwnMaterials) {
    // This fixture does not register the media types, so the test does it before cloning.
    RegisterMediaTypes(TypeRegistry::Current());
    SceneObject* garment = Make("Garment");
    auto* r = garment->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(body_.get());
    // From here the renderer's slot refers to the copy instead of body_. Green tells the two apart
    // once the garment is gone.
    Ref<Material> own = r->GetMaterial();
    own->SetColor(Color::Green());

    SceneObject* copy = Instantiate(*garment);
    DestroyNow(garment);
    Ref<Material> copied = copy->GetComponent<MeshRenderer>()->SharedMaterial();
    ASSERT_TRUE(copied) << "the clone co-owns the copy it refers to";
    EXPECT_EQ(copied->GetColor(), Color::Green());
}

TEST_F(RendererTest, MaterialsMadeInCodeAndEmptySlots) {
    auto* r = Make("R")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(r->GetMaterial()) << "no slot, no copy";
    auto mine = std::make_shared<Material>("Decal");
    r->SetRuntimeMaterial(mine);
    // Taken while the shared pointer is still set; as a Ref does not own, it shows after the reset
    // whether the renderer does.
    Ref<Material> ref(mine.get());
    mine.reset();
    EXPECT_TRUE(ref) << "the renderer co-owns it";
    EXPECT_EQ(r->GetMaterial(), ref) << "a material given in code is the renderer's own: no copy";
}

TEST_F(RendererTest, MaterialColoursAndJson) {
    std::string error;
    auto m = Material::FromJson({{"name", "Eye"},
                                 {"colors", {{"_BaseColor", "#FF000080"}, {"_Tint", {{"g", 0.5}}}}},
                                 {"floats", {{"_Smoothness", 0.25}}},
                                 {"mainTexture", "eye_sheet"},
                                 {"mainTextureOffset", {{"x", 0.5}, {"y", 0.25}}}},
                                error);
    ASSERT_TRUE(m) << error;
    // The last two hex digits are alpha: 80 is 128, so 128 / 255. GetColor without a name finds
    // the colour stored as "_BaseColor".
    EXPECT_EQ(m->GetColor(), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(m->GetColor("_Tint"), Color(1, 0.5f, 1, 1)) << "missing channels keep white";
    EXPECT_EQ(m->GetColor("_Missing"), Color::Clear());
    EXPECT_FLOAT_EQ(m->GetFloat("_Smoothness"), 0.25f);
    EXPECT_EQ(m->MainTexture(), "eye_sheet");
    EXPECT_EQ(m->MainTextureOffset(), Vector2(0.5f, 0.25f));
    m->SetColor(Color::Blue());
    EXPECT_EQ(m->GetColor("_Color"), Color::Blue()) << "the main colour sets both names";

    EXPECT_FALSE(Material::FromJson({{"colors", {{"_BaseColor", "red"}}}}, error));
    EXPECT_EQ(error, "colour \"_BaseColor\": bad colour text \"red\"");
    EXPECT_FALSE(Material::FromJson({{"mainTextureOffset", 3}}, error));
    EXPECT_EQ(error, "\"mainTextureOffset\": a vector must be an object with \"x\" and \"y\"");
}

TEST_F(RendererTest, ShowAndHide) {
    SceneObject* o = Make("Lamp");
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetShape(MeshShape::Sphere);
    EXPECT_TRUE(r->IsVisible());
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsVisible());
    // Enabled again, so that the next check depends on the inactive object alone.
    r->SetEnabled(true);
    o->SetActive(false);
    EXPECT_FALSE(r->IsVisible());
    // Naming a mesh replaces the Sphere shape set above.
    r->SetMesh("Chair");
    EXPECT_EQ(r->Shape(), MeshShape::Named);
    EXPECT_EQ(r->DrawColor(), Color::White()) << "no material draws white";
}

// Skeleton: Root > Hips > (Spine > Head, LegL); a second "Head" under LegL loses to the first.
class SkinnedRebindTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = Make("Root");
        auto* hips = Make("Hips", &root_->GetTransform());
        // Spine is made before LegL, which puts its Head first in hierarchy order; swapping the
        // two would change which Head is bound.
        auto* spine = Make("Spine", &hips->GetTransform());
        head_ = Make("Head", &spine->GetTransform());
        auto* leg = Make("LegL", &hips->GetTransform());
        Make("Head", &leg->GetTransform());
        leg->SetActive(false);  // inactive bones still bind
    }
    // The path is relative to Root and must exist, because the result of Find is dereferenced
    // unchecked.
    Transform& Bone(const std::string& path) { return *root_->GetTransform().Find(path); }
    SceneObject* root_ = nullptr;
    SceneObject* head_ = nullptr;
};

TEST_F(SkinnedRebindTest, BonesRebindByNameAndMissingOnesKeepTheirIndex) {
    // The worn item's own armature, with a bone the character lacks.
    SceneObject* item = Make("Hat");
    auto* armature = Make("Hips", &item->GetTransform());
    auto* itemHead = Make("Head", &armature->GetTransform());
    auto* feather = Make("Feather", &itemHead->GetTransform());
    auto* itemLeg = Make("LegL", &armature->GetTransform());
    auto* r = item->AddComponent<SkinnedMeshRenderer>();
    r->SetRootBone(&armature->GetTransform());
    // The two slots that cannot be bound sit before LegL, so a list that dropped them would show
    // up as a shifted index.
    r->SetBones(
        {&itemHead->GetTransform(), &feather->GetTransform(), nullptr, &itemLeg->GetTransform()});

    // Looks up the root bone as well as the slots: the item's Hips becomes the character's Hips.
    const int missing = r->RebindBones(root_->GetTransform());

    EXPECT_EQ(missing, 2);  // Feather and the empty slot
    EXPECT_EQ(r->RootBone().Get(), &Bone("Hips"));
    ASSERT_EQ(r->Bones().size(), 4u);
    EXPECT_EQ(r->Bones()[0].Get(), &head_->GetTransform()) << "first Head in hierarchy order";
    EXPECT_FALSE(r->Bones()[1]);
    EXPECT_FALSE(r->Bones()[2]);
    EXPECT_EQ(r->Bones()[3].Get(), &Bone("Hips/LegL")) << "later bones do not shift";
}

TEST_F(SkinnedRebindTest, ADestroyedBoneReadsAsNoneAndRebindsToNone) {
    auto* r = Make("Shirt")->AddComponent<SkinnedMeshRenderer>();
    r->SetBones({&head_->GetTransform()});
    // A second Head still exists under LegL, yet the slot stays empty: a destroyed bone has no
    // name left to search by.
    DestroyNow(head_);
    EXPECT_FALSE(r->Bones()[0]);
    // Takes a prepared bone map instead of a skeleton root. With a single slot the count of 2 is
    // made up of the destroyed bone and the root bone, which was never set.
    EXPECT_EQ(r->RebindBones(SkinnedMeshRenderer::BuildBoneMap(root_->GetTransform())), 2);
    EXPECT_FALSE(r->RootBone());
}

}  // namespace
}  // namespace engine::testing
