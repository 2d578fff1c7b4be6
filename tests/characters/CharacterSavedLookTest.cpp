// The saved look: which record a character loads (stored preset edits, the given record, the
// tutorial's own character), what it writes back (own characters, presets, preview models and
// the bar), the hand items it recreates once, and saved data that no longer fits the designer
// data.

#include <gtest/gtest.h>

#include "CharacterLookTest.h"

namespace characters_testing {
namespace {

// Checks both directions of a character's look: putting a CharacterInfor onto the rig and writing
// the rig's state back. Record() holds the stored looks in two lists, characterData for own
// characters and characterAvailableChangeData for edits to presets; Own(0) and PresetEdits(0) read
// their first entries. Tests make records with Look, store them or pass them straight to
// LoadClothingFromData, then compare worn clothes, colours, hand ids and warnings. Table tests end
// each pass with Reset, so that nothing stored reaches the next case, and clear the log where they
// compare warnings.
class CharacterSavedLookTest : public CharacterLookTest {
  protected:
    // Hair colour and hand ids keep the values of a new record, and callers that need others set
    // them on the result before using it. Look({}) gives a record without clothes, which the
    // tables call blank.
    static Tessik::Shared<CharacterInfor> Look(std::vector<std::pair<CustomType, int>> clothes,
                                               int bodyColor = 0, BodySize size = BodySize::Big) {
        auto record = Tessik::Shared<CharacterInfor>::Make();
        for (const auto& [slot, id] : clothes)
            record->clothingDict.Add(slot, id);
        record->bodyColorID = bodyColor;
        record->bodySize = size;
        return record;
    }
    /// The warnings from "User Character = " on (the record choice and the clothing entries).
    std::vector<std::string> LoadWarnings() const {
        // The list doubles as the switch: while it is empty only the line about the record choice
        // can enter, and after that later warnings follow. SetupSkinned lines are dropped wherever
        // they stand, so they cannot upset the expected lists.
        std::vector<std::string> out;
        for (const std::string& line : Lines(engine::LogLevel::Warning))
            if ((!out.empty() || line.starts_with("User Character = ")) &&
                !line.starts_with("SetupSkinned"))
                out.push_back(line);
        return out;
    }
};

// In the bar nothing is written, and a preview model writes only when the argument of
// SaveClothingData allows it. Otherwise userCharacter picks between the own and the preset record.
TEST_F(CharacterSavedLookTest, SavingWritesTheOwnOrThePresetRecordAsTheCharacterIs) {
    struct Case {
        const char* label;
        bool inBar, preview, previewSave, own;
        const char* saved;  // "own", "preset" or "nothing"
        int left, right;    // the stored hand ids afterwards
    };
    // Hand id 3 is the mug held in the left hand and -1 the empty right hand. 4 is the value
    // stored beforehand, so seeing it again means that the hand ids were not overwritten.
    const std::vector<Case> cases = {
        {"bar", true, false, false, true, "nothing", 4, 4},
        {"preview, no preview save", false, true, false, true, "nothing", 4, 4},
        {"preview, preview save", false, true, true, true, "own", 4, 4},  // -2 keeps them
        {"own", false, false, false, true, "own", 3, -1},
        {"preset", false, false, false, false, "preset", 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Targeted_Character& kid = BuildKid({ItemNode("Mug", 1500, 3, 1, "Drink", "[]")},
                                           c.preview ? R"(, "_previewModel": true)" : "");
        // Stored records that a save must leave or overwrite.
        for (auto* list : {&Record().characterData.characterInfors,
                           &Record().characterAvailableChangeData.characterInfors}) {
            auto stored = Look({{CustomType::Hat, 9}});
            stored->leftHandObj = stored->rightHandObj = 4;
            list->push_back(stored);
        }
        Hold(KidRig(), "Mug", HandType::Left);
        kid.characterInBar(c.inBar);
        kid.userCharacter = c.own;
        kid.EquipItem(Address("Shirt1"), CustomType::Shirt, -1, false);
        kid.SetBodyColor(1);
        kid.SaveClothingData(c.previewSave);

        const std::string saved = c.saved;
        CharacterInfor* own = Own(0);
        CharacterInfor* preset = PresetEdits(0);
        // Null for "nothing": neither record then counts as written, and both must still hold
        // their old values.
        CharacterInfor* changed = saved == "own" ? own : saved == "preset" ? preset : nullptr;
        for (CharacterInfor* record : {own, preset}) {
            const bool written = record == changed;
            // One entry whether written or not: a save replaces the stored clothing, so the hat
            // gives way to the shirt and is not kept beside it.
            EXPECT_EQ(record->clothingDict.dicts.size(), 1u);
            EXPECT_EQ(
                record->clothingDict.GetValueByKey(written ? CustomType::Shirt : CustomType::Hat),
                written ? 1 : 9);
            EXPECT_EQ(record->bodyColorID, written ? 1 : 0);
            EXPECT_EQ(record->leftHandObj, written ? c.left : 4);
            EXPECT_EQ(record->rightHandObj, written ? c.right : 4);
        }
        Reset();
    }
}

// A record without clothes counts as missing. Blank preset edits fall back to the initial look,
// and a blank own entry 0 sends the tutorial character down the preset route. With that entry
// filled, the tutorial character loads as an own character although userCharacter was set to
// false.
TEST_F(CharacterSavedLookTest,
       TheLookComesFromTheStoredEditsTheGivenRecordOrTheTutorialsOwnCharacter) {
    struct Case {
        const char* label;
        const char* stored;  // preset edits: "" none, "blank", "dress"
        const char* own0;    // own entry 0: "" missing, "blank", "hat"
        bool userCharacter, tutorial;
        std::vector<std::string> warnings;
        const char* worn;
        int characterID;
    };
    // The garment tells where the look came from: Shirt 1 is the initial look, Dress 1 the stored
    // edits and Pant 1 the own entry. In the warnings "ban dau" means initial data and "da luu"
    // saved data.
    const std::vector<Case> cases = {
        {"preset without edits",
         "",
         "",
         false,
         false,
         {"User Character = False", "Su dung du lieu ban dau", "Custom Type Shirt, ID: 1"},
         "Shirt:1",
         0},
        {"preset with blank edits",
         "blank",
         "",
         false,
         false,
         {"User Character = False", "Su dung du lieu ban dau", "Custom Type Shirt, ID: 1"},
         "Shirt:1",
         0},
        {"preset with edits",
         "dress",
         "",
         false,
         false,
         {"User Character = False", "Su dung du lieu da luu.", "Custom Type Dress, ID: 1"},
         "Dress:1",
         0},
        {"own character",
         "dress",
         "hat",
         true,
         false,
         {"User Character = True", "Su dung du lieu ban dau", "Custom Type Pant, ID: 1"},
         "Pant:1",
         0},
        {"tutorial, own entry 0 filled",
         "dress",
         "hat",
         false,
         true,
         {"User Character = True", "Su dung du lieu ban dau", "Custom Type Pant, ID: 1"},
         "Pant:1",
         0},
        {"tutorial, own entry 0 blank",
         "",
         "blank",
         false,
         true,
         {"User Character = False", "Su dung du lieu ban dau", "Custom Type Shirt, ID: 1"},
         "Shirt:1",
         0},
        {"tutorial, no own character",
         "",
         "",
         false,
         true,
         {"User Character = False", "Su dung du lieu ban dau", "Custom Type Shirt, ID: 1"},
         "Shirt:1",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string stored = c.stored, own0 = c.own0;
        if (!stored.empty())
            Record().characterAvailableChangeData.characterInfors.push_back(
                stored == "blank" ? Look({}) : Look({{CustomType::Dress, 1}}));
        if (!own0.empty())
            Record().characterData.characterInfors.push_back(
                own0 == "blank" ? Look({}) : Look({{CustomType::Pant, 1}}, 1));
        std::string fields = R"(, "_loadDefaultClothing": true)";
        if (c.tutorial)
            fields += R"(, "_tutUserCharacter": true)";
        Targeted_Character& kid = BuildKid({}, fields);
        // Has to be set between the build and the first frame, because that frame chooses the
        // record.
        kid.userCharacter = c.userCharacter;
        Step();  // the first frame loads the look
        EXPECT_EQ(LoadWarnings(), c.warnings);
        EXPECT_EQ(Clothing(KidRig()), c.worn);
        EXPECT_EQ(kid.characterID(), c.characterID);
        // The next pass fills the lists before it builds, so they have to be emptied here: the
        // last row needs an own list without entries after earlier rows filled it. The log goes
        // too, since LoadWarnings starts at the first choice line it finds.
        Reset();
        log_->Clear();
    }
}

TEST_F(CharacterSavedLookTest, LoadingAppliesSizeAndColoursAndSkipsUnknownClothing) {
    Targeted_Character& kid = BuildKid();
    // Shirt 99 stands first and has no matching clothing, so the hair and the emotion being worn
    // afterwards shows that an unknown id skips only its own entry.
    auto record = Look({{CustomType::Shirt, 99}, {CustomType::Hair, 1}, {CustomType::Emotion, 4}},
                       1, BodySize::Small);
    record->hairColorID = 0;
    kid.LoadClothingFromData(*record);
    EXPECT_EQ(kid.size(), BodySize::Small);
    EXPECT_EQ(KidRig().GetTransform().LocalScale().x, 0.825f);
    EXPECT_EQ(kid.bodyColorID(), 1);
    EXPECT_EQ(kid.hairColorID(), 0);
    EXPECT_EQ(Clothing(KidRig()), "Hair:1 Emotion:4");
    // An emotion is not a separate garment here: id 4 ends up as the material of the eye mesh.
    EXPECT_EQ(KidRig().eyeMesh()->SharedMaterial()->Name(), "Eye_4");
    // The hair took the dye: slot 1 of its mesh renderers (none here) and the saved record.
    EXPECT_EQ(PresetEdits(0)->hairColorID, 0);
    // This line alone is no sign of trouble, as known clothing logs it too, such as Shirt 1 in the
    // test above. Here it shows that the entry was reached before it was skipped.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Custom Type Shirt, ID: 99"));
}

// The rows spoil one value at a time, and the fallbacks differ: body colour 7 becomes 0, hair
// colour 5 becomes -1, hand id 6 leaves the hand empty, and a slot without an attach point is
// passed over.
TEST_F(CharacterSavedLookTest, SavedDataThatNoLongerFitsWarnsAndTheRestOfTheLookStillLoads) {
    struct Case {
        const char* label;
        int bodyColor, hairColor, left;
        CustomType slot;  // a slot of the look (Hat: no attach point on this rig)
        const char* warning;
        int bodyAfter, hairAfter;
        std::string cup;  // where the cup ends up ("" nowhere)
    };
    const std::vector<Case> cases = {
        {"body colour out of range", 7, -1, -1, CustomType::Pant,
         "LoadClothingFromData: body colour 7 of Kid is not in the colour list; 0 is used", 0, -1,
         ""},
        {"hair colour out of range", 1, 5, -1, CustomType::Pant,
         "LoadClothingFromData: hair colour 5 of Kid is not in the colour list; -1 is used", 1, -1,
         ""},
        {"hand id out of range", 1, 0, 6, CustomType::Pant,
         "LoadHandItem: no hand item 6 for Kid; the Left hand stays empty", 1, 0, ""},
        {"slot not in the rig", 1, 0, 0, CustomType::Hat,
         "LoadClothingFromData: Kid has no attach point for Hat; skipped", 1, 0, "LeftHold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Targeted_Character& kid = BuildKid();
        // The slot under test is added before the shirt, so a worn Shirt 1 shows that loading goes
        // on after a skipped slot.
        auto record = Look({{c.slot, 1}, {CustomType::Shirt, 1}}, c.bodyColor);
        record->hairColorID = c.hairColor;
        record->leftHandObj = c.left;
        kid.LoadClothingFromData(*record);
        EXPECT_TRUE(Logged(engine::LogLevel::Warning, c.warning));
        EXPECT_EQ(kid.bodyColorID(), c.bodyAfter);
        EXPECT_EQ(kid.hairColorID(), c.hairAfter);
        EXPECT_EQ(Clothing(KidRig()),
                  c.slot == CustomType::Hat ? "Shirt:1" : "Pant:1 Shirt:1");  // the rest loads
        // The parent tells where the cup went: left hand id 0 puts it under LeftHold, while -1 and
        // 6 put none in a hand. A missing cup and one without a parent both give an empty name.
        engine::SceneObject* cup = FindObject("Cup (Clone)");
        EXPECT_EQ(cup && cup->Parent() ? cup->Parent()->Name() : "", c.cup);
        Reset();
        log_->Clear();
    }
}

TEST_F(CharacterSavedLookTest, HandItemsAreCreatedOnceIntoTheirHandsAndSaved) {
    Targeted_Character& kid = BuildKid();
    kid.LoadHandItem(0, 0);
    kid.LoadHandItem(0, 0);  // a second call does nothing
    std::vector<std::string> cups;
    // Collects the children of both hands, left first, so a duplicate made by the second call
    // would show up as an extra entry.
    for (const char* hold : {"LeftHold", "RightHold"})
        for (const std::string& name : ChildNames(hold))
            cups.push_back(std::string(hold) + ":" + name);
    EXPECT_EQ(cups, (std::vector<std::string>{"LeftHold:Cup (Clone)", "RightHold:Cup (Clone)"}));
    EXPECT_TRUE(ChildNames("Map").empty());
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "Left Hand: Cup (Clone) CharacterName: Kid CharacterID: 0"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "Right Hand: Cup (Clone) CharacterName: Kid CharacterID: 0"));
    // The call was given 0 but the hand reports 3. The two numbers are not interchangeable, and
    // the saved record receives the reported one.
    EXPECT_EQ(KidRig().HandObjID(HandType::Left), 3);
    EXPECT_TRUE(Require("LeftTakeBack")->ActiveSelf());  // something to take back
    // The test makes no save call of its own, so creating the hand items must have stored the
    // record. Stopping here on null keeps the next lines from reading through it.
    ASSERT_NE(PresetEdits(0), nullptr);
    EXPECT_EQ(PresetEdits(0)->leftHandObj, 3);
    EXPECT_EQ(PresetEdits(0)->rightHandObj, 3);
}

}  // namespace
}  // namespace characters_testing
