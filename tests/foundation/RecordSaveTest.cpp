// The pause and quit saves of a long-played record: the text stored, logged and written to both
// files is the record's exact text and reads back as the same record; a failed write keeps the
// old file and is reported; an unchanged store is not written again.

#include <gtest/gtest.h>

#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;

class RecordSaveTest : public FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Make("GameManager")->AddComponent<GameManager>();
        Grow(UserData::Instance());
    }
    static void Grow(UserData& data) {
        for (int i = 0; i < 12; ++i) {
            auto c = Tessik::Shared<CharacterInfor>::Make();
            c->characterID = i;
            c->bodySize = i % 2 ? BodySize::Small : BodySize::Big;
            c->clothingDict.Add(CustomType::Hair, 100 + i);
            c->clothingDict.Add(CustomType::Hat, i);
            data.characterData.characterInfors.push_back(c);
        }
        auto map = Tessik::Shared<MapData>::Make();
        map->characterInMap.emplace_back(true, 3, engine::Vector3{-4.1f, 0, 2.25f},
                                         engine::Vector3{0, 1.0f / 3.0f, 0}, MainAnimType::Sit,
                                         "Ngồi \"ghế\"\n", -1);
        data.mapData.Add("MapHome", map);
        for (int i = 0; i < 40; ++i) {
            data.unlockedClothing.push_back("Shirt" + std::to_string(i));
            data.itemInBuilding.push_back(5000 + i);
        }
        data.playTime = 1e-7f;
    }
    std::string Stored() { return engine::PreferenceStore::GetString("UserData"); }
    std::string File(const char* name) { return engine::Files::ReadAllText(name).text; }
    std::string TreeText() {
        engine::FieldWriteContext ctx(engine::FieldMode::Record);
        return engine::WriteRecord(UserData::Instance(), ctx)
            .dump(4, ' ', false, engine::Json::error_handler_t::replace);
    }
};

TEST_F(RecordSaveTest, APauseWritesTheRecordsTextEverywhereAndItReadsBack) {
    engine_->Pause(true);
    const std::string text = Stored();
    EXPECT_EQ(text, TreeText());
    EXPECT_EQ(File("UserData.json"), text);
    EXPECT_TRUE(log_->Contains("Đã lưu vào PreferenceStore với khóa 'UserData': " + text));
    const engine::JsonParseResult prefs = engine::ParseJson(File("Preferences.json"));
    ASSERT_TRUE(prefs.ok);
    EXPECT_EQ(prefs.value["UserData"], text);
    EXPECT_EQ(File("Preferences.json"), prefs.value.dump(4));

    UserData back;
    ASSERT_TRUE(engine::FromJsonOverwrite(File("UserData.json"), back));
    EXPECT_EQ(engine::ToJson(back, true), text);
    EXPECT_EQ(back.mapData.GetValueByKey("MapHome")->characterInMap[0].currentAnim,
              "Ngồi \"ghế\"\n");
}

TEST_F(RecordSaveTest, AFailedWriteKeepsTheOldFileAndIsReported) {
    engine_->Pause(true);
    engine_->Pause(false);
    const std::string before = File("UserData.json");
    UserDataService::AddGold(5);
    log_->Clear();
    engine::Files::InjectFailure(engine::FileOperation::Write, "UserData.json", "disk full");
    engine_->Pause(true);
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{
                  "JsonSavePreferences: Không thể lưu vào file 'UserData.json'. Lỗi: disk full"});
    EXPECT_EQ(File("UserData.json"), before);
    EXPECT_EQ(engine::ParseJson(File("Preferences.json")).value["UserData"], Stored());

    engine_->Pause(false);
    engine::Files::ClearInjectedFailures();
    engine_->Quit();
    EXPECT_EQ(File("UserData.json"), Stored());
    EXPECT_NE(File("UserData.json"), before);
}

TEST_F(RecordSaveTest, AnUnchangedStoreIsNotWrittenAgain) {
    engine_->Pause(true);
    engine_->Pause(false);
    // Nothing changed since: a write of the store's file would fail, and none is tried.
    engine::Files::InjectFailure(engine::FileOperation::Write, "Preferences.json", "disk full");
    log_->Clear();
    engine_->Pause(true);
    engine_->Pause(false);
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());

    // A changed record changes the store: the pause save tries to write it, and the store's own
    // pause save tries once more.
    UserDataService::AddGold(1);
    engine_->Pause(true);
    const std::string error = "PreferenceStore: cannot save '" +
                              engine::Files::Resolve("Preferences.json").string() + "': disk full";
    EXPECT_EQ(Lines(engine::LogLevel::Error), (std::vector<std::string>{error, error}));
}

}  // namespace
