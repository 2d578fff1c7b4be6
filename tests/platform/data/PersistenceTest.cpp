#include <gtest/gtest.h>

#include <fstream>

#include "DataTest.h"

namespace engine::testing {
namespace {

class PersistenceTest : public DataTest {
  protected:
    std::filesystem::path PrefsFile() const { return dataDir_->Path() / "Preferences.json"; }
    std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void RestartEngine() {
        engine_.reset();
        EngineConfig config;
        config.persistentDataPath = dataDir_->Path();
        engine_ = std::make_unique<Engine>(config);
    }
};

TEST_F(PersistenceTest, PreferencesByTypeAndKey) {
    PreferenceStore::SetInt("coins", 5);
    PreferenceStore::SetFloat("volume", 0.3f);
    PreferenceStore::SetString("name", "Lan");
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 5);
    EXPECT_EQ(PreferenceStore::GetFloat("volume"), 0.3f);
    EXPECT_EQ(PreferenceStore::GetString("name"), "Lan");
    EXPECT_EQ(PreferenceStore::GetInt("name", -1), -1);  // another type reads as the default
    EXPECT_EQ(PreferenceStore::GetFloat("coins", 2), 2);
    EXPECT_EQ(PreferenceStore::GetString("missing", "d"), "d");
    EXPECT_TRUE(PreferenceStore::HasKey("coins"));
    PreferenceStore::DeleteKey("coins");
    EXPECT_FALSE(PreferenceStore::HasKey("coins"));
    PreferenceStore::DeleteAll();
    EXPECT_FALSE(PreferenceStore::HasKey("name"));
}

TEST_F(PersistenceTest, WrittenOnSavePauseAndQuitAndReadBack) {
    PreferenceStore::SetInt("a", 1);
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    ASSERT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1\n}");
    PreferenceStore::SetFloat("b", 1.0f);
    engine_->Pause(true);
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1,\n    \"b\": 1.0\n}");
    PreferenceStore::SetString("c", "xin chào");
    engine_->Quit();
    RestartEngine();
    EXPECT_EQ(PreferenceStore::GetInt("a"), 1);
    EXPECT_EQ(PreferenceStore::GetFloat("b"), 1.0f);
    EXPECT_EQ(PreferenceStore::GetString("c"), "xin chào");
    EXPECT_FALSE(std::filesystem::exists(dataDir_->Path() / "Preferences.json.tmp"));
}

TEST_F(PersistenceTest, AStoreUnderTheEarlierFileNameIsReadAndSavedUnderTheNewOne) {
    const auto legacy = dataDir_->Path() / "PlayerPrefs.json";
    std::ofstream(legacy) << "{\"UserData\": \"{\\\"gold\\\": 7}\", \"coins\": 3}";
    RestartEngine();
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 3);
    EXPECT_EQ(PreferenceStore::GetString("UserData"), "{\"gold\": 7}");
    ASSERT_TRUE(PreferenceStore::Save());
    EXPECT_NE(ReadFile(PrefsFile()).find("\"coins\": 3"), std::string::npos);

    // Once the new file exists the earlier one is no longer read.
    std::ofstream(legacy) << "{\"coins\": 99}";
    RestartEngine();
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 3);
}

TEST_F(PersistenceTest, UnreadableStoreIsKeptAsideAndTheStoreStartsEmpty) {
    std::ofstream(PrefsFile()) << "{\"a\": 1,";
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    const std::string path = PrefsFile().string();
    EXPECT_EQ(log_->Texts(),
              std::vector<std::string>{
                  "PreferenceStore: cannot read '" + path +
                  "' (parse error at line 1, column 9: syntax error while parsing object key - "
                  "unexpected end of input; expected string literal); it was kept as '" +
                  path + ".corrupt' and the store starts empty"});
    EXPECT_EQ(ReadFile(path + ".corrupt"), "{\"a\": 1,");
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
}

TEST_F(PersistenceTest, AFailedSaveKeepsTheOldFileAndTheValues) {
    PreferenceStore::SetInt("a", 1);
    ASSERT_TRUE(PreferenceStore::Save());
    Files::InjectFailure(FileOperation::Write, "Preferences.json", "No space left on device");
    PreferenceStore::SetInt("a", 2);
    EXPECT_FALSE(PreferenceStore::Save());
    EXPECT_EQ(log_->Texts(),
              std::vector<std::string>{"PreferenceStore: cannot save '" + PrefsFile().string() +
                                       "': No space left on device"});
    EXPECT_EQ(PreferenceStore::GetInt("a"), 2);
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1\n}");
    Files::ClearInjectedFailures();
    EXPECT_TRUE(PreferenceStore::Save());
}

TEST_F(PersistenceTest, FilesReportFailuresAsSuch) {
    EXPECT_FALSE(Files::Exists("UserData.json"));
    FileResult missing = Files::ReadAllText("UserData.json");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error,
              "Could not find file '" + (dataDir_->Path() / "UserData.json").string() + "'.");

    ASSERT_TRUE(Files::WriteAllText("sub/UserData.json", "{}").ok);
    EXPECT_EQ(Files::ReadAllText("sub/UserData.json").text, "{}");
    ASSERT_TRUE(Files::WriteAllText("sub/UserData.json", "second").ok);
    EXPECT_EQ(Files::ReadAllText(dataDir_->Path() / "sub/UserData.json").text, "second");

    Files::InjectFailure(FileOperation::Read, "UserData.json", "Sharing violation");
    EXPECT_EQ(Files::ReadAllText("sub/UserData.json").error, "Sharing violation");
    Files::InjectFailure(FileOperation::Write, "UserData.json", "Disk full");
    EXPECT_EQ(Files::WriteAllText("sub/UserData.json", "third").error, "Disk full");
    Files::ClearInjectedFailures();
    EXPECT_EQ(Files::ReadAllText("sub/UserData.json").text, "second");

    // A folder where the file should be cannot be written over.
    std::filesystem::create_directories(dataDir_->Path() / "blocked.json");
    FileResult blocked = Files::WriteAllText("blocked.json", "x");
    EXPECT_FALSE(blocked.ok);
    EXPECT_NE(blocked.error.find("Could not replace file"), std::string::npos) << blocked.error;
    EXPECT_FALSE(Files::ReadAllText("blocked.json").ok);
}

}  // namespace
}  // namespace engine::testing
