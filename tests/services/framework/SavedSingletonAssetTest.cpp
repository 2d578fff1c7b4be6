/*
 * Checks settings objects that are created on the first Instance call and filled in layers: the
 * defaults in code, then the designer's JSON asset, then, for ProbeSettings, the saved copy in the
 * data directory. A field that a layer leaves out keeps its earlier value, but a list or nested
 * record that a saved copy does contain is replaced whole. Tests write their files before the
 * first Instance call, because that call does the loading. Broken or missing files are logged and
 * leave usable values behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/utilities/singleton/SavedSingletonAsset.h"
#include "support/EngineTest.h"

namespace {

using Orvik::Utilities::Singleton::SavedSingletonAsset;

// The two defaults differ from each other and from the values in the test files, so a record reset
// to its defaults can be told from one that kept its old contents.
struct Inner {
    int a = 1;
    int b = 2;
    template <class V>
    void VisitFields(V& v) {
        v("a", a);
        v("b", b);
    }
};

// A settings asset with a file, read when it becomes enabled (as the game's settings are).
class ProbeSettings : public SavedSingletonAsset<ProbeSettings> {
  public:
    int countdown = 20;
    bool enabled = true;
    std::vector<int> list{1, 2};
    Inner inner;
    template <class V>
    void VisitFields(V& v) {
        v("countdown", countdown);
        v("enabled", enabled);
        v("list", list);
        v("inner", inner);
    }
    std::string FileName() override { return "ProbeSettings.json"; }

  protected:
    // Runs while the first Instance call is waking the asset, so the caller already gets the saved
    // values.
    void OnActivate() override { LoadFromPersistentData(); }
};

// A settings asset without a file.
class FilelessSettings : public SavedSingletonAsset<FilelessSettings> {
  public:
    int number = 3;
    template <class V>
    void VisitFields(V& v) {
        v("number", number);
    }
};

// Creates the folder first, because an ofstream does not make directories and would fail without a
// word. The temporary stream closes at the end of its statement, so the text is in the file before
// the caller goes on.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SavedSingletonAssetTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each test gets an asset root of its own, so a designer file from one test cannot turn up
        // in the next.
        assets_ = std::make_unique<engine::testing::TempDir>();
        engine::AssetStore::Current().SetRoot(assets_->Path());
    }
    // The asset is looked up by the settings class's name in the resources folder, so the name
    // passed here must match the class exactly.
    void Designer(const std::string& name, const std::string& json) {
        WriteFile(assets_->Path() / "resources" / (name + ".json"), json);
    }
    std::filesystem::path SavedPath() const { return dataDir_->Path() / "ProbeSettings.json"; }
    std::string Quoted() const { return "\"" + SavedPath().string() + "\""; }
    std::unique_ptr<engine::testing::TempDir> assets_;
};

TEST_F(SavedSingletonAssetTest, LoadsTheDesignersAssetOnceAndWakesIt) {
    Designer("ProbeSettings", R"({"countdown": 30, "inner": {"b": 8}})");
    ProbeSettings* settings = ProbeSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->countdown, 30);
    EXPECT_TRUE(settings->enabled);
    EXPECT_EQ(settings->inner.b, 8);
    EXPECT_EQ(ProbeSettings::Instance(), settings);
    // The whole log is compared, so the second Instance call is shown to have neither loaded nor
    // woken the asset again. A saved file that does not exist is reported but is no obstacle.
    EXPECT_EQ(log_->Texts(), (std::vector<std::string>{
                                 "ProbeSettings:Awake",
                                 "LoadFromPersistentData: Load file " + Quoted(),
                                 "LoadFromPersistentData: File not found ",
                             }));
}

TEST_F(SavedSingletonAssetTest, SavedFileOverridesTheAssetAndReplacesListsAndRecordsWhole) {
    Designer("ProbeSettings", R"({"countdown": 30, "enabled": false, "inner": {"a": 4, "b": 8}})");
    // Here countdown goes from 20 in code to 30 in the asset to 45 in this file. The key named
    // unknown matches no field and is passed over without an error.
    const std::string saved = R"({"countdown":45,"list":[9],"inner":{"a":5},"unknown":1})";
    WriteFile(SavedPath(), saved);
    ProbeSettings* settings = ProbeSettings::Instance();
    EXPECT_EQ(settings->countdown, 45);
    EXPECT_FALSE(settings->enabled);  // absent from the file: the asset's value stays
    EXPECT_EQ(settings->list, std::vector<int>{9});
    EXPECT_EQ(settings->inner.a, 5);
    EXPECT_EQ(settings->inner.b, 2);  // the record was replaced, so b is the code default
    EXPECT_TRUE(log_->Contains("LoadFromPersistentData: File content: " + saved));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
}

TEST_F(SavedSingletonAssetTest, SaveWritesOneLineOfEveryFieldAndLoadReadsItBack) {
    Designer("ProbeSettings", R"({"countdown": 30})");
    ProbeSettings* settings = ProbeSettings::Instance();
    settings->countdown = 61;
    settings->inner.b = 9;
    // Drops the lines from loading, so that the comparison below sees only what the save writes.
    log_->Clear();
    settings->SaveToPersistentData();
    const std::string expected =
        R"({"countdown":61,"enabled":true,"list":[1,2],"inner":{"a":1,"b":9}})";
    EXPECT_EQ(ReadFile(SavedPath()), expected);
    EXPECT_FALSE(std::filesystem::exists(SavedPath().string() + ".tmp"));
    EXPECT_EQ(log_->Texts(), (std::vector<std::string>{
                                 "SaveToPersistentData: Save to file " + Quoted(),
                                 "SaveToPersistentData: File content: " + expected,
                             }));
    // The values in memory are changed after the save, so only a real read of the file can bring
    // back 61 and the two list entries.
    settings->countdown = 0;
    settings->list.clear();
    settings->LoadFromPersistentData();
    EXPECT_EQ(settings->countdown, 61);
    EXPECT_EQ(settings->list, (std::vector<int>{1, 2}));
}

TEST_F(SavedSingletonAssetTest, InvalidSavedFileIsLoggedAndKeepsTheValuesHeld) {
    Designer("ProbeSettings", R"({"countdown": 30})");
    // The text breaks off after a readable countdown of 45, yet 30 stays: nothing is applied
    // unless the whole file parses.
    WriteFile(SavedPath(), R"({"countdown": 45,)");
    ProbeSettings* settings = ProbeSettings::Instance();
    EXPECT_EQ(settings->countdown, 30);
    ASSERT_EQ(log_->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_->ContainsFragment("LoadFromPersistentData: Invalid JSON in " + Quoted()));

    // This is valid JSON, but its top level is a list and not an object, so it is refused with a
    // second error and the values stay.
    WriteFile(SavedPath(), "[1, 2]");
    settings->LoadFromPersistentData();
    EXPECT_EQ(settings->countdown, 30);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 2);
}

TEST_F(SavedSingletonAssetTest, FailedWriteIsLoggedAndKeepsTheEarlierFile) {
    Designer("ProbeSettings", "{}");
    WriteFile(SavedPath(), R"({"countdown":45})");
    ProbeSettings* settings = ProbeSettings::Instance();
    // Makes the write fail while an earlier saved file exists. That file must come through whole,
    // so a save may not empty it before the new text is ready.
    engine::Files::InjectFailure(engine::FileOperation::Write, "ProbeSettings.json", "disk full");
    settings->countdown = 1;
    settings->SaveToPersistentData();
    engine::Files::ClearInjectedFailures();
    EXPECT_EQ(ReadFile(SavedPath()), R"({"countdown":45})");
    EXPECT_TRUE(log_->ContainsFragment("SaveToPersistentData: Could not write " + Quoted()));
}

TEST_F(SavedSingletonAssetTest, MissingAssetLogsOnceAndUsesTheCodeDefaults) {
    WriteFile(SavedPath(), R"({"enabled":false})");
    ProbeSettings* settings = ProbeSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->countdown, 20);
    EXPECT_EQ(settings->list, (std::vector<int>{1, 2}));
    EXPECT_FALSE(settings->enabled);  // the saved copy still applies
    EXPECT_EQ(ProbeSettings::Instance(), settings);
    // One error after two Instance calls: the object built from the code defaults is kept, and the
    // missing asset is not reported again.
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_->Contains(
        "ProbeSettings:Instance: no asset \"ProbeSettings\" in the resources folder; using the "
        "code defaults"));
}

TEST_F(SavedSingletonAssetTest, BrokenDesignerAssetFallsBackToTheCodeDefaults) {
    // The text is valid JSON but holds a string where a number belongs. The caller still gets an
    // object, with countdown at the code's 20.
    Designer("ProbeSettings", R"({"countdown": "many"})");
    ProbeSettings* settings = ProbeSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->countdown, 20);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_->ContainsFragment("ProbeSettings:Instance: "));
}

TEST_F(SavedSingletonAssetTest, AssetWithoutFileNameRefusesToLoadOrSave) {
    Designer("FilelessSettings", R"({"number": 5})");
    FilelessSettings* settings = FilelessSettings::Instance();
    EXPECT_EQ(settings->number, 5);
    // Only the saved copy needs a file name, so the asset's 5 was read normally. The missing name
    // is thrown as a logic error, unlike unreadable or unwritable files, which are only logged.
    EXPECT_THROW(settings->LoadFromPersistentData(), std::logic_error);
    EXPECT_THROW(settings->SaveToPersistentData(), std::logic_error);
}

}  // namespace
