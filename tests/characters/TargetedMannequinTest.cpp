// The mannequin: items released on it go onto their slot's attach point at the scale their
// placement gives them; a dress takes off the shirt and trousers it conflicts with, which land at
// the drop point apart in x; a slot without an attach point refuses the item, which then falls
// like any other; forgetting a slot touches no object.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ReleaseTest.h"
#include "interaction/orther/O_StateChange.h"

namespace characters_testing {
namespace {

/// The mannequin (object id 247) with Shirt, Pant and Dress points, conflicts Dress -> Shirt,
/// Pant and Hat -> Shirt, and the drop point at (4, 0, -1); a shirt with a state reaction
/// (on the stand / folded), trousers, a dress and a hat, all worn items.
std::vector<std::string> MannequinScene() {
    const auto worn = [](const char* slot) {
        return std::string(R"("_itemInHand": false, "_itemType": ")") + slot + "\"";
    };
    return {
        Target(
            "Display", 8000, 247, "8010",
            R"(, {"type": "Targeted_Mannequin", "id": 8010, "fields": {
                    "_itemParent": {"dicts": [{"Key": "Shirt", "Value": 8020},
                        {"Key": "Pant", "Value": 8021}, {"Key": "Dress", "Value": 8022}]},
                    "_contradictionItem": {"dicts": [{"Key": "Dress", "Value": ["Shirt", "Pant"]},
                        {"Key": "Hat", "Value": ["Shirt"]}]},
                    "_itemDropPos": 8030}})",
            R"({"name": "ShirtSpot", "id": 8020, "transform": {"position": {"x": 0, "y": 1.2, "z": 0}}},
                  {"name": "PantSpot", "id": 8021, "transform": {"position": {"x": 0, "y": 0.6, "z": 0}}},
                  {"name": "DressSpot", "id": 8022, "transform": {"position": {"x": 0, "y": 1, "z": 0}}})"),
        R"({"name": "DropSpot", "id": 8030, "transform": {"position": {"x": 4, "y": 0, "z": -1}}})",
        R"({"name": "Carrier", "transform": {"scale": {"x": 2, "y": 2, "z": 2}}})",
        R"({"name": "OnStand", "id": 8040}, {"name": "Folded", "id": 8041, "active": false})",
        ItemKit("Shirt", 8100, 40, worn("Shirt"),
                R"(, {"type": "O_StateChange", "id": 8110, "fields": {"_state1": 8040,
                    "_state2": 8041, "_objectIDs": [247]}})"),
        ItemKit("Pant", 8200, 41, worn("Pant")),
        ItemKit("Dress", 8300, 42, worn("Dress")),
        ItemKit("Cap", 8400, 43, worn("Hat")),
    };
}

class TargetedMannequinTest : public ReleaseTest {
  protected:
    Targeted_Mannequin& Build() {
        BuildRelease(MannequinScene());
        return *Require("Display")->GetComponent<Targeted_Mannequin>();
    }
    static void DropOnMannequin(const std::string& item) { Release(item, "", "", "", "Display"); }
    static std::string ParentOf(const std::string& item) {
        engine::Transform* parent = Require(item)->GetTransform().Parent();
        return parent ? parent->GetSceneObject().Name() : "-";
    }
    static std::string Worn(Targeted_Mannequin& mannequin, CustomType slot) {
        Drop_Item* item = mannequin.ItemIn(slot).Get();
        return item ? item->GetSceneObject().Name() : "-";
    }
};

TEST_F(TargetedMannequinTest, ADressPutsTheConflictingItemsNearTheDropPointApartInX) {
    Targeted_Mannequin& mannequin = Build();
    // Carried under a scaled parent (as under the map root), the shirt still sits at unit scale.
    Require("Shirt")->GetTransform().SetParent(&Require("Carrier")->GetTransform(), false);
    DropOnMannequin("Shirt");
    DropOnMannequin("Pant");
    ASSERT_EQ(ParentOf("Shirt"), "ShirtSpot");
    EXPECT_EQ(Require("Shirt")->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
    ASSERT_EQ(ParentOf("Pant"), "PantSpot");
    EXPECT_EQ(Require("Shirt")->GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(Placer("Shirt").mannequin().Get(), &mannequin);
    // Dressed, the shirt's state reaction shows its first state.
    EXPECT_TRUE(Require("OnStand")->ActiveSelf());
    EXPECT_FALSE(Require("Folded")->ActiveSelf());
    g_journal.clear();

    DropOnMannequin("Dress");

    EXPECT_EQ(g_journal, (std::vector<std::string>{"Shirt:cdrop", "Pant:cdrop"}));
    EXPECT_EQ(ParentOf("Dress"), "DressSpot");
    EXPECT_EQ(Worn(mannequin, CustomType::Dress), "Dress");
    EXPECT_EQ(Worn(mannequin, CustomType::Shirt), "-");
    EXPECT_EQ(Worn(mannequin, CustomType::Pant), "-");
    std::vector<float> xs;
    for (const char* name : {"Shirt", "Pant"}) {
        SCOPED_TRACE(name);
        const engine::Transform& t = Require(name)->GetTransform();
        EXPECT_FALSE(t.IsChildOf(Require("Display")->GetTransform()));
        EXPECT_LE(std::abs(t.Position().x - 4), 0.01f);
        EXPECT_FLOAT_EQ(t.Position().y, 0);
        EXPECT_FLOAT_EQ(t.Position().z, -1);
        EXPECT_EQ(t.LocalScale(), engine::Vector3(1, 1, 1));
        EXPECT_FALSE(Placer(name).mannequin());
        xs.push_back(t.Position().x);
    }
    EXPECT_NE(xs[0], xs[1]);
    // Taken off, the shirt's state reaction shows its second state and is the one remembered.
    EXPECT_FALSE(Require("OnStand")->ActiveSelf());
    EXPECT_TRUE(Require("Folded")->ActiveSelf());
    EXPECT_EQ(mannequin.stateChange().Get(), Require("Shirt")->GetComponent<O_StateChange>().Get());
}

TEST_F(TargetedMannequinTest, ASlotWithoutAnAttachPointRefusesTheItemWhichThenFalls) {
    Targeted_Mannequin& mannequin = Build();
    DropOnMannequin("Shirt");
    g_journal.clear();
    log_->Clear();

    DropOnMannequin("Cap");

    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "No parent transform found for item type: Hat"));
    EXPECT_EQ(Worn(mannequin, CustomType::Hat), "-");
    EXPECT_FALSE(Placer("Cap").mannequin());
    // The ordinary placement follows: the cap falls to the ground point.
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning, "O_ReturnToOriginalPosition component is missing."));
    EXPECT_TRUE(Placer("Cap").fall().IsActive());
    // Nothing was taken off for it, though the Hat lists the shirt as a conflict.
    EXPECT_TRUE(g_journal.empty());
    EXPECT_EQ(ParentOf("Shirt"), "ShirtSpot");
    EXPECT_EQ(Worn(mannequin, CustomType::Shirt), "Shirt");
}

TEST_F(TargetedMannequinTest, ForgettingASlotTouchesNoObject) {
    Targeted_Mannequin& mannequin = Build();
    DropOnMannequin("Shirt");
    DropOnMannequin("Pant");
    Require("Shirt")->GetTransform().SetLocalScale(engine::Vector3(2, 2, 2));
    g_journal.clear();

    mannequin.RemoveCurrentItemEquipment(CustomType::Shirt);
    EXPECT_EQ(Worn(mannequin, CustomType::Shirt), "-");
    EXPECT_EQ(ParentOf("Shirt"), "ShirtSpot");
    EXPECT_EQ(Require("Shirt")->GetTransform().LocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_TRUE(Require("OnStand")->ActiveSelf());
    EXPECT_TRUE(g_journal.empty());

    // The trousers leave by themselves (picked up): their placement tells the mannequin.
    Placer("Pant").OnStop();
    EXPECT_EQ(Worn(mannequin, CustomType::Pant), "-");
    EXPECT_EQ(mannequin.removedItems(),
              (std::vector<CustomType>{CustomType::Shirt, CustomType::Pant}));
    EXPECT_FALSE(Placer("Pant").mannequin());

    // A dress now takes off nothing: neither forgotten item is the mannequin's any more.
    DropOnMannequin("Dress");
    EXPECT_TRUE(g_journal.empty());
    EXPECT_EQ(ParentOf("Shirt"), "ShirtSpot");
}

}  // namespace
}  // namespace characters_testing
