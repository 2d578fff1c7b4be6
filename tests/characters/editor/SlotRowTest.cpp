// The editor's slot row: what an empty, locked or filled slot shows, picking a slot by tap or by
// the camera, opening a slot for editing, the commands on the preview model and the tutorial
// hook.

#include <gtest/gtest.h>

#include "EditorTest.h"
#include "foundation/game/UserData.h"
#include "services/ads/ScriptedAds.h"

namespace editor_testing {
namespace {

using characters_testing::Recorder;

/// The stored own character of index as "look | colour size hair | hands", or "none".
std::string Stored(int index) {
    Tessik::Shared<CharacterInfor> c = UserDataService::GetChar(index);
    // A slot that was never saved gives "none", while an emptied one still has a record and gives
    // " | 0 0 -1 | -1 -1". The tests rely on telling the two apart.
    if (!c)
        return "none";
    // For example "Hair:4 | 3 0 2 | -1 -1" is hair 4, body colour 3, size 0, hair colour 2 and -1
    // for both hands. An empty look leaves the text starting with " | ".
    return EditorTest::Look(c->clothingDict) + " | " + std::to_string(c->bodyColorID) + " " +
           std::to_string(static_cast<int>(c->bodySize)) + " " + std::to_string(c->hairColorID) +
           " | " + std::to_string(c->leftHandObj) + " " + std::to_string(c->rightHandObj);
}

class SlotRowTest : public EditorTest {
  protected:
    /// Opens the editor on slot index (making it current first).
    void Edit(int index) {
        // A tap on a slot that is not current only selects it, and a tap on the current one opens
        // it. Without this check a slot that is already current would get two taps, the second of
        // them after editing has opened.
        if (Editor().currentModel() != &Slot(index))
            Tap(index);
        Tap(index);
    }
    // Reads what the preview model wears, not the record. Compare with Stored() to see whether a
    // change was saved.
    std::string ModelLook(int index) { return Look(Model(index).GetClothingData()); }
};

struct UnlockCase {
    const char* name;
    int slot;  // 1 Free, 2 Gold, 3 Ads
    bool slotUnlockedInRecord;
    bool testMode;
    const char* stored;  // "" none, "shirt", "colour"
    bool create, gold, ads, ghost, model, unlocked;
};

// A slot counts as unlocked when it is free, listed in the record, opened in test mode or holds a
// stored character. The last holds even for gold and advertisement slots, so the rows "stored
// look" and "only a body colour" expect no badge.
TEST_F(SlotRowTest, CheckUnlockTypeShowsTheSlotsLook) {
    const UnlockCase cases[] = {
        {"free empty", 1, false, false, "", true, false, false, true, false, true},
        {"gold locked", 2, false, false, "", false, true, false, true, false, false},
        {"ads locked", 3, false, false, "", false, false, true, true, false, false},
        {"ads unlocked in the record", 3, true, false, "", true, false, false, true, false, true},
        {"test mode", 2, false, true, "", true, false, false, true, false, true},
        {"stored look", 2, false, false, "shirt", false, false, false, false, true, true},
        {"only a body colour", 3, false, false, "colour", false, false, false, false, true, true},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share slots 2 and 3, so what an earlier row stored or unlocked must be gone before
        // the next one is set up.
        Reset();
        if (c.slotUnlockedInRecord)
            UserDataService::UnlockCharacterSlot(c.slot);
        if (std::string(c.stored) == "shirt")
            StoreLook(c.slot, {{CustomType::Shirt, 1}});
        if (std::string(c.stored) == "colour")
            StoreLook(c.slot, {}, 5);
        // Takes the characters as full JSON but only the number of unlocked slots. It is a lambda
        // because the same text is needed before and after the editor opens.
        const auto records = [] {
            return engine::ToJson(UserData::Instance().characterData) + " " +
                   std::to_string(UserData::Instance().characterSlotUnlocked.size());
        };
        // Must come after the row's own writes and before Open(), or the comparison would blame
        // the editor for the setup or miss what opening does.
        const std::string before = records();
        Open(c.testMode);
        const std::string n = std::to_string(c.slot);
        EXPECT_EQ(Shown("Create" + n), c.create);
        EXPECT_EQ(Shown("GoldBadge" + n), c.gold);
        EXPECT_EQ(Shown("AdsBadge" + n), c.ads);
        EXPECT_EQ(Shown("Ghost" + n), c.ghost);
        EXPECT_EQ(Shown("Model" + n), c.model);
        EXPECT_EQ(Slot(c.slot).unlocked(), c.unlocked);
        EXPECT_EQ(records(), before);  // showing a slot writes nothing
        // Only this row has clothing to compare. The colour row shows a model too, but wears
        // nothing.
        if (std::string(c.stored) == "shirt")
            EXPECT_EQ(ModelLook(c.slot), "Shirt:1");
    }
}

// What counts is how far the camera moved, in either direction: from 1.0, a move of 0.2 leaves the
// tap working, while 0.25 to the right or 0.5 to the left swallows it.
TEST_F(SlotRowTest, TheTapAfterACameraDragIsSwallowed) {
    struct Case {
        float to;
        bool swallowed;
    } cases[] = {{1.2f, false}, {1.25f, true}, {0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Reset();
        Open();
        // Gives the starting position, so that the second call is the one that makes the move
        // under test. All positions used here are nearest to slot 0, so the camera itself does not
        // change the current slot.
        Editor().TargetCharacter(1.0f);
        Editor().TargetCharacter(c.to);
        Tap(1);
        EXPECT_EQ(Editor().currentModel(), c.swallowed ? &Slot(0) : &Slot(1));
        if (c.swallowed) {
            // Only one tap is lost. If the swallowing stayed on, slot 0 would still be current
            // after this one.
            Tap(1);  // the next tap works
            EXPECT_EQ(Editor().currentModel(), &Slot(1));
        }
        // In each row just one tap got through, and that selects a slot without opening it.
        EXPECT_FALSE(PanelShown(UIType::CharacterCustomPanel));
    }
}

// The rows sit on the edges: 7.5 still picks slot 1 but 8 picks slot 2, and 114 still reaches slot
// 3 while 115 is too far from it and gives slot 0.
TEST_F(SlotRowTest, TheCameraPicksTheNearestSlotWithin100) {
    struct Case {
        float x;
        int current;
    } cases[] = {{7, 1}, {7.5f, 1}, {8, 2}, {-3, 0}, {114, 3}, {115, 0}, {-200, 0}};
    // Only slot 1 has a character, so the delete button is expected for the rows that pick slot 1.
    // It is stored once, before the loop, and has to last through all rows.
    StoreLook(1, {{CustomType::Shirt, 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Open();
        Editor().TargetCharacter(c.x);
        EXPECT_EQ(Editor().currentModel(), &Slot(c.current));
        // Checks all four slots, so an effect left playing on the slot that was current before
        // fails as well.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Slot(i).selectEffect()->IsPlaying(), i == c.current) << i;
        Step(20);  // the delete button's animation
        EXPECT_EQ(PanelShown(UIType::DeleteCharacterBtn), c.current == 1);
        // Clears the scene by hand instead of calling Reset(), which would also drop the look
        // stored for slot 1.
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            engine::Destroy(root);
        Step();
    }
}

// The gold slot and the advertisement slot behave alike here: the first tap selects, the second
// makes exactly one request with the same placement. The request alone must not unlock the slot,
// open the panel or write a record.
TEST_F(SlotRowTest, ASecondTapOnALockedSlotAsksForTheSlotAdvertisement) {
    for (int slot : {2, 3}) {
        SCOPED_TRACE(slot);
        Reset();
        Open();
        Tap(slot);
        Tap(slot);
        EXPECT_EQ(Ads().RewardedRequests(), std::vector<std::string>{"Unlock_Character_Slot"});
        EXPECT_FALSE(Slot(slot).unlocked());
        EXPECT_FALSE(PanelShown(UIType::CharacterCustomPanel));
        EXPECT_TRUE(UserData::Instance().characterSlotUnlocked.empty());
    }
}

TEST_F(SlotRowTest, TheRewardUnlocksTheSlotThatWasTapped) {
    ads_testing::AdsRig rig = ads_testing::AdsRig::Make(false);
    Open();
    StepSeconds(0.5);  // consent, the back-end's start and the controller's start
    // The advertisement has to be ready before the second tap on slot 3 asks for it.
    rig.backend->rewardedReady.insert(ads_testing::kRewardedUnit);
    Tap(3);
    Tap(3);
    // The reward arrives when slot 0 is current, so the editor must have kept the slot that asked.
    // Unlocking the current slot at that moment would leave slot 3 locked.
    Tap(0);  // another slot becomes current while the advertisement plays
    rig.backend->FinishRewarded(true);
    Step();
    EXPECT_EQ(UserData::Instance().characterSlotUnlocked, std::vector<int>{3});
    EXPECT_TRUE(Slot(3).unlocked());
    EXPECT_TRUE(Shown("Create3"));
    EXPECT_FALSE(Shown("AdsBadge3"));
}

TEST_F(SlotRowTest, ASecondTapOnAnUnlockedSlotOpensEditing) {
    StoreLook(0, {{CustomType::Shirt, 1}}, 2, BodySize::Small, 1);
    Open();
    // Created after Open(), so it holds only the events raised by the tap and the frames after it.
    Recorder<PreviewModelEvent> events;
    // Slot 0 is current once the editor is open, so a single tap is already the second one.
    Tap(0);
    Step(20);
    EXPECT_TRUE(PanelShown(UIType::CharacterCustomPanel));
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(Shown("Slot" + std::to_string(i))) << i;
    EXPECT_TRUE(Shown("RenderCamera"));
    EXPECT_FLOAT_EQ(Require("RenderCamera")->GetTransform().Position().x, 0);
    EXPECT_FLOAT_EQ(Require("RenderCamera")->GetTransform().Position().z, -4);
    ASSERT_FALSE(events.got.empty());
    // The last event brings the panel in line with the stored character. Its id is the body
    // colour, so the 2, Small and 1 given to StoreLook come back as id 2, size 1 and hair colour
    // 1.
    const PreviewModelEvent& update = events.got.back();
    EXPECT_EQ(update.EventType, PreviewModelEventType::SelectModelUpdateUI);
    EXPECT_EQ(Look(update.clothingID), "Shirt:1");
    EXPECT_EQ(update.id, 2);
    EXPECT_EQ(update.bodySize, 1);
    EXPECT_EQ(update.hairColorID, 1);
}

TEST_F(SlotRowTest, AnEmptySlotOpensWithTheDefaultHairAndStoresNothing) {
    Open();
    Recorder<PreviewModelEvent> events;
    Edit(1);
    EXPECT_TRUE(Shown("Model1"));
    EXPECT_FALSE(Shown("Ghost1"));
    EXPECT_FALSE(Shown("Create1"));
    // Hair 4 is put on the preview model and sent to the panel, but the slot keeps no record until
    // a save.
    EXPECT_EQ(ModelLook(1), "Hair:4");
    ASSERT_FALSE(events.got.empty());
    EXPECT_EQ(Look(events.got.back().clothingID), "Hair:4");
    EXPECT_EQ(Stored(1), "none");
}

// Each row opens the empty slot 0, so it starts from the default look "Hair:4", and runs one
// command or a short chain. Only the save and delete rows may leave something other than "none" as
// the record.
TEST_F(SlotRowTest, CommandsChangeTheModelAndOnlySaveOrDeleteTheRecord) {
    struct Case {
        const char* name;
        void (*command)();
        const char* look;    // the model's clothing afterwards
        int size;            // the model's body size afterwards
        const char* stored;  // the record of slot 0 afterwards
        bool editing;        // the panel is still shown
    } cases[] = {
        {"equip", [] { CustomCharacterEvent::PreviewModelEquipItem(CustomType::Shirt, 1); },
         "Hair:4 Shirt:1", 0, "none", true},
        {"unequip", [] { CustomCharacterEvent::PreviewModelUnequipItem(CustomType::Hair, 4); }, "",
         0, "none", true},
        {"size", [] { CustomCharacterEvent::PreviewModelEquipItem(CustomType::BodySize, 1); },
         "Hair:4", 1, "none", true},
        {"reset",
         [] {
             // The shirt goes on first so that the reset has something to undo.
             CustomCharacterEvent::PreviewModelEquipItem(CustomType::Shirt, 1);
             CustomCharacterEvent::ResetModel();
         },
         "Hair:4", 0, "none", true},
        {"save",
         [] {
             CustomCharacterEvent::SetBodyColor(3);
             CustomCharacterEvent::SetItemColor(2);
             CustomCharacterEvent::SaveModelData();
         },
         "Hair:4", 0, "Hair:4 | 3 0 2 | -1 -1", false},
        {"back",
         [] {
             // Leaving without a save drops the colour and the default hair, and the slot is as
             // empty as before.
             CustomCharacterEvent::SetBodyColor(3);
             CustomCharacterEvent::BackCustom();
         },
         "", 0, "none", false},
        {"save without clothing",
         [] {
             // With the hair off and body colour 0 nothing is left of the character, so the save
             // writes an emptied record rather than none.
             CustomCharacterEvent::PreviewModelUnequipItem(CustomType::Hair, 4);
             CustomCharacterEvent::SaveModelData();
         },
         "", 0, " | 0 0 -1 | -1 -1", false},
        {"delete",
         [] {
             // Deleting puts the hair colour back from 2 to -1 and writes the emptied record, but
             // unlike a save it keeps the editing panel open.
             CustomCharacterEvent::SetItemColor(2);
             CustomCharacterEvent::DeleteCharacter();
         },
         "", 0, " | 0 0 -1 | -1 -1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Open();
        Edit(0);
        c.command();
        Step(20);
        EXPECT_EQ(ModelLook(0), c.look);
        EXPECT_EQ(static_cast<int>(Model(0).size()), c.size);
        EXPECT_EQ(Stored(0), c.stored);
        EXPECT_EQ(PanelShown(UIType::CharacterCustomPanel), c.editing);
        // The row and the render camera take turns: the other slots are hidden exactly while
        // editing goes on.
        EXPECT_EQ(Shown("Slot1"), !c.editing);
        EXPECT_EQ(Shown("RenderCamera"), c.editing);
    }
}

TEST_F(SlotRowTest, ColourCommandsReachTheModel) {
    Open();
    Edit(0);
    CustomCharacterEvent::SetBodyColor(3);
    // The item colour ends up as the model's hair colour.
    CustomCharacterEvent::SetItemColor(2);
    EXPECT_EQ(Model(0).bodyColorID(), 3);
    EXPECT_EQ(Model(0).hairColorID(), 2);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "set color - 3"));
}

TEST_F(SlotRowTest, SavingAnEmptiedCharacterEmptiesTheSlotAndItsRecord) {
    StoreLook(0, {{CustomType::Shirt, 1}}, 0, BodySize::Big, 2);
    // GetChar hands out the stored record itself, so this assignment changes the slot's data
    // without a save.
    UserDataService::GetChar(0)->leftHandObj = 10;
    Open();
    Edit(0);
    CustomCharacterEvent::PreviewModelUnequipItem(CustomType::Shirt, 1);
    CustomCharacterEvent::SaveModelData();
    Step(20);
    // Size, hair colour and the item in the left hand are cleared with the clothing. The hand's 10
    // must not outlive the character.
    EXPECT_EQ(Stored(0), " | 0 0 -1 | -1 -1");
    EXPECT_TRUE(Shown("Ghost0"));
    EXPECT_FALSE(Shown("Model0"));
    EXPECT_FALSE(PanelShown(UIType::DeleteCharacterBtn));
    Slot(0).LoadData();  // the record and the screen agree
    EXPECT_TRUE(Shown("Ghost0"));

    // A body colour alone is a character: it is stored, hands kept.
    StoreLook(1, {{CustomType::Shirt, 1}});
    UserDataService::GetChar(1)->leftHandObj = 10;
    Edit(1);
    CustomCharacterEvent::PreviewModelUnequipItem(CustomType::Shirt, 1);
    // This colour is the whole difference from slot 0 above: with 4 instead of 0 the record still
    // counts as a character, so the 10 in its left hand stays.
    CustomCharacterEvent::SetBodyColor(4);
    CustomCharacterEvent::SaveModelData();
    Step(20);
    EXPECT_EQ(Stored(1), " | 4 0 -1 | 10 -1");
    EXPECT_TRUE(Shown("Model1"));
    EXPECT_TRUE(PanelShown(UIType::DeleteCharacterBtn));
}

TEST_F(SlotRowTest, RandomLooksComeAtMostEvery04Seconds) {
    Open();
    Edit(0);
    Recorder<PreviewModelEvent> events;
    // A random look that is carried out first undresses the model, so the number of UnselectAll
    // events tells how many calls got through.
    const auto undressings = [&] {
        int n = 0;
        for (const PreviewModelEvent& e : events.got)
            n += e.EventType == PreviewModelEventType::UnselectAll ? 1 : 0;
        return n;
    };
    CustomCharacterEvent::RandomModel();
    // 0.3 s is under the limit, so the next call is ignored and the count stays at 1.
    StepSeconds(0.3);
    CustomCharacterEvent::RandomModel();
    EXPECT_EQ(undressings(), 1);
    for (int i = 0; i < 12; ++i) {
        StepSeconds(0.45);
        CustomCharacterEvent::RandomModel();
        // The call before the loop counts too: 2 after the first round (i = 0) and 13 after the
        // last (i = 11).
        EXPECT_EQ(undressings(), i + 2);
        const std::string look = ModelLook(0);
        EXPECT_TRUE(look.starts_with("Hair:")) << look;
        EXPECT_NE(look.find("Shirt:"), std::string::npos) << look;
        EXPECT_EQ(look.find("Hat:"), std::string::npos) << look;  // only a locked hat
        EXPECT_GE(Model(0).bodyColorID(), 0);
        EXPECT_LE(Model(0).bodyColorID(), 11);
        const int size = static_cast<int>(Model(0).size());
        EXPECT_TRUE(size == 0 || size == 1) << size;
    }
    // Thirteen random looks changed only the preview.
    EXPECT_EQ(Stored(0), "none");
}

TEST_F(SlotRowTest, TheTutorialHookRunsOnlyAtStepOne) {
    for (int step : {0, 1, 2}) {
        SCOPED_TRACE(step);
        Reset();
        // Goes after Reset(), which would undo it, and before Open(), so that the editor starts
        // with this step.
        UserDataService::SetTutorialStep(SceneTutorial::CreateCharacter, step);
        Open();
        Edit(0);
        const bool hook = step == 1;
        EXPECT_EQ(FindObject("CreateStep1 (Clone)") != nullptr, hook);
        // At step 1 the hook both creates its object and logs checkpoint 3. At steps 0 and 2
        // neither may happen.
        const auto& logged = UserData::Instance().checkPoint;
        EXPECT_EQ(std::find(logged.begin(), logged.end(), 3) != logged.end(), hook);
    }
}

}  // namespace
}  // namespace editor_testing
