#include <gtest/gtest.h>

#include <fstream>

#include "DataTest.h"

namespace engine::testing {
namespace {

class PersistenceTest : public DataTest {
  protected:
    std::filesystem::path PrefsFile() const { return dataDir_->Path() / "PlayerPrefs.json"; }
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
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::SetFloat("volume", 0.3f);
    PlayerPrefs::SetString("name", "Lan");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Lan");
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);  // another type reads as the default
    EXPECT_EQ(PlayerPrefs::GetFloat("coins", 2), 2);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteKey("coins");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PersistenceTest, WrittenOnSavePauseAndQuitAndReadBack) {
    PlayerPrefs::SetInt("a", 1);
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1\n}");
    PlayerPrefs::SetFloat("b", 1.0f);
    engine_->Pause(true);
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1,\n    \"b\": 1.0\n}");
    PlayerPrefs::SetString("c", "xin chào");
    engine_->Quit();
    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("b"), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("c"), "xin chào");
    EXPECT_FALSE(std::filesystem::exists(dataDir_->Path() / "PlayerPrefs.json.tmp"));
}

TEST_F(PersistenceTest, UnreadableStoreIsKeptAsideAndTheStoreStartsEmpty) {
    std::ofstream(PrefsFile()) << "{\"a\": 1,";
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    const std::string path = PrefsFile().string();
    EXPECT_EQ(log_->Texts(),
              std::vector<std::string>{
                  "PlayerPrefs: cannot read '" + path +
                  "' (parse error at line 1, column 9: syntax error while parsing object key - "
                  "unexpected end of input; expected string literal); it was kept as '" +
                  path + ".corrupt' and the store starts empty"});
    EXPECT_EQ(ReadFile(path + ".corrupt"), "{\"a\": 1,");
    EXPECT_FALSE(std::filesystem::exists(PrefsFile()));
}

TEST_F(PersistenceTest, AFailedSaveKeepsTheOldFileAndTheValues) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    Files::InjectFailure(FileOperation::Write, "PlayerPrefs.json", "No space left on device");
    PlayerPrefs::SetInt("a", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log_->Texts(),
              std::vector<std::string>{"PlayerPrefs: cannot save '" + PrefsFile().string() +
                                       "': No space left on device"});
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1\n}");
    Files::ClearInjectedFailures();
    EXPECT_TRUE(PlayerPrefs::Save());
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
