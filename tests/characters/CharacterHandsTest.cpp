// The rig's hands: what each hand holds, the swap of items between hands, the queries over the
// held items, and the colours of the body and the worn items.

#include <gtest/gtest.h>

#include "CharacterTest.h"

namespace characters_testing {
namespace {

// Drives a rig and two loose items through the hand calls and checks the outcome from two sides:
// the record a hand keeps of its item, and the place of the item in the scene. The table tests run
// all their rows on one rig, so what an earlier row left in the hands has to be cleared before the
// next row begins. The journal collects the drop actions that run; it is cleared after the set-up
// of a row, so that it shows the effect of the tested call alone.
class CharacterHandsTest : public CharacterTest {
  protected:
    // The two items differ in each value a query can return: object id 3 against 5, one hand
    // against two, and groups [1, 2] against [7]. A wrong result therefore also tells which item
    // was read.
    CharacterReference& BuildWithItems() {
        return BuildRig({ItemNode("Cup", 100, 3, 1, "Drink", "[1, 2]"),
                         ItemNode("Bun", 200, 5, 2, "Food", "[7]")});
    }
    /// Both hands empty and the items back at the root.
    static void Empty(CharacterReference& rig) {
        // The record and the hand's child are reset by separate calls. Both are needed, because
        // the swap test compares both.
        for (HandType hand : {HandType::Left, HandType::Right}) {
            rig.ClearHandInfor(hand);
            rig.Hand(hand)->SetNewChild(nullptr);
        }
        // An item left under a hold point by an earlier row could satisfy the parent check without
        // having been moved.
        for (const char* item : {"Cup", "Bun"})
            Item(item).GetTransform().SetParent(nullptr);
    }
    // An item without a parent gives "(root)" instead of a null access, so a failed comparison
    // prints a readable name.
    static std::string HolderName(const std::string& item) {
        engine::SceneObject* parent = Item(item).GetSceneObject().Parent();
        return parent ? parent->Name() : "(root)";
    }
    // An empty record becomes "-", the same mark the tables use, so one string comparison covers
    // both a held item and an empty hand.
    static std::string Held(const CharacterReference& rig, HandType hand) {
        std::optional<HandInfor> record = rig.GetHandInfor(hand);
        return record ? record->item()->GetSceneObject().Name() : "-";
    }
};

// The item in the target hand is dropped, while the item of the other hand moves over without a
// drop action. With Cup left, Bun right and target Right, the journal gets only "Bun:cdrop", the
// right record becomes Cup and the left one empties. When the other hand is empty, as in the
// second row, the target's drop action runs but its record stays.
TEST_F(CharacterHandsTest, SwapHandsEmptiesTheTargetAndMovesTheOtherHandsItemIntoIt) {
    struct Case {
        const char* left;   // item held in the left hand before ("" none)
        const char* right;  // item held in the right hand before
        HandType target;
        std::vector<std::string> drops;  // character-drop actions run
        const char* leftAfter;           // item recorded per hand afterwards ("-" none)
        const char* rightAfter;
    };
    const std::vector<Case> cases = {
        {"Cup", "", HandType::Right, {}, "-", "Cup"},
        {"Cup", "", HandType::Left, {"Cup:cdrop"}, "Cup", "-"},
        {"", "Cup", HandType::Right, {"Cup:cdrop"}, "-", "Cup"},
        {"", "Cup", HandType::Left, {}, "Cup", "-"},
        {"Cup", "Bun", HandType::Right, {"Bun:cdrop"}, "-", "Cup"},
        {"Cup", "Bun", HandType::Left, {"Cup:cdrop"}, "Bun", "-"},
        {"", "", HandType::Right, {}, "-", "-"},
        {"", "", HandType::Left, {}, "-", "-"},
    };
    CharacterReference& rig = BuildWithItems();
    for (const Case& c : cases) {
        const std::string label = std::string(c.left) + "|" + c.right + " -> " + ToString(c.target);
        Empty(rig);
        // An empty string starts with its terminating zero, so this test skips a hand that has no
        // item in this row.
        if (*c.left)
            Hold(rig, c.left, HandType::Left);
        if (*c.right)
            Hold(rig, c.right, HandType::Right);
        // Cleared after the holds, so that the comparison below sees only the drops SwapHands ran.
        g_journal.clear();

        rig.SwapHands(c.target);

        EXPECT_EQ(g_journal, c.drops) << label;
        EXPECT_EQ(Held(rig, HandType::Left), c.leftAfter) << label;
        EXPECT_EQ(Held(rig, HandType::Right), c.rightAfter) << label;
        for (HandType hand : {HandType::Left, HandType::Right}) {
            const std::string held = hand == HandType::Left ? c.leftAfter : c.rightAfter;
            // Only an item that changed hands is checked here. In the first row Cup ends in the
            // right hand, which began empty, so it is checked; in the second row Cup is still
            // where it began and is skipped.
            if (held != "-" && held != (hand == HandType::Left ? c.left : c.right)) {
                // A moved item sits in its new hand.
                EXPECT_EQ(HolderName(held), hand == HandType::Left ? "LeftHold" : "RightHold")
                    << label;
                EXPECT_EQ(rig.Hand(hand)->child().Get(),
                          Item(held).GetComponent<InteractiveObjects>())
                    << label;
            }
        }
    }
}

TEST_F(CharacterHandsTest, SwapHandsWithAGivenItemDropsTheTargetAndTakesTheItem) {
    CharacterReference& rig = BuildWithItems();
    Hold(rig, "Cup", HandType::Right);
    // Bun is in neither hand at this point, so this overload takes an item from outside the hands.
    rig.SwapHands(Item("Bun"), HandType::Right);
    EXPECT_EQ(g_journal, std::vector<std::string>{"Cup:cdrop"});
    EXPECT_EQ(Held(rig, HandType::Right), "Bun");
    EXPECT_EQ(HolderName("Bun"), "RightHold");
    // None as target means the right hand.
    g_journal.clear();
    rig.SwapHands(Item("Cup"), HandType::None);
    EXPECT_EQ(g_journal, std::vector<std::string>{"Bun:cdrop"});
    EXPECT_EQ(Held(rig, HandType::Right), "Cup");
}

// DropAllItem goes left, then right, which gives the first two entries. The single drops then add
// Bun for Right, nothing for None and Cup for Left. A drop runs the item's actions but keeps the
// record, which is why each item can be dropped a second time.
TEST_F(CharacterHandsTest, DropsReachTheHandsInOrder) {
    CharacterReference& rig = BuildWithItems();
    Hold(rig, "Cup", HandType::Left);
    Hold(rig, "Bun", HandType::Right);
    rig.DropAllItem();
    rig.DropItem(HandType::Right);
    rig.DropItem(HandType::None);
    rig.DropItem(HandType::Left);
    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"Cup:cdrop", "Bun:cdrop", "Bun:cdrop", "Cup:cdrop"}));
}

TEST_F(CharacterHandsTest, QueriesOverTheHeldItems) {
    CharacterReference& rig = BuildWithItems();
    EXPECT_EQ(rig.HandObjID(HandType::Left), -1);
    EXPECT_EQ(rig.GetItemSlotMax(), 0);
    EXPECT_TRUE(rig.GetHandAnim().empty());
    EXPECT_FALSE(rig.GetHandInfor(HandType::Right).has_value());

    // Bun is taken first but listed last by GetHandAnim below, so the order follows the hands and
    // not the time of taking.
    Hold(rig, "Bun", HandType::Right);  // two hands, groups [7]
    Hold(rig, "Cup", HandType::Left);   // one hand, groups [1, 2]
    EXPECT_EQ(rig.HandObjID(HandType::Left), 3);
    EXPECT_EQ(rig.HandObjID(HandType::Right), 5);
    EXPECT_EQ(rig.HandObjID(HandType::None), -1);
    EXPECT_EQ(rig.GetItemSlotMax(), 2);
    EXPECT_EQ(rig.GetHandAnim(), (std::vector<int>{1, 2, 7}));  // left hand's first

    // The maximum falls from 2 to 1 here, so it has to follow the items held now rather than the
    // largest one seen.
    rig.ClearHandInfor(HandType::Right);
    EXPECT_EQ(rig.GetItemSlotMax(), 1);
    EXPECT_EQ(rig.HandObjID(HandType::Right), -1);
}

// An item that meets the asked kind makes the request ignored. The right hand counts only while
// the left is empty: Cup on the right answers Drink when alone, but not when Bun is on the left.
TEST_F(CharacterHandsTest, IgnoreRequestWithItemInHandAsksTheLeftHandFirst) {
    struct Case {
        const char* left;
        const char* right;
        CharacterRequestType kind;
        bool ignored;
    };
    // Cup meets Drink, Bun meets Food.
    const std::vector<Case> cases = {
        {"", "", CharacterRequestType::Drink, false},
        {"Cup", "", CharacterRequestType::Drink, true},
        {"", "Cup", CharacterRequestType::Drink, true},
        {"Bun", "Cup", CharacterRequestType::Drink, false},  // the left hand decides alone
        {"Cup", "Bun", CharacterRequestType::Food, false},
        {"Bun", "Cup", CharacterRequestType::Food, true},
        {"", "Bun", CharacterRequestType::Medicine, false},
    };
    CharacterReference& rig = BuildWithItems();
    for (const Case& c : cases) {
        rig.ClearHandInfor(HandType::Left);
        rig.ClearHandInfor(HandType::Right);
        if (*c.left)
            Hold(rig, c.left, HandType::Left);
        if (*c.right)
            Hold(rig, c.right, HandType::Right);
        EXPECT_EQ(rig.IgnoreRequestWithItemInHand(c.kind), c.ignored)
            << c.left << "|" << c.right << " kind " << static_cast<int>(c.kind);
    }
}

TEST_F(CharacterHandsTest, ColouringOneCharacterLeavesAnotherAlone) {
    BuildDataAssets();
    CharacterReference& first = BuildRig({R"({"name": "HairItem", "id": 300, "components": [
        {"type": "BaseItem", "id": 301, "fields": {"_itemType": "Hair", "_id": 2,
            "_meshRenderers": [303]}}],
        "children": [{"name": "HairMesh", "components": [{"type": "MeshRenderer", "id": 303,
            "fields": {"materials": ["Test/Skin0", "Test/Skin1"]}}]}]})"});
    // The clone starts with the same materials as the first character, so colouring a shared
    // material in place would show on both.
    CharacterReference& second =
        *engine::Instantiate(first.GetSceneObject())->GetComponent<CharacterReference>();
    BaseItem& hair = *Require("HairItem")->GetComponent<BaseItem>();
    // The hair is entered in the worn items directly, without the wearing steps, because
    // SetItemColor needs only this entry to find it.
    first.currentItemEquip().Add(CustomType::Hair, &hair);

    first.SetBodyColor(1);
    first.SetItemColor(-1, CustomType::Hair);
    first.SetItemColor(0, CustomType::Shirt);  // no worn shirt: nothing

    // The colour goes to the second material of a renderer. Colour id 1 gives the brown checked
    // first below, and id -1 gives the fully transparent black checked on the hair.
    auto slot1 = [](engine::Renderer& r) {
        return r.SharedMaterials().at(1)->GetColor(engine::Material::kMainColorProperty);
    };
    EXPECT_EQ(slot1(*first.bodyMesh()), engine::Color(0.4f, 0.2f, 0.1f, 1));
    EXPECT_EQ(slot1(*second.bodyMesh()), engine::Color::White());
    EXPECT_EQ(slot1(*hair.meshRenderers().at(0)), engine::Color(0, 0, 0, 0));
    // The store's materials stay as designed.
    EXPECT_EQ(engine::AssetStore::Current().Load<engine::Material>("Test/Skin1")->GetColor(),
              engine::Color::White());

    // A body set swap takes the set's materials (copied per renderer) and re-applies the colour.
    first.SetBodyTexture(1, 0);
    EXPECT_EQ(first.bodyMesh()->SharedMaterials().at(1)->Name(), "Test/Covered (Instance)");
    EXPECT_EQ(slot1(*first.bodyMesh()), engine::Color(1, 0.8f, 0.6f, 1));
    // With two sets the valid indices are 0 and 1, so 2 is the first one out of range. It is
    // reported in the log.
    first.SetBodyTexture(2, 0);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "SetBodyTexture: no body material set 2 on Char (2 sets)"));
}

}  // namespace
}  // namespace characters_testing
