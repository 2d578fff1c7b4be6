// A stored player record that the load would lose, wholly or in part, is kept aside before the
// first save can replace it; each kept copy gets a name of its own; and a preference store that
// could not be read at all is never saved over.

#include <gtest/gtest.h>

#include <fstream>

#include "support/FoundationTest.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"

namespace {

using foundation_testing::FoundationTest;

// Puts a record in the preference store, adds a GameManager so that it is loaded, and checks the
// values in use, the kept copies and the error lines. A kept copy is looked for in two places:
// under a preference key and in a file named after that key. NextRun replaces the engine over the
// same data directory, so a test can follow a record from one run into the next. Pausing triggers
// the save, so what is checked before and after it differs.
class DamagedRecordTest : public FoundationTest {
  protected:
    // Adding the component is enough to load the record, so a test has to store its data before
    // calling this.
    GameManager* MakeManager() {
        engine::SceneObject* obj = Make("GameManager");
        return obj->AddComponent<GameManager>();
    }
    // The old engine quits and is destroyed before the new one is built, so the two never exist
    // together. The foundation types are registered again for the new engine. UserData is dropped
    // because it would otherwise carry the old values over, and the log is cleared so that error
    // counts belong to the new run.
    void NextRun() {
        engine_->Quit();
        engine_.reset();
        engine::EngineConfig config;
        config.persistentDataPath = dataDir_->Path();
        engine_ = std::make_unique<engine::Engine>(config);
        RegisterFoundationTypes(engine::TypeRegistry::Current());
        UserData::SetInstance(nullptr);
        log_->Clear();
    }
    std::string Stored() { return engine::PreferenceStore::GetString("UserData"); }
    // The file name is the key plus ".json": "UserData.corrupt" is kept in UserData.corrupt.json.
    std::string KeptFile(const std::string& key) {
        return engine::Files::ReadAllText(key + ".json").text;
    }
};

TEST_F(DamagedRecordTest, ARecordTheLoadWouldLoseIsKeptAsideBeforeTheFirstSave) {
    struct Case {
        const char* name;
        std::function<void()> store;  // puts the record in the preference store
        std::string kept;             // the text kept under "UserData.corrupt" and in its file
        std::string error;            // the error line, from after "'UserData' "
        int gold;                     // the gold after the load
    };
    // The brackets balance, so depth alone makes this unreadable. The text before them is 23 bytes
    // long and its object is level 1, so the 128th bracket opens level 129 at byte 23 + 128 = 151,
    // the position in the expected error.
    const std::string deep =
        R"({"gold": 5, "mapData": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const Case cases[] = {
        {"not text", [] { engine::PreferenceStore::SetInt("UserData", 77); }, "77",
         "is not text; its text is kept under 'UserData.corrupt' and in 'UserData.corrupt.json'; "
         "starting from the defaults",
         10},
        {"nested past the limit", [&] { engine::PreferenceStore::SetString("UserData", deep); },
         deep,
         "cannot be read (nested deeper than 128 levels at byte 151); its text is kept under "
         "'UserData.corrupt' and in 'UserData.corrupt.json'; starting from the defaults",
         10},
        {"fields of the wrong type or out of range",
         [] {
             // 1e20 is a number but out of range for gold, and "loud" is no number at all. Both
             // fall back to their defaults, gold to 10, while soundVolume is not listed in the
             // error.
             engine::PreferenceStore::SetString(
                 "UserData", R"({"gold": 1e20, "musicVolume": "loud", "soundVolume": 0})");
         },
         R"({"gold": 1e20, "musicVolume": "loud", "soundVolume": 0})",
         "has fields that cannot be used (musicVolume, gold); its text is kept under "
         "'UserData.corrupt' and in 'UserData.corrupt.json'; those fields start from the "
         "defaults",
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextRun();
        // Emptied after NextRun, as the quitting engine may still write there, and before the
        // store is used, so that each case finds the name "UserData.corrupt" free rather than
        // moving on to ".2".
        std::filesystem::remove_all(dataDir_->Path());
        c.store();
        MakeManager();
        EXPECT_EQ(UserDataService::GetGold(), c.gold);
        const auto errors = Lines(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "LoadUserData: the stored record 'UserData' " + c.error);
        EXPECT_EQ(engine::PreferenceStore::GetString("UserData.corrupt"), c.kept);
        EXPECT_EQ(KeptFile("UserData.corrupt"), c.kept);
        engine_->Pause(true);  // the first save replaces the record, not the kept copy
        // The record now holds the live data, defaults included, so from here on the damaged text
        // exists only in the kept copies.
        EXPECT_EQ(Stored(), engine::ToJson(UserData::Instance(), true));
        EXPECT_EQ(engine::PreferenceStore::GetString("UserData.corrupt"), c.kept);
    }
}

TEST_F(DamagedRecordTest, TheSoundFieldsOfARecordWithOneBadFieldStillLoad) {
    engine::PreferenceStore::SetString("UserData", R"({"gold": "many", "musicVolume": 0})");
    MakeManager();
    // The default volume is 1, so a 0 here can only have come from the record.
    EXPECT_EQ(UserDataService::GetMusicVolume(), 0);
    EXPECT_EQ(UserDataService::GetGold(), 10);
}

TEST_F(DamagedRecordTest, ASecondDamagedRecordIsKeptUnderANameOfItsOwn) {
    engine::PreferenceStore::SetString("UserData", "{\"gold\": ");
    MakeManager();
    // The first copy has to survive on disk into this run, or its name would be free again.
    NextRun();
    // Valid JSON this time, but an array where the record should be an object, and it is kept
    // aside just like the cut-off text.
    engine::PreferenceStore::SetString("UserData", "[2]");
    MakeManager();
    EXPECT_EQ(engine::PreferenceStore::GetString("UserData.corrupt"), "{\"gold\": ");
    EXPECT_EQ(KeptFile("UserData.corrupt"), "{\"gold\": ");
    EXPECT_EQ(engine::PreferenceStore::GetString("UserData.corrupt.2"), "[2]");
    EXPECT_EQ(KeptFile("UserData.corrupt.2"), "[2]");
    const auto errors = Lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("kept under 'UserData.corrupt.2' and in 'UserData.corrupt.2.json'"),
              std::string::npos)
        << errors[0];
}

TEST_F(DamagedRecordTest, AStoreThatCouldNotBeReadKeepsTheRecordAndItsCopyUntouched) {
    // 500 differs from the default of 10, so the two outcomes cannot be confused.
    engine::PreferenceStore::SetString("UserData", R"({"gold": 500})");
    engine::PreferenceStore::SetString("Other", "x");
    MakeManager();
    ASSERT_EQ(UserDataService::GetGold(), 500);
    NextRun();
    // Both files are read before the failure is injected, because afterwards a read of
    // Preferences.json would fail here too.
    const std::string prefs = engine::Files::ReadAllText("Preferences.json").text;
    const std::string copy = engine::Files::ReadAllText("UserData.json").text;
    ASSERT_NE(prefs.find("500"), std::string::npos);

    // The engine already exists at this point, yet the failure still reaches the load: the store
    // reads its file no earlier than its first use.
    engine::Files::InjectFailure(engine::FileOperation::Read, "Preferences.json",
                                 "Permission denied");
    MakeManager();
    EXPECT_EQ(UserDataService::GetGold(), 10);
    // Changes the data in memory, so a save by the pause or the quit would leave a visible
    // difference in the files.
    UserDataService::AddGold(1);
    engine_->Pause(true);
    engine_->Quit();
    EXPECT_EQ(engine::Files::ReadAllText("UserData.json").text, copy);
    // The injected failure names Preferences.json alone, so UserData.json could be compared before
    // this, but the preferences cannot.
    engine::Files::ClearInjectedFailures();
    EXPECT_EQ(engine::Files::ReadAllText("Preferences.json").text, prefs);
    // A file that could not be read is not treated as damaged, so no copy of it is set aside.
    EXPECT_FALSE(engine::Files::Exists("Preferences.json.corrupt"));
    const auto errors = Lines(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(
        errors[0].find("(Permission denied); the store starts empty and is not saved over it"),
        std::string::npos)
        << errors[0];
    // Searched for at any position, since the refused save is reported after the read error and
    // its place in the list is not fixed.
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "SaveUserData: the preference store could not be read at start; the "
                        "record is not saved over it"),
              errors.end());
}

}  // namespace
