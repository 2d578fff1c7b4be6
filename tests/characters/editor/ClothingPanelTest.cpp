// The editor's clothing panel: building the tabs, the taps on clothing, colour and command
// buttons, and the outlines that follow the preview model.

#include <gtest/gtest.h>

#include <algorithm>

#include "EditorTest.h"
#include "characters/editor/CustomCharacterManager.h"
#include "foundation/game/UserData.h"
#include "services/ads/ScriptedAds.h"

namespace editor_testing {
namespace {

using characters_testing::Recorder;

/// "Equip Shirt:1", "Unequip Shirt:1" or the kind's number for the other commands.
std::string Describe(const CustomCharacterEvent& e) {
    switch (e.EventType) {
        case CustomCharacterEventType::PreviewModelEquipItem:
            return "Equip " + CustomTypeName(e.itemType) + ":" + std::to_string(e.clothingID);
        case CustomCharacterEventType::PreviewModelUnequipItem:
            return "Unequip " + CustomTypeName(e.itemType) + ":" + std::to_string(e.clothingID);
        case CustomCharacterEventType::SaveModelData:
            return "Save";
        case CustomCharacterEventType::ResetModel:
            return "Reset";
        case CustomCharacterEventType::RandomModel:
            return "Random";
        case CustomCharacterEventType::DeleteCharacter:
            return "Delete";
        // The body colour's id is read from clothingID, while the hair colour below is read from
        // colorID. Reading the wrong field would make the expected "BodyColor 3" or "HairColor 1"
        // depend on a value the tap did not set.
        case CustomCharacterEventType::SetBodyColor:
            return "BodyColor " + std::to_string(e.clothingID);
        case CustomCharacterEventType::SetItemColor:
            return "HairColor " + std::to_string(e.colorID);
        default:
            return "other";
    }
}

// Keeps the order in which the commands were raised, so one comparison with a list checks their
// number, order and content together.
std::vector<std::string> Describe(const std::vector<CustomCharacterEvent>& events) {
    std::vector<std::string> out;
    for (const auto& e : events)
        out.push_back(Describe(e));
    return out;
}

class ClothingPanelTest : public EditorTest {
  protected:
    // The catalogue is an address in the asset store. A test with its own catalogue has to add it
    // there before this call, because the first frames are run in here.
    void OpenPanel(bool testMode = false, const std::string& catalogue = "Test/EditorClothing") {
        Open(testMode, PanelNode(catalogue));
    }
    /// Opens slot 0 for editing (an empty slot wears the default hair).
    void EditFirst() {
        Tap(0);
        Step(20);
    }
    static CustomCharacterManager& Panel() {
        return *Require("Panel")->GetComponent<CustomCharacterManager>();
    }
    // The names are made of "Clothing", the type and the id, such as "ClothingShirt1". They exist
    // after the panel has built its tabs.
    static SelectClothingButton& Clothing(const std::string& name) {
        return *Require(name)->GetComponent<SelectClothingButton>();
    }
    // ASSERT_TRUE returns from this helper and not from the test that called it, so after a missed
    // tap the test carries on and its later checks fail as well.
    static void TapWidget(const std::string& name) {
        ASSERT_TRUE(engine::UiTestDriver::Tap(name)) << name;
    }
    // Looks among the button's own children, because the buttons copied from the template share
    // the badge names and a search of the whole scene could meet another button's badge. A badge
    // that is not there counts as hidden.
    static bool Badge(const std::string& button, const char* badge) {
        for (const auto& child : Require(button)->Children())
            if (child->Name() == badge)
                return child->ActiveSelf();
        return false;
    }
    static std::vector<std::string> ChildNames(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& child : Require(name)->Children())
            out.push_back(child->Name());
        return out;
    }
};

// Uses its own catalogue to check the order within a tab, an id that is skipped, an id listed
// twice, and a type named by two tabs.
TEST_F(ClothingPanelTest, TabsListPriorityEntriesFirstAndBuildEachTypeOnce) {
    auto catalogue = std::make_unique<ClothingSO>();
    const auto entry = [](bool priority) {
        ClothingInfor info(nullptr, Tessik::AssetReference("Test/Shirt1"));
        info.priority = priority;
        return info;
    };
    ClothingSO::SlotEntries shirts, hats, sizes;
    // The list is assigned directly so that id 1 can stand in it twice, next to an entry with id
    // -1.
    shirts.dicts = {{1, entry(false)},
                    {2, entry(true)},
                    {-1, entry(true)},
                    {3, entry(true)},
                    {1, entry(false)}};
    hats.Add(1, entry(false));
    sizes.Add(0, entry(false));
    sizes.Add(1, entry(false));
    catalogue->clothingDict.Add(CustomType::Shirt, shirts);
    catalogue->clothingDict.Add(CustomType::Hat, hats);
    catalogue->clothingDict.Add(CustomType::BodySize, sizes);
    engine::AssetStore::Current().Add<ClothingSO>("Test/PanelBuild", std::move(catalogue));
    OpenPanel(false, "Test/PanelBuild");

    // Priority entries go to the front one after another, so 2 and then 3 give 3, 2. The entries
    // without priority follow in list order, here both with id 1. Id -1 gets no button although it
    // has priority, and the hats come after the shirts as in the tab's type list.
    EXPECT_EQ(ChildNames("TopTab"),
              (std::vector<std::string>{"ClothingShirt3", "ClothingShirt2", "ClothingShirt1",
                                        "ClothingShirt1", "ClothingHat1"}));
    // This tab also names Shirt, but the shirts were already built in TopTab and are not built
    // again. Its Emotion type has no entries in this catalogue.
    EXPECT_EQ(ChildNames("SizeTab"),
              (std::vector<std::string>{"ClothingBodySize0", "ClothingBodySize1"}));
    EXPECT_TRUE(ChildNames("HairTab").empty());
    // The later of two entries with one id is the button of that id.
    EXPECT_EQ(&Panel().Button(CustomType::Shirt, 1)->GetSceneObject(),
              Require("TopTab")->Children()[3].get());
    // A shirt can be taken off and a body size cannot, which is why the "worn size stays" row
    // below ends with an Equip after two taps.
    EXPECT_TRUE(Clothing("ClothingShirt2").canUnequip());
    EXPECT_FALSE(Clothing("ClothingBodySize0").canUnequip());
}

// One row of the tap table: the state before, the taps, and the state expected afterwards. A badge
// that is still shown means the entry is still locked.
struct TapCase {
    const char* name;
    bool testMode;
    int gold;
    const char* button;
    int taps;
    const char* event;  // the last command raised, "" none
    int goldAfter;      // -1: as before
    const char* key;    // the unlock key stored, "" none
    bool outline, goldBadge, adsBadge, goldPanel;
    bool adAsked;
};

// The price of a gold entry shows in the rows: 15 becomes 5 and 12 becomes 2, while 9 is too
// little, stays 9 and opens the gold panel. The advertisement row starts with 50 gold to show that
// gold does not open such an entry.
TEST_F(ClothingPanelTest, ATapWearsTakesOffOrOpensTheEntry) {
    const TapCase cases[] = {
        {"free entry", false, 0, "ClothingShirt1", 1, "Equip Shirt:1", -1, "", true, false, false,
         false, false},
        {"second tap takes off", false, 0, "ClothingShirt1", 2, "Unequip Shirt:1", -1, "", false,
         false, false, false, false},
        {"worn size stays", false, 0, "ClothingBodySize1", 2, "Equip BodySize:1", -1, "", true,
         false, false, false, false},
        {"gold pays 10", false, 15, "ClothingHat1", 1, "Equip Hat:1", 5, "Hat1", true, false, false,
         false, false},
        {"gold short", false, 9, "ClothingHat1", 1, "", 9, "", false, true, false, true, false},
        {"gold emotion pays 10", false, 12, "ClothingEmotion1", 1, "Equip Emotion:1", 2, "Emotion1",
         true, false, false, false, false},
        {"advertisement without video", false, 50, "ClothingShirt2", 1, "", 50, "", false, false,
         true, false, true},
        {"test mode", true, 0, "ClothingHat1", 1, "Equip Hat:1", -1, "", true, false, false, false,
         false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row afresh. The unlock keys are compared as a whole list, so "Hat1" left
        // over from a gold row would fail the rows after it.
        Reset();
        OpenPanel(c.testMode);
        EditFirst();
        // In test mode the gold stays as the game has it and the row's gold column is not used.
        // That is why goldBefore is read after this line.
        if (!c.testMode)
            UserData::Instance().gold = c.gold;
        const int goldBefore = UserData::Instance().gold;
        // Made after the slot is opened, so that commands raised by the opening are not counted as
        // the tap's.
        Recorder<CustomCharacterEvent> events;
        for (int i = 0; i < c.taps; ++i)
            TapWidget(c.button);
        Step(20);
        // Only the last command is compared, so a row with two taps shows the result of the
        // second. The check for empty comes first because back() must not be called on an empty
        // vector.
        EXPECT_EQ(events.got.empty() ? "" : Describe(events.got.back()), c.event);
        EXPECT_EQ(UserData::Instance().gold, c.goldAfter < 0 ? goldBefore : c.goldAfter);
        // A key is the type name followed by the id, as in "Hat1". Free entries and test mode
        // store none.
        const auto& keys = UserData::Instance().unlockedClothing;
        EXPECT_EQ(keys, std::string(c.key).empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{c.key});
        EXPECT_EQ(Clothing(c.button).outlined(), c.outline);
        EXPECT_EQ(Badge(c.button, "GoldBadge"), c.goldBadge);
        EXPECT_EQ(Badge(c.button, "AdsBadge"), c.adsBadge);
        EXPECT_EQ(PanelShown(UIType::WatchAdClaimGold), c.goldPanel);
        EXPECT_EQ(Ads().RewardedRequests(), c.adAsked
                                                ? std::vector<std::string>{"Unlock_Custom_Item"}
                                                : std::vector<std::string>{});
        // Other checkpoints may be in the list too, so 4 is searched for instead of comparing the
        // whole list.
        const auto& logged = UserData::Instance().checkPoint;
        EXPECT_NE(std::find(logged.begin(), logged.end(), 4), logged.end());
    }
}

TEST_F(ClothingPanelTest, TheRewardedAdvertisementOpensAndWearsTheEntry) {
    ads_testing::AdsRig rig = ads_testing::AdsRig::Make(false);
    OpenPanel();
    StepSeconds(0.5);
    // With the unit ready the request can show a video, unlike the "advertisement without video"
    // row above, where the entry stays locked.
    rig.backend->rewardedReady.insert(ads_testing::kRewardedUnit);
    EditFirst();
    Recorder<CustomCharacterEvent> events;
    TapWidget("ClothingShirt2");
    EXPECT_TRUE(events.got.empty());  // not before the reward
    rig.backend->FinishRewarded(true);
    Step();
    // The reward alone raises the Equip, without a second tap, and it does so once.
    EXPECT_EQ(Describe(events.got), std::vector<std::string>{"Equip Shirt:2"});
    EXPECT_EQ(UserData::Instance().unlockedClothing, std::vector<std::string>{"Shirt2"});
    EXPECT_TRUE(Clothing("ClothingShirt2").outlined());
    EXPECT_TRUE(Clothing("ClothingShirt2").unlock());
    EXPECT_FALSE(Badge("ClothingShirt2", "AdsBadge"));
    // The command also reached the model: the shirt joins the default hair 4 that the empty slot
    // was given.
    EXPECT_EQ(Look(Model(0).GetClothingData()), "Hair:4 Shirt:2");
}

TEST_F(ClothingPanelTest, ColourAndCommandButtonsRaiseTheirCommands) {
    OpenPanel();
    EditFirst();
    Recorder<CustomCharacterEvent> events;
    for (const char* button : {"BodyColor3", "HairColor1", "ResetBtn", "RandomBtn", "DeleteBtn"})
        TapWidget(button);
    EXPECT_EQ(Describe(events.got), (std::vector<std::string>{"BodyColor 3", "HairColor 1", "Reset",
                                                              "Random", "Delete"}));
    // Both buttons save and end the editing, so the slot is opened again on each pass. The list is
    // cleared after that to leave just the button's own command.
    for (const char* button : {"BackBtn", "SaveBtn"}) {
        SCOPED_TRACE(button);
        EditFirst();
        events.got.clear();
        TapWidget(button);
        EXPECT_EQ(Describe(events.got), std::vector<std::string>{"Save"});
        EXPECT_FALSE(Panel().edit());
    }
}

TEST_F(ClothingPanelTest, OutlinesFollowTheModelWhileEditing) {
    for (const char* leave : {"BackBtn", "SaveBtn"}) {
        SCOPED_TRACE(leave);
        Reset();
        // Body colour 2, size Small (button BodySize1) and hair colour 1 differ from the values
        // sent by the events below, so the two sets of outlines can be told apart.
        StoreLook(0, {{CustomType::Shirt, 1}}, 2, BodySize::Small, 1);
        OpenPanel();
        // Before editing only colours and sizes follow the models.
        PreviewModelEvent::SelectClothing(CustomType::Hat, 1);
        PreviewModelEvent::SetBodyColor(3);
        PreviewModelEvent::SetBodySize(0);
        EXPECT_FALSE(Clothing("ClothingHat1").outlined());
        EXPECT_FALSE(Clothing("ClothingShirt1").outlined());
        EXPECT_TRUE(Shown("BodyColor3Outline"));
        EXPECT_TRUE(Clothing("ClothingBodySize0").outlined());

        // Opening the slot replaces the outlines left by the events with the stored look: colour 3
        // gives way to 2 and size 0 to 1.
        EditFirst();
        EXPECT_TRUE(Panel().edit());
        EXPECT_TRUE(Clothing("ClothingShirt1").outlined());
        EXPECT_FALSE(Clothing("ClothingHat1").outlined());
        EXPECT_TRUE(Shown("BodyColor2Outline"));
        EXPECT_FALSE(Shown("BodyColor3Outline"));
        EXPECT_TRUE(Clothing("ClothingBodySize1").outlined());
        EXPECT_TRUE(Shown("HairColor1Outline"));

        TapWidget("ClothingHair1");  // a hair change forgets the hair colour's outline
        EXPECT_TRUE(Clothing("ClothingHair1").outlined());
        EXPECT_FALSE(Shown("HairColor1Outline"));
        TapWidget("BodyColor0");
        EXPECT_FALSE(Shown("BodyColor2Outline"));
        EXPECT_TRUE(Shown("BodyColor0Outline"));
        TapWidget("ClothingBodySize0");
        EXPECT_FALSE(Clothing("ClothingBodySize1").outlined());
        EXPECT_TRUE(Clothing("ClothingBodySize0").outlined());

        TapWidget(leave);
        Step(20);
        for (const char* button : {"ClothingShirt1", "ClothingHair1", "ClothingBodySize0"})
            EXPECT_FALSE(Clothing(button).outlined()) << button;
        EXPECT_FALSE(Shown("BodyColor0Outline"));
        EXPECT_TRUE(Panel().selectedButton().empty());
        EXPECT_FALSE(PanelShown(UIType::CharacterCustomPanel));
        // The stored shirt is kept and the tapped hair comes after it. Colour 2 has become 0, and
        // size button 0 has turned Small into Big.
        const auto stored = UserDataService::GetChar(0);
        EXPECT_EQ(Look(stored->clothingDict), "Shirt:1 Hair:1");
        EXPECT_EQ(stored->bodyColorID, 0);
        EXPECT_EQ(stored->bodySize, BodySize::Big);

        // With the editing over, the panel is back to its first behaviour: the hat is ignored and
        // the body colour is followed.
        PreviewModelEvent::SelectClothing(CustomType::Hat, 1);
        EXPECT_FALSE(Clothing("ClothingHat1").outlined());
        PreviewModelEvent::SetBodyColor(1);
        EXPECT_TRUE(Shown("BodyColor1Outline"));
    }
}

TEST_F(ClothingPanelTest, BadSavedColoursWarnAndTheRestIsOutlined) {
    // Colour 9 is among the twelve colours of the form, but the panel has buttons for 0 to 3 only.
    // The default size Big is still outlined as BodySize0.
    StoreLook(0, {{CustomType::Shirt, 1}}, 9);
    OpenPanel();
    EditFirst();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "CustomCharacterManager: _buttonColors has no id 9; no outline"));
    EXPECT_TRUE(Clothing("ClothingShirt1").outlined());
    EXPECT_TRUE(Clothing("ClothingBodySize0").outlined());

    Tessik::SerializableDictionary<CustomType, int> look;
    // Hat 9 has no button and stands before Hat 1, so the check at the end shows that an unknown
    // id does not stop the entries after it.
    look.dicts = {{CustomType::Hat, 9}, {CustomType::Hat, 1}};
    PreviewModelEvent::SelectModelUpdateUI(look, -1, 5, 7);
    for (const char* text :
         {"CustomCharacterManager: _buttonColors has no id -1; no outline",
          "CustomCharacterManager: _buttonList[BodySize] has no id 5; no outline",
          "CustomCharacterManager: _buttonItemColors has no id 7; no outline"})
        EXPECT_TRUE(Logged(engine::LogLevel::Warning, text)) << text;
    EXPECT_TRUE(Clothing("ClothingHat1").outlined());
}

}  // namespace
}  // namespace editor_testing
