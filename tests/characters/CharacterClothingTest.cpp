// Dressing and undressing a character: the conflict take-off back into the world, the body set
// and bottom mesh, the body size, the take-off of hair, and loads that complete late, fail,
// are overtaken or come from the cache.

#include <gtest/gtest.h>

#include "CharacterLookTest.h"
#include "characters/character/BaseItem.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "foundation/game/events/PreviewModelEvent.h"

namespace characters_testing {
namespace {

using engine::AddressedAssetLoadMode;
using engine::AddressedAssets;

// The tests read the outcome from three sides: the Clothing and BodySet summaries of the rig, the
// children of the attach points and of the map root, and g_journal, which is cleared before the
// step whose entries matter. A test that builds a character per case calls Reset before it builds
// the next one.
class CharacterClothingTest : public CharacterLookTest {
  protected:
    /// Wears a shirt and trousers: world garments or catalogue clothing.
    void WearShirtAndPant(Targeted_Character& kid, bool worldItems) {
        // The two forms use different overloads. The world shirt takes its id from the third
        // argument and shows up as Shirt:7, while the world trousers are given no id and show up
        // as Pant:1, the same as the catalogue pair.
        if (worldItems) {
            kid.EquipItem(World("WorldShirt"), WorldShirtPart(), 7);
            Require("WorldPant")->SetActive(false);  // the release hides it
            kid.EquipItem(World("WorldPant"), {});
        } else {
            kid.EquipItem(Address("Shirt1"), CustomType::Shirt, -1, false);
            kid.EquipItem(Address("Pant1"), CustomType::Pant, -1, false);
        }
    }
    static bool AtDropPoint(const std::string& name) {
        // The comparison is exact, with no tolerance, and uses the world position, so it holds
        // whatever the item's parent is.
        const engine::Vector3 p = Require(name)->GetTransform().Position();
        return p.x == 3 && p.y == 0 && p.z == 0;
    }
    static bool UnitScale(const std::string& name) {
        // The local scale shows whether the item's own scale was set back to 1, apart from
        // anything a parent applies.
        const engine::Vector3 s = Require(name)->GetTransform().LocalScale();
        return s.x == 1 && s.y == 1 && s.z == 1;
    }
};

TEST_F(CharacterClothingTest, ADressTakesOffTheShirtAndTrousersItConflictsWith) {
    // Both forms must end with the same clothes on the body; what differs is the object that lands
    // back in the world.
    for (const bool worldItems : {true, false}) {
        SCOPED_TRACE(worldItems ? "world items" : "catalogue clothing");
        Targeted_Character& kid = BuildKid();
        CharacterReference& rig = KidRig();
        WearShirtAndPant(kid, worldItems);
        EXPECT_EQ(Clothing(rig), worldItems ? "Shirt:7 Pant:1" : "Shirt:1 Pant:1");
        EXPECT_EQ(BodySet(rig), "Test/Covered");
        // Drops whatever dressing has written, so the lists compared below hold just what the
        // dress causes.
        g_journal.clear();

        // Clothing is read straight after this call with no Step between, so the test needs a load
        // mode that completes inside the call.
        kid.EquipItem(Address("Dress1"), CustomType::Dress, -1, false);

        EXPECT_EQ(Clothing(rig), "Dress:1");
        // The set was Covered before the dress as well. Taking the shirt off must not leave the
        // skin set behind once the dress is on.
        EXPECT_EQ(BodySet(rig), "Test/Covered");
        EXPECT_FALSE(Require("Bottom")->ActiveSelf());  // the dress hides the bottom mesh
        EXPECT_EQ(ChildNames("DressPoint"), std::vector<std::string>{"Dress_1 (Clone)"});
        EXPECT_TRUE(ChildNames("ShirtPoint").empty());
        EXPECT_TRUE(ChildNames("PantPoint").empty());
        if (worldItems) {
            // Comparing whole vectors fixes the order and the number of drops too: the shirt
            // first, then the trousers, once each.
            EXPECT_EQ(g_journal, (std::vector<std::string>{"WorldShirt:cdrop", "WorldPant:cdrop"}));
            for (const char* name : {"WorldShirt", "WorldPant"}) {
                EXPECT_TRUE(AtDropPoint(name)) << name;
                EXPECT_TRUE(UnitScale(name)) << name;
                EXPECT_TRUE(Require(name)->ActiveSelf()) << name;
                // An item can be active and at the right point and still hang under the character,
                // where it would move along with it.
                EXPECT_FALSE(Require(name)->GetTransform().IsChildOf(kid.GetTransform())) << name;
            }
            EXPECT_FALSE(World("WorldShirt").unequipItem()->character());  // forgotten
            // The shirt worn as itself leaves the body for the map root.
            EXPECT_EQ(ChildNames("Map"), std::vector<std::string>{"WorldShirt"});
        } else {
            // The shirt's entry names a world object, the trousers' entry none.
            EXPECT_EQ(g_journal, std::vector<std::string>{"ShirtWorld:cdrop"});
            EXPECT_EQ(ChildNames("Map"), std::vector<std::string>{"ShirtWorld (Clone)"});
            EXPECT_TRUE(AtDropPoint("ShirtWorld (Clone)"));
            EXPECT_TRUE(UnitScale("ShirtWorld (Clone)"));
        }
        // Lookups such as Require("Bottom") go by name, so the old character has to be gone before
        // the next one is built.
        Reset();
    }
}

TEST_F(CharacterClothingTest, TheBodySetFollowsTheTopsAndTheBottomMeshFollowsTheWornItems) {
    struct Case {
        std::vector<const char*> garments;  // catalogue addresses worn, in order
        const char* bodySet;
        bool bottomShown;
    };
    // The rows keep two rules apart. A shirt changes the body set and leaves the bottom mesh
    // shown, trousers change neither, and the dress changes both. Hair ahead of the trousers
    // checks that an unrelated item does not disturb the result.
    const std::vector<Case> cases = {
        {{}, "Test/Skin0", true},
        {{"Pant1"}, "Test/Skin0", true},
        {{"Shirt1"}, "Test/Covered", true},
        {{"Hair1", "Pant1"}, "Test/Skin0", true},
        {{"Dress1"}, "Test/Covered", false},
    };
    for (const Case& c : cases) {
        Targeted_Character& kid = BuildKid();
        std::string label;
        for (const char* g : c.garments) {
            label += std::string(g) + " ";
            // Cuts the last character to get the slot name, so "Shirt1" gives "Shirt". An address
            // in the table therefore needs a single digit at its end, and the rest must be the
            // name of a CustomType, because the result of EnumFromName is dereferenced unchecked.
            const std::string slot = std::string(g).substr(0, std::string(g).size() - 1);
            kid.EquipItem(Address(g), *engine::EnumFromName<CustomType>(slot), -1, false);
        }
        // The first case equips nothing, so the check has to be asked for here; in the other cases
        // it runs once more over the finished outfit.
        kid.TopMeshCheck();
        EXPECT_EQ(BodySet(KidRig()), c.bodySet) << label;
        EXPECT_EQ(Require("Bottom")->ActiveSelf(), c.bottomShown) << label;
        Reset();
    }
}

TEST_F(CharacterClothingTest, SetBodySizeStoresTheSizeAndScalesTheRig) {
    struct Case {
        BodySize before;
        int size;
        BodySize after;
        float scale;
    };
    // The argument is the number of the size: 0 gives Big with scale 1, and 1 gives Small with
    // scale 0.825. The last two rows change the size, the first two keep it.
    const std::vector<Case> cases = {
        {BodySize::Small, -1, BodySize::Small, 0.825f},  // -1 reapplies the current size
        {BodySize::Big, -1, BodySize::Big, 1},
        {BodySize::Big, 1, BodySize::Small, 0.825f},
        {BodySize::Small, 0, BodySize::Big, 1},
    };
    Targeted_Character& kid = BuildKid();
    engine::Transform& rig = KidRig().GetTransform();
    for (const Case& c : cases) {
        kid.size(c.before);
        // No case expects a scale of 2, so a call that leaves the rig untouched cannot pass by
        // luck.
        rig.SetLocalScale(engine::Vector3(2, 2, 2));
        kid.SetBodySize(c.size);
        EXPECT_EQ(kid.size(), c.after) << c.size;
        EXPECT_EQ(rig.LocalScale(), engine::Vector3(c.scale, c.scale, c.scale)) << c.size;
    }
    // Another value is stored and leaves the scale alone.
    rig.SetLocalScale(engine::Vector3(2, 2, 2));
    kid.SetBodySize(5);
    // The enum has no named value to compare with here, so the stored size is checked as a plain
    // number.
    EXPECT_EQ(static_cast<int>(kid.size()), 5);
    EXPECT_EQ(rig.LocalScale(), engine::Vector3(2, 2, 2));
}

TEST_F(CharacterClothingTest, TakingOffHairResetsItsColourBeforeSavingAndANotWornSlotSavesNothing) {
    Targeted_Character& kid = BuildKid();
    kid.EquipItem(Address("Hair1"), CustomType::Hair, -1, false);
    kid.SetItemColor(0, CustomType::Hair);
    // Puts colour 0 into the preset while the hair is still on. Without this save, the -1 expected
    // later could have been there from the start.
    kid.SaveClothingData(false);
    // An assertion, because the lines that follow dereference the pointer.
    ASSERT_NE(PresetEdits(0), nullptr);
    EXPECT_EQ(PresetEdits(0)->hairColorID, 0);

    kid.UnequipItem(CustomType::Hair);
    EXPECT_EQ(kid.hairColorID(), -1);
    // This shows the order inside the take-off: had the preset been saved before the colour was
    // reset, it would still hold 0.
    EXPECT_EQ(PresetEdits(0)->hairColorID, -1);
    EXPECT_TRUE(PresetEdits(0)->clothingDict.dicts.empty());

    PresetEdits(0)->bodyColorID = 42;  // a save would overwrite it
    // These are two kinds of empty slot: the shirt was never worn, and the hair was worn but is
    // already off.
    kid.UnequipItem(CustomType::Shirt);
    kid.UnequipItem(CustomType::Hair);
    EXPECT_EQ(PresetEdits(0)->bodyColorID, 42);
}

TEST_F(CharacterClothingTest, ALoadThatCompletesAfterATakeOffOrASecondEquipWearsNothing) {
    // In manual mode a load stays pending until the test completes it, which leaves room for a
    // take-off or a second equip between the request and its result.
    AddressedAssets::SetLoadMode(AddressedAssetLoadMode::Manual);
    Targeted_Character& kid = BuildKid();
    CharacterReference& rig = KidRig();

    kid.EquipItem(Address("Shirt1"), CustomType::Shirt, -1, false);
    // The shirt is not on the body yet, so this call has to cancel the effect of the pending load.
    // When that load completes, no object may appear and no preset may be written.
    kid.UnequipItem(CustomType::Shirt);
    AddressedAssets::CompleteAll();
    EXPECT_EQ(Clothing(rig), "");
    EXPECT_TRUE(ChildNames("ShirtPoint").empty());
    EXPECT_EQ(PresetEdits(0), nullptr);  // nothing saved

    kid.EquipItem(Address("Shirt1"), CustomType::Shirt, -1, false);
    kid.EquipItem(Address("Shirt2"), CustomType::Shirt, -1, false);
    // Gives both requests the chance to finish. One child under ShirtPoint then shows that the
    // overtaken shirt left no object behind, and the preset holds the id of the second.
    AddressedAssets::CompleteAll();
    EXPECT_EQ(Clothing(rig), "Shirt:2");
    EXPECT_EQ(ChildNames("ShirtPoint"), std::vector<std::string>{"Shirt_2 (Clone)"});
    EXPECT_EQ(PresetEdits(0)->clothingDict.GetValueByKey(CustomType::Shirt), 2);

    // The loading world-item form, overtaken by catalogue trousers: the world item comes back.
    Require("WorldPant")->SetActive(false);
    kid.EquipItem(World("WorldPant"), {});
    kid.EquipItem(Address("Pant1"), CustomType::Pant, -1, false);
    // Cleared after both equips, so the single entry expected below shows that the world trousers
    // are given back when the loads complete, not at the moment they are overtaken.
    g_journal.clear();
    AddressedAssets::CompleteAll();
    EXPECT_EQ(Clothing(rig), "Shirt:2 Pant:1");
    EXPECT_EQ(ChildNames("PantPoint"), std::vector<std::string>{"Pant_1 (Clone)"});
    // An entry left here would tie the world trousers to a slot that the catalogue pair now fills.
    EXPECT_FALSE(rig.currentDropItem().Contains(CustomType::Pant));
    EXPECT_TRUE(Require("WorldPant")->ActiveSelf());
    EXPECT_TRUE(AtDropPoint("WorldPant"));
    EXPECT_EQ(g_journal, std::vector<std::string>{"WorldPant:cdrop"});
}

TEST_F(CharacterClothingTest, AFailedLoadWearsNothingAndGivesTheWorldItemBack) {
    Targeted_Character& kid = BuildKid();
    CharacterReference& rig = KidRig();
    kid.EquipItem(Address("Shirt1"), CustomType::Shirt, -1, false);
    // The shirt goes on before loads start to fail, so the dress has something to take off
    // although the dress itself never arrives.
    AddressedAssets::SetLoadMode(AddressedAssetLoadMode::Fail);

    kid.EquipItem(Address("Pant1"), CustomType::Pant, -1, false);
    // The conflicting shirt comes off without waiting for the dress to load, and the failure does
    // not bring it back. The character ends up with neither.
    kid.EquipItem(Address("Dress1"), CustomType::Dress, -1, false);  // takes the shirt off
    // Hidden early on, so that being active at the end can only come from the failed equip giving
    // the item back.
    Require("WorldPant")->SetActive(false);
    g_journal.clear();
    Step();
    EXPECT_EQ(Clothing(rig), "");
    EXPECT_EQ(BodySet(rig), "Test/Skin0");  // the take-off step stands
    EXPECT_TRUE(ChildNames("DressPoint").empty());
    EXPECT_TRUE(ChildNames("PantPoint").empty());

    kid.EquipItem(World("WorldPant"), {});
    Step();
    EXPECT_FALSE(rig.currentDropItem().Contains(CustomType::Pant));
    EXPECT_TRUE(Require("WorldPant")->ActiveSelf());
    EXPECT_TRUE(AtDropPoint("WorldPant"));
}

TEST_F(CharacterClothingTest, ACachedTemplateIsWornInsideTheCall) {
    // A first load needs a Step in this mode. That makes the cached case stand out, since its
    // result is read with no Step between.
    AddressedAssets::SetLoadMode(AddressedAssetLoadMode::NextFrame);
    Targeted_Character& kid = BuildKid();
    kid.EquipItem(Address("Shirt1"), CustomType::Shirt, -1, false);
    EXPECT_EQ(Clothing(KidRig()), "");  // first load: a frame later
    Step();
    EXPECT_EQ(Clothing(KidRig()), "Shirt:1");

    kid.EquipItem(Address("Shirt1"), CustomType::Shirt, -1, false);  // cached
    // An empty summary here would mean that the old shirt came off and the new one was still
    // waiting for a frame.
    EXPECT_EQ(Clothing(KidRig()), "Shirt:1");
    EXPECT_EQ(ChildNames("ShirtPoint"), std::vector<std::string>{"Shirt_1 (Clone)"});
    Step();  // the taken-off shirt's world object finishes loading
    // The world object has a template of its own, which this test has not loaded before, so it
    // still needs a frame although the shirt was cached.
    EXPECT_EQ(ChildNames("Map"), std::vector<std::string>{"ShirtWorld (Clone)"});
}

TEST_F(CharacterClothingTest, APreviewModelReportsItsChangesInsteadOfReturningWorldItems) {
    Targeted_Character& kid = BuildKid({}, R"(, "_previewModel": true)");
    Recorder<PreviewModelEvent> events;
    // Turns the recorded events into "type:slot:id" strings and then empties the recorder, so a
    // call reports what happened since the previous one. An event of type 2 for the shirt with id
    // 1 reads "2:Shirt:1".
    const auto Seen = [&] {
        std::vector<std::string> out;
        for (const PreviewModelEvent& e : events.got)
            out.push_back(std::to_string(static_cast<int>(e.EventType)) + ":" +
                          CustomTypeName(e.itemType) + ":" + std::to_string(e.id));
        events.got.clear();
        return out;
    };
    using V = std::vector<std::string>;
    kid.EquipItem(Address("Shirt1"), CustomType::Shirt, -1, false);
    EXPECT_EQ(Seen(), V{"1:Shirt:1"});  // SelectClothing
    kid.EquipItem(Address("Dress1"), CustomType::Dress, -1, false);
    EXPECT_EQ(Seen(), (V{"2:Shirt:1", "1:Dress:1"}));  // the shirt is unselected, not returned
    EXPECT_TRUE(ChildNames("Map").empty());
    kid.EquipItem(World("WorldShirt"), WorldShirtPart(), 7);
    // The dress is still on at this point, yet no take-off is reported for it: a dress removes a
    // shirt, but here a shirt does not remove a dress.
    EXPECT_EQ(Seen(), V{"1:Shirt:7"});
    // A world shirt is worn as itself, so the scene object is moved under the attach point.
    EXPECT_EQ(Require("WorldShirt")->Parent()->Name(), "ShirtPoint");
    kid.UnequipItem(CustomType::Shirt);
    EXPECT_EQ(Seen(), V{"2:Shirt:7"});
    // A preview model destroys even an item kept on other characters, and returns nothing.
    EXPECT_TRUE(Require("WorldShirt")->DestroyPending());
    kid.SetBodySize(1);
    kid.SetBodyColor(3);
    kid.SetItemColor(2, CustomType::Hair);
    // The slot in these events does not say what changed: the hair colour is reported with Shirt
    // too. The last number carries the new value, here size 1, body colour 3 and item colour 2.
    EXPECT_EQ(Seen(), (V{"5:Shirt:1", "4:Shirt:3", "6:Shirt:2"}));
    kid.UnequipAllItem();
    // The dress is still worn, but it gets no unselect event of its own. The body colour and the
    // size are reported as reset to 0, followed by one event for the whole removal.
    EXPECT_EQ(Seen(), (V{"4:Shirt:0", "5:Shirt:0", "3:Shirt:0"}));
}

TEST_F(CharacterClothingTest, TheEyeMaterialIsWornFromItsIdAndEveryCharacterUnselectsTheOldOne) {
    Targeted_Character& kid = BuildKid();
    Recorder<PreviewModelEvent> events;
    kid.EquipEmotion(Address("Eye_4"));
    EXPECT_EQ(KidRig().eyeMesh()->SharedMaterial()->Name(), "Eye_4");
    EXPECT_EQ(Clothing(KidRig()), "Emotion:4");
    ASSERT_EQ(events.got.size(), 1u);  // not a preview model: only the unselect
    EXPECT_EQ(events.got[0].EventType, PreviewModelEventType::UnselectClothing);
    EXPECT_EQ(events.got[0].id, 1);  // 1 while no eye was worn
    // Wearing the same eye again still sends the unselect event, now with the id that was worn
    // before the call.
    kid.EquipEmotion(Address("Eye_4"));
    EXPECT_EQ(events.got.back().id, 4);
    EXPECT_EQ(PresetEdits(0)->clothingDict.GetValueByKey(CustomType::Emotion), 4);

    // A second eye requested while the first loads: only the second is worn.
    AddressedAssets::SetLoadMode(AddressedAssetLoadMode::Manual);
    // Registers both materials under the addresses that the two loads will ask for, Test/Eye_5 and
    // Test/Eye_6.
    for (const char* eye : {"Eye_5", "Eye_6"})
        engine::AssetStore::Current().Add<engine::Material>(
            std::string("Test/") + eye, std::make_unique<engine::Material>(eye));
    kid.EquipEmotion(Address("Eye_5"));
    kid.EquipEmotion(Address("Eye_6"));
    // Completes the newer request first. If the older one were still applied when it finishes, the
    // slot would end on 5 instead of 6.
    ASSERT_TRUE(AddressedAssets::Complete("Test/Eye_6"));
    ASSERT_TRUE(AddressedAssets::Complete("Test/Eye_5"));  // late: changes nothing
    EXPECT_EQ(Clothing(KidRig()), "Emotion:6");
}

TEST_F(CharacterClothingTest, RemovingEverythingDestroysEveryWornItemAndResetsTheBody) {
    Targeted_Character& kid = BuildKid();
    // A world item, a catalogue garment, an eye and a changed colour and size are all set up, so
    // each part of the reset has something to undo.
    kid.EquipItem(World("WorldShirt"), WorldShirtPart(), 7);
    kid.EquipItem(Address("Pant1"), CustomType::Pant, -1, false);
    kid.EquipEmotion(Address("Eye_4"));
    kid.SetBodyColor(1);
    kid.SetBodySize(1);
    kid.UnequipAllItem();
    EXPECT_EQ(Clothing(KidRig()), "");
    EXPECT_TRUE(KidRig().currentItemEquip().dicts.empty());
    EXPECT_TRUE(KidRig().currentDropItem().dicts.empty());
    EXPECT_TRUE(Require("WorldShirt")->DestroyPending());  // world items are not returned
    // Destruction is deferred: the object can still be found by name in this frame, so the pending
    // mark is checked instead of its absence.
    EXPECT_TRUE(Require("Pant_1 (Clone)")->DestroyPending());
    EXPECT_EQ(KidRig().eyeMesh()->SharedMaterial()->Name(), "Test/Eye");
    EXPECT_EQ(kid.bodyColorID(), 0);
    EXPECT_EQ(kid.size(), BodySize::Big);
    EXPECT_EQ(BodySet(KidRig()), "Test/Skin0");
}

TEST_F(CharacterClothingTest, DraggingAWornItemOffMakesTheWearerForgetItsSlot) {
    Targeted_Character& kid = BuildKid();
    kid.EquipItem(World("WorldShirt"), WorldShirtPart(), 7);
    // The shirt is worn as itself, so this component belongs to the scene object and can still be
    // read once the shirt is off.
    O_UnequipItem& takeOff = *World("WorldShirt").unequipItem();
    EXPECT_EQ(takeOff.character().Get(), &kid);
    EXPECT_EQ(takeOff.itemType(), CustomType::Shirt);
    EXPECT_EQ(Require("WorldShirt")->GetTransform().LocalPosition(), engine::Vector3(0, 0.1f, 0));
    // The take-off starts at the item here, not at the character. Both sides are checked
    // afterwards: the rig must have no entry for the slot, and the item must have no link to its
    // wearer.
    takeOff.OnPlay();
    EXPECT_EQ(Clothing(KidRig()), "");
    EXPECT_FALSE(KidRig().currentItemEquip().Contains(CustomType::Shirt));
    EXPECT_FALSE(KidRig().currentDropItem().Contains(CustomType::Shirt));
    EXPECT_FALSE(takeOff.character());
    EXPECT_EQ(Require("WorldShirt")->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
    g_journal.clear();
    kid.UnequipItem(CustomType::Shirt);  // nothing worn there any more
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(CharacterClothingTest, ReloadAnimOffersTheGroupsOfHandsClothesAndSeat) {
    struct Case {
        const char* label;
        MainAnimType posture;
        bool holdCup, hideActionBar;
        std::set<int> groups;
    };
    // The cup offers group 1, the hat's take-off group 6, the seat group 9.
    const std::vector<Case> cases = {
        {"standing", MainAnimType::Stand, true, false, {1, 6, 9}},
        {"sitting with a cup", MainAnimType::Sit, true, false, {}},
        {"sitting, empty hands", MainAnimType::Sit, false, false, {6, 9}},
        {"action bar hidden", MainAnimType::Stand, true, true, {}},
    };
    AddPrefab("Test/Hat6",
              Garment("Hat_6", "Hat", 6, R"(, "_unequipByAnim": true, "_unequipAnimID": 6)"));
    // Sitting with something in hand offers nothing, not even the seat's group 9, while sitting
    // with empty hands keeps 6 and 9. A hidden action bar empties the set even for a standing
    // character with a cup.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Targeted_Character& kid = BuildKid({ItemNode("Cup", 1540, 3, 1, "Drink", "[1]")});
        // Registers a point for the Hat slot; this has to come before the hat is equipped, so that
        // it has somewhere to go.
        KidRig().itemparent().Add(CustomType::Hat, &Require("HairPoint")->GetTransform());
        kid.EquipItem(Address("Hat6"), CustomType::Hat, -1, false);
        if (c.holdCup)
            Hold(KidRig(), "Cup", HandType::Left);
        kid.SetMainAnimType(c.posture);
        kid.SetTargetAnimGroup({9});
        kid.hideActionBar = c.hideActionBar;
        // Created after the dressing and the posture calls, so the two events counted below come
        // from ReloadAnim alone.
        Recorder<CharacterAnimationEvent> events;
        kid.ReloadAnim();
        EXPECT_EQ(kid.animGroupID(), c.groups);
        ASSERT_EQ(events.got.size(), 2u);
        // The order is part of the check: the first event names the character, and the second
        // brings the groups and the posture.
        EXPECT_EQ(events.got[0].EventType, CharacterAnimationEventType::SelectCharacter);
        EXPECT_EQ(events.got[0].character.Get(), &kid);
        EXPECT_EQ(events.got[1].EventType, CharacterAnimationEventType::ReloadCharacterAnim);
        EXPECT_EQ(events.got[1].animGroupIDs, c.groups);
        EXPECT_EQ(events.got[1].mainAnimType, c.posture);
        Reset();
    }
}

}  // namespace
}  // namespace characters_testing
