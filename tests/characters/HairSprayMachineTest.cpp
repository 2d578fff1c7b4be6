// The hair machine: stepping skips locked and unknown styles both ways and wraps, the first style
// shown, one lap at most; spraying a seated character (its request, its new hair, saved, and the
// quest), an empty seat, and a machine with nothing available.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterLookTest.h"
#include "characters/devices/HairSprayMachine.h"
#include "foundation/game/UserDataService.h"

namespace characters_testing {
namespace {

/// The machine: a seat (Targeted_Parent on the machine, seat point "SeatPoint"), a thumbnail
/// image, spray particles and a HairDressing request; hairIDs is the JSON list of offered ids.
std::string HairMachine(const std::string& hairIDs) {
    return R"({"name": "HairMachine", "id": 2000, "components": [
        {"type": "InteractiveObjects", "id": 2001, "fields": {"_objectID": 62,
            "_interactiveAction": 2002}},
        {"type": "InteractiveAction", "id": 2002, "fields": {"_actionTargeted": [2003, 2004]}},
        {"type": "Targeted_Parent", "id": 2003, "fields": {"_parent": 2030}},
        {"type": "Targeted_Request", "id": 2004, "fields": {"_requestType": "HairDressing"}},
        {"type": "HairSprayMachine", "fields": {"_imageHair": 2010, "_parent": 2003,
            "_particleSystem": 2020, "_request": 2004, "_hairIDs": )" +
           hairIDs + R"(}}],
      "children": [
        {"name": "Thumb", "id": 2010, "components": [{"type": "Image"}]},
        {"name": "Spray", "id": 2020, "components": [{"type": "ParticleSystem",
            "fields": {"playOnCreate": false, "loop": false, "duration": 1}}]},
        {"name": "SeatPoint", "id": 2030}]})";
}

class HairSprayMachineTest : public CharacterLookTest {
  protected:
    void SetUp() override {
        CharacterLookTest::SetUp();
        engine::AssetStore& store = engine::AssetStore::Current();
        AddPrefab("Test/Hair0", Garment("Hair_0", "Hair", 0));
        AddPrefab("Test/Hair2", Garment("Hair_2", "Hair", 2));
        // Hair 0 and 1 free, 2 for gold, 3 for an advertisement; 9 is not in the catalogue.
        ClothingSO::SlotEntries& hairs =
            *store.Load<ClothingSO>("Test/Clothing")->Slot(CustomType::Hair);
        const auto entry = [&store](int id, UnlockBy unlockBy) {
            const std::string thumb = "Test/HairThumb" + std::to_string(id);
            ClothingInfor info(
                store.Add<engine::Sprite>(thumb, std::make_unique<engine::Sprite>(thumb)),
                Tessik::AssetReference("Test/Hair" + std::to_string(id)));
            info.unlockBy = unlockBy;
            return info;
        };
        hairs.SetValueByKey(1, entry(1, UnlockBy::Free));
        hairs.Add(0, entry(0, UnlockBy::Free));
        hairs.Add(2, entry(2, UnlockBy::Gold));
        hairs.Add(3, entry(3, UnlockBy::Ads));
    }

    /// The character (with an interactive object of its own, as the map's characters have), the
    /// world and the machine offering hairIDs; the first frames run.
    HairSprayMachine& Build(const std::string& hairIDs, const std::string& kidFields = "") {
        BuildKid({HairMachine(hairIDs)}, kidFields);
        Require("Kid")->AddComponent<InteractiveObjects>();
        Step();
        return Machine();
    }
    static HairSprayMachine& Machine() {
        return *Require("HairMachine")->GetComponent<HairSprayMachine>();
    }
    /// The id of the shown style (its thumbnail), -1 for none.
    static int Shown() {
        const std::string name = Require("Thumb")->GetComponent<engine::Image>()->SpriteName();
        return name.empty() ? -1 : std::stoi(name.substr(std::string("Test/HairThumb").size()));
    }
    static void Seat(const std::string& name) {
        Require("HairMachine")
            ->GetComponent<Targeted_Parent>()
            ->SetChild(Require(name)->GetComponent<InteractiveObjects>());
    }
    static int StyleHairProgress() {
        return UserDataService::GetDailyQuestProgress(QuestType::StyleHair)->currentProgress;
    }
    bool LoggedStart(const std::string& prefix) const {
        for (const std::string& line : Lines(engine::LogLevel::Warning))
            if (line.starts_with(prefix))
                return true;
        return false;
    }
    static bool Spraying() {
        return Require("Spray")->GetComponent<engine::ParticleSystem>()->IsPlaying();
    }
};

TEST_F(HairSprayMachineTest, SteppingSkipsWhatIsNotAvailableBothWaysAndWraps) {
    struct Case {
        const char* what;
        const char* ids;
        const char* unlocked;  // a key unlocked before the machine starts, or ""
        int first;             // the style the first frame shows
        std::vector<int> steps;
        std::vector<int> shown;  // the style after each step
    };
    const Case cases[] = {
        {"free styles around a locked one", "[0, 1, 2]", "", 1, {1, -1, -1, 1}, {0, 1, 0, 1}},
        {"the first frame passes a locked and an unknown style",
         "[2, 3, 9, 1]",
         "",
         1,
         {1, -1},
         {1, 1}},
        {"an unlocked style is offered", "[0, 1, 2]", "Hair2", 1, {1, 1, -1}, {2, 0, 2}},
        {"the first frame from index 0 shows index 1", "[1, 0]", "", 0, {1, 1}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.unlocked)
            UserDataService::UnlockClothing(c.unlocked);
        HairSprayMachine& machine = Build(c.ids);
        EXPECT_EQ(Shown(), c.first);
        ASSERT_TRUE(machine.currentHair());
        EXPECT_EQ(machine.currentHair()->assetReference.address,
                  "Test/Hair" + std::to_string(c.first));
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            machine.SwicthHair(c.steps[i]);
            EXPECT_EQ(Shown(), c.shown[i]) << "after step " << i;
        }
        Reset();
    }
}

TEST_F(HairSprayMachineTest, GetNextIndexWrapsAtBothEnds) {
    HairSprayMachine& machine = Build("[0, 1, 2]");
    ASSERT_EQ(machine.currentIndex(), 1);
    EXPECT_EQ(machine.GetNextIndex(1), 2);
    EXPECT_EQ(machine.GetNextIndex(2), 0);
    EXPECT_EQ(machine.GetNextIndex(-1), 0);
    EXPECT_EQ(machine.GetNextIndex(-2), 2);
    Reset();
    EXPECT_EQ(Build("[]").GetNextIndex(1), -1);
}

TEST_F(HairSprayMachineTest, SprayingStylesTheSeatedCharacterMeetsItsRequestAndCounts) {
    const std::string kidFields =
        R"(, "_useDefaultRequest": true, "_defaultRequest": "HairDressing",
        "_characterID": 1)";
    HairSprayMachine& machine = Build("[0, 1, 2]", kidFields);
    Targeted_Character& kid = Kid();
    kid.SetIgnoreRequest(CharacterRequestType::None);
    StepSeconds(0.6);
    ASSERT_EQ(kid.requestType(), CharacterRequestType::HairDressing);
    machine.SwicthHair(1);  // hair 0
    Seat("Kid");
    const int gold = UserDataService::GetGold();
    log_->Clear();

    machine.PlayParticle();
    EXPECT_TRUE(Spraying());
    machine.EquipHair();
    Step();

    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Equip Hair: "));
    EXPECT_EQ(UserDataService::GetGold(), gold + 1);
    EXPECT_EQ(kid.requestType(), CharacterRequestType::None);
    EXPECT_EQ(Clothing(KidRig()), "Hair:0");
    EXPECT_EQ(ChildNames("HairPoint"), std::vector<std::string>{"Hair_0 (Clone)"});
    ASSERT_TRUE(PresetEdits(1));
    EXPECT_EQ(PresetEdits(1)->clothingDict.GetValueByKey(CustomType::Hair), 0);
    EXPECT_EQ(StyleHairProgress(), 1);

    // Again, with the request met: the style changes and the quest counts, no more gold.
    machine.SwicthHair(1);  // hair 1
    machine.EquipHair();
    Step();
    EXPECT_EQ(Clothing(KidRig()), "Hair:1");
    EXPECT_EQ(UserDataService::GetGold(), gold + 1);
    EXPECT_EQ(StyleHairProgress(), 2);
}

TEST_F(HairSprayMachineTest, AnEmptySeatOrANonCharacterDoesNothing) {
    HairSprayMachine& machine = Build("[0, 1]");
    log_->Clear();
    machine.PlayParticle();
    machine.EquipHair();
    EXPECT_FALSE(Spraying());
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "Equip Hair: "));
    EXPECT_EQ(StyleHairProgress(), 0);

    // A seated object that is no character: a warning and nothing else.
    Seat("WorldShirt");
    machine.EquipHair();
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning,
               "HairSprayMachine: 'WorldShirt' on the seat of 'HairMachine' is no character"));
    EXPECT_EQ(StyleHairProgress(), 0);
    EXPECT_EQ(Clothing(KidRig()), "");
}

TEST_F(HairSprayMachineTest, WithNothingAvailableTheStyleStaysAndSprayingOnlyWarns) {
    for (const char* ids : {"[2, 3, 9]", "[]"}) {
        SCOPED_TRACE(ids);
        HairSprayMachine& machine = Build(ids);
        EXPECT_FALSE(machine.currentHair());
        EXPECT_EQ(Shown(), -1);
        EXPECT_EQ(machine.currentIndex(), 0);
        EXPECT_TRUE(LoggedStart("HairSprayMachine: no available hair style among the"));
        machine.SwicthHair(-1);
        EXPECT_EQ(machine.currentIndex(), 0);

        Seat("Kid");
        const int gold = UserDataService::GetGold();
        machine.EquipHair();
        Step();
        EXPECT_TRUE(
            Logged(engine::LogLevel::Warning,
                   "HairSprayMachine: 'HairMachine' has no available hair style to put on"));
        EXPECT_EQ(Clothing(KidRig()), "");
        EXPECT_EQ(UserDataService::GetGold(), gold);
        EXPECT_EQ(StyleHairProgress(), 0);
        Reset();
    }
}

}  // namespace
}  // namespace characters_testing
