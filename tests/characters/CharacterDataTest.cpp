// The shipped character data: every worn item of the clothing catalogue loads by its address,
// fills its slot with its id and binds to the character's skeleton with every bone found; the
// other character assets hold what the game indexes into. A bad catalogue entry is reported by
// file, slot and id.

#include <gtest/gtest.h>

#include <set>

#include "CharacterTest.h"
#include "characters/character/CharacterAnimationSO.h"
#include "characters/character/ClothingSO.h"
#include "foundation/game/DataAssetManager.h"

namespace characters_testing {
namespace {

// The checks run on the shipped resources. CheckCatalogue walks the slots and passes each garment
// to CheckWornItem, which tries it on a new character. Problems are gathered as text instead of
// being asserted on the spot, so one run lists them together and the helpers can themselves be
// tested with a bad catalogue.
class CharacterDataTest : public CharacterTest {
  protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // The helpers ask a handle for its Result right after the request, with no Step between,
        // so loads have to finish inside the call.
        engine::AddressedAssets::SetLoadMode(engine::AddressedAssetLoadMode::Immediate);
    }

    /// A fresh character from the shipped prefab.
    CharacterReference& NewCharacter() {
        // Failures are thrown because gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns a reference.
        engine::Ref<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>("Character");
        if (!prefab)
            throw std::runtime_error("no Character prefab");
        engine::SceneObject* object = engine::Instantiate(*prefab);
        if (!object || !object->GetComponent<CharacterReference>())
            throw std::runtime_error("the Character prefab has no CharacterReference");
        return *object->GetComponent<CharacterReference>();
    }

    /// Every problem of the catalogue's worn items, as "<file>: <slot> <id>: <why>".
    std::vector<std::string> CheckCatalogue(ClothingSO& catalogue, const std::string& file) {
        std::vector<std::string> problems;
        for (auto& slot : catalogue.clothingDict.dicts) {
            for (auto& entry : slot.Value.dicts) {
                // The common start of each message, for example "bad.json: Hair 7: ", to which the
                // reason is added.
                const std::string where =
                    file + ": " + CustomTypeName(slot.Key) + " " + std::to_string(entry.Key) + ": ";
                const std::string& address = entry.Value.assetReference.address;
                if (slot.Key == CustomType::BodySize)
                    continue;  // no asset
                // An eye is a material and not a prefab, so there is nothing to put on a
                // character; it just has to load.
                if (slot.Key == CustomType::Emotion) {
                    if (!engine::AddressedAssets::LoadAssetAsync<engine::Material>(address)
                             .Result())
                        problems.push_back(where + "no eye material '" + address + "'");
                    continue;
                }
                for (const std::string& why : CheckWornItem(slot.Key, entry.Key, address))
                    problems.push_back(where + why);
            }
        }
        return problems;
    }

    // A missing prefab, attach point or BaseItem ends the check with that one reason, because the
    // later steps need it. From there on problems are collected, so an item can be reported for
    // several at once.
    std::vector<std::string> CheckWornItem(CustomType slot, int id, const std::string& address) {
        // Warnings are read back from the log further down. Those left by an earlier item would
        // otherwise be blamed on this one.
        log_->Clear();
        auto handle = engine::AddressedAssets::LoadAssetAsync<engine::Prefab>(address);
        if (!handle.Result())
            return {"no worn item '" + address + "'"};
        CharacterReference& rig = NewCharacter();
        engine::Transform* point = rig.itemparent().GetValueByKey(slot).Get();
        if (!point)
            return {"the character has no attach point for the slot"};
        engine::SceneObject* object = engine::Instantiate(*handle.Result(), point);
        BaseItem* item = object ? object->GetComponent<BaseItem>().Get() : nullptr;
        if (!item)
            return {"'" + address + "' has no BaseItem"};
        std::vector<std::string> problems;
        // Compares the catalogue's place for the item with what the item says of itself. An
        // address filed under Hair 7 whose item has id 1 is reported as "is Hair 1".
        if (item->itemType() != slot || item->id() != id)
            problems.push_back("'" + address + "' is " + CustomTypeName(item->itemType()) + " " +
                               std::to_string(item->id()));
        if (item->skinnedMeshRenderers().empty())
            problems.push_back("'" + address + "' has no skinned renderer to bind");
        // The bone map has to be filled before SetupSkinned uses it. Whatever the binding warns
        // about is then turned into a problem of this item.
        rig.InitializeBoneMap();
        item->SetupSkinned(rig.boneMap());
        for (const std::string& line : Lines(engine::LogLevel::Warning))
            problems.push_back(line);
        // Gives a deferred removal of the armature one frame to take effect before the item is
        // asked for its group.
        Step();
        if (item->group())
            problems.push_back("'" + address + "' kept its armature");
        // Destroys the character at once instead of at the end of a frame, so the tried-on
        // characters do not pile up over a long catalogue. The item hangs under it and goes too.
        engine::DestroyNow(&rig.GetSceneObject());
        return problems;
    }
};

TEST_F(CharacterDataTest, EveryWornItemOfTheCatalogueLoadsAndBindsToTheCharacter) {
    engine::Ref<ClothingSO> catalogue =
        engine::Resources::Load<ClothingSO>("Characters/ClothingSO");
    ASSERT_TRUE(catalogue);
    // Comparing with an empty list instead of checking the size makes a failure print the problems
    // themselves.
    EXPECT_EQ(CheckCatalogue(*catalogue, "resources/Characters/ClothingSO.json"),
              std::vector<std::string>{});
    // What the catalogue must offer: an id 0, Hair 4, every unlock kind, 2-4 items per slot.
    EXPECT_TRUE(catalogue->Slot(CustomType::Hair)->Contains(0));
    EXPECT_TRUE(catalogue->Slot(CustomType::Hair)->Contains(4));
    // Gathered over the five slots together: the kinds must all occur somewhere, but a single slot
    // need not offer each of them.
    std::set<UnlockBy> kinds;
    for (CustomType slot : {CustomType::Hair, CustomType::Shirt, CustomType::Pant,
                            CustomType::Dress, CustomType::Hat}) {
        ClothingSO::SlotEntries* entries = catalogue->Slot(slot);
        // Slot gives a null pointer for a slot the catalogue lacks, so the test stops here before
        // the entries are read.
        ASSERT_NE(entries, nullptr) << CustomTypeName(slot);
        EXPECT_GE(entries->dicts.size(), 2u) << CustomTypeName(slot);
        EXPECT_LE(entries->dicts.size(), 4u) << CustomTypeName(slot);
        for (const auto& e : entries->dicts)
            kinds.insert(e.Value.unlockBy);
    }
    EXPECT_EQ(kinds, (std::set<UnlockBy>{UnlockBy::Free, UnlockBy::Gold, UnlockBy::Ads}));
}

TEST_F(CharacterDataTest, ABadEntryIsReportedByFileSlotAndId) {
    ClothingSO bad;
    // Creates the slot with its first entry, since an entry can only be added to an existing one.
    // The first argument of ClothingInfor can stay null because CheckCatalogue reads nothing but
    // the address.
    auto add = [&](CustomType slot, int id, const std::string& address) {
        if (!bad.Slot(slot))
            bad.clothingDict.Add(slot, {});
        bad.Slot(slot)->Add(id, ClothingInfor(nullptr, Tessik::AssetReference(address)));
    };
    // The four entries fail in different ways: a wrong id, an address that does not exist, an item
    // of another slot, and an eye material that does not exist.
    add(CustomType::Hair, 7, "Clothing/Hair_1");
    add(CustomType::Shirt, 1, "Clothing/Nowhere");
    add(CustomType::Pant, 1, "Clothing/Hat_1");
    add(CustomType::Emotion, 3, "Characters/Materials/Nothing");
    std::vector<std::string> problems = CheckCatalogue(bad, "bad.json");
    // The whole list is compared, so its order counts as well. It also shows that an item in the
    // wrong place gives a single line when it otherwise binds well.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "bad.json: Hair 7: 'Clothing/Hair_1' is Hair 1",
                            "bad.json: Shirt 1: no worn item 'Clothing/Nowhere'",
                            "bad.json: Pant 1: 'Clothing/Hat_1' is Hat 1",
                            "bad.json: Emotion 3: no eye material 'Characters/Materials/Nothing'",
                        }));
}

TEST_F(CharacterDataTest, TheMainScenesDataAssetsHoldWhatTheGameIndexes) {
    Build(R"({"objects": [{"name": "Data", "components": [{"type": "DataAssetManager", "fields": {
        "_characterAvailableSO": "Characters/CharacterAvailableSO",
        "_characterFormSO": "Characters/CharacterFormSO",
        "_emotionOffsetSO": "Characters/EmotionOffsetSO",
        "_handheldItemSO": "Characters/HandheldItemSO",
        "_characterRequetSO": "Characters/CharacterRequetSO"}}]}]})");
    DataAssetManager* data = DataAssetManager::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->characterAvailableData().size(), 6u);
    // The colours themselves are not compared; an index that makes the lookup log an error is
    // caught by the error count further down.
    for (int i = 0; i < 12; ++i)
        data->GetBodyColor(i);
    for (int i = 0; i < 4; ++i)
        data->GetItemColor(i);
    // The upper bound is included, so None needs a sprite like the other kinds.
    for (int kind = 0; kind <= static_cast<int>(CharacterRequestType::None); ++kind)
        EXPECT_NE(data->GetRequestSprite(kind), nullptr) << kind;
    for (int id = 0; id < 2; ++id) {
        // A round trip: the asset stored for id 0 must build an item that calls itself 0, and
        // likewise for 1.
        const std::string address = data->GetHandheldItemAsset(id).address;
        auto prefab = engine::AddressedAssets::LoadAssetAsync<engine::Prefab>(address).Result();
        ASSERT_TRUE(prefab) << address;
        engine::SceneObject* item = engine::Instantiate(*prefab);
        ASSERT_TRUE(item && item->GetComponent<Drop_Item>()) << address;
        EXPECT_EQ(item->GetComponent<Drop_Item>()->itemInHandID(), id) << address;
    }
    EXPECT_TRUE(data->GetEmotionOffsetInfor(EmotionType::Sleep).has_value());
    // Stands after the lookups on the data manager, because it counts the errors logged by them.
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);

    // Every clip of an animation group is a descriptor of its group in some posture.
    engine::Ref<CharacterAnimationSO> animation =
        engine::Resources::Load<CharacterAnimationSO>("Characters/CharacterAnimationSO");
    ASSERT_TRUE(animation);
    for (auto& group : animation->animGroup.dicts)
        for (const std::string& clip : group.Value) {
            // A clip may be known in more than one posture. Each descriptor found has to agree on
            // group and name, and one posture is enough for the clip to pass.
            bool found = false;
            for (MainAnimType posture :
                 {MainAnimType::Stand, MainAnimType::Sit, MainAnimType::Down})
                if (ClipInforSO* info = animation->ClipInfor(posture)->GetValueByKey(clip).Get()) {
                    found = true;
                    EXPECT_EQ(info->groupID, group.Key) << clip;
                    EXPECT_EQ(info->clipName, clip);
                }
            EXPECT_TRUE(found) << clip;
        }
}

TEST_F(CharacterDataTest, TheCharacterPrefabIsWiredForEverySlotAndPart) {
    CharacterReference& rig = NewCharacter();
    // The parts are joined into one condition, so a failure says that something is not wired but
    // not which part.
    EXPECT_TRUE(rig.anim() && rig.leftHand() && rig.rightHand() && rig.eyeMesh() &&
                rig.mouthMesh() && rig.bodyMesh() && rig.topMesh() && rig.bottomMesh() &&
                rig.dropItemPos() && rig.emotionWink() && rig.stunParticle() &&
                rig.heartParticle() && rig.healthParticle() && rig.requestImage() &&
                rig.canvasRequest());
    EXPECT_EQ(rig.leftHand()->handType(), HandType::Left);
    EXPECT_EQ(rig.rightHand()->handType(), HandType::Right);
    EXPECT_FALSE(rig.canvasRequest()->ActiveSelf());
    for (CustomType slot : {CustomType::Hair, CustomType::Hat, CustomType::Shirt, CustomType::Pant,
                            CustomType::Dress, CustomType::FullOutfit, CustomType::Shoes})
        EXPECT_TRUE(rig.itemparent().GetValueByKey(slot)) << CustomTypeName(slot);
    EXPECT_EQ(rig.contradictionItem().GetValueByKey(CustomType::Dress),
              (std::vector<CustomType>{CustomType::Shirt, CustomType::Pant}));
    // A full outfit replaces a dress too, so its list is the dress's own list with Dress added.
    // The vectors are compared in order.
    EXPECT_EQ(rig.contradictionItem().GetValueByKey(CustomType::FullOutfit),
              (std::vector<CustomType>{CustomType::Shirt, CustomType::Pant, CustomType::Dress}));
    rig.InitializeBoneMap();
    // A sample of the skeleton from the hips to the hands and feet. The names are the keys of the
    // map, so they must match exactly, including the side suffix.
    for (const char* bone :
         {"Hips", "Spine", "Chest", "Neck", "Head", "UpperArm.L", "Hand.L", "UpperArm.R", "Hand.R",
          "UpperLeg.L", "Foot.L", "UpperLeg.R", "Foot.R"})
        EXPECT_TRUE(rig.boneMap().GetValueByKey(bone)) << bone;
    // The faces read their expression sheets; the body has two material sets with skin in slot 1.
    EXPECT_EQ(rig.eyeMesh()->GetMaterial()->MainTexture(), "Characters/EyeSheet");
    EXPECT_EQ(rig.mouthMesh()->GetMaterial()->MainTexture(), "Characters/MouthSheet");
    // The skin sits in slot 1, so with a single material there would be no place for it.
    ASSERT_EQ(rig.bodyMesh()->MaterialCount(), 2);
    // The data assets must exist before SetBodyTexture is called. That call is judged by the log
    // alone, so an error logged while building them would fail the check as well.
    BuildDataAssets();
    rig.SetBodyTexture(1, 0);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0) << "the covered set with its skin slot";
}

}  // namespace
}  // namespace characters_testing
