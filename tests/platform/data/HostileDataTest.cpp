// Hostile and unlucky data in the data layer: nesting depth at and past the limit for every JSON
// read, preference files that cannot be read versus ones that are corrupt, a second corruption
// beside an earlier kept copy, and writes that leave no temporary file behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "DataTest.h"

namespace engine::testing {
namespace {

// Builds depth lists inside one another: Nested(2) is "[[1]]". The plain number inside adds no
// level, so depth is exactly the nesting the parser counts.
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A scene whose objects nest through "children" deep enough to reach about depth JSON levels.
std::string SceneChain(int levels) {
    // Each link adds two JSON levels, its object and its children list, on top of two for the
    // outer object and the "objects" list. So 60 links make 122 levels, just under the limit of
    // 128.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i)
        text += R"({"name": "N", "children": [)";
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text + "]}";
}

class HostileDataTest : public DataTest {
  protected:
    std::filesystem::path PrefsFile() const { return dataDir_->Path() / "Preferences.json"; }
    std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next step.
    void WritePrefs(const std::string& text) { std::ofstream(PrefsFile()) << text; }
    // Starts a new engine on the same data folder, as a second run of the program would. Types and
    // the assets root belong to the setup of each engine, so they are set again as in
    // DataTest::SetUp.
    void RestartEngine() {
        // The old engine must go first; assigning the new one directly would construct it while
        // the old one still exists.
        engine_.reset();
        EngineConfig config;
        config.persistentDataPath = dataDir_->Path();
        engine_ = std::make_unique<Engine>(config);
        RegisterTestTypes(TypeRegistry::Current());
        AssetStore::Current().SetRoot(assets_->Path());
    }
    std::vector<std::string> DataFolder() {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(dataDir_->Path()))
            names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to be comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(HostileDataTest, ParsingRefusesTextsNestedPastTheLimitAndWritingRefusesSuchValues) {
    struct Case {
        std::string text;
        bool ok;
    };
    // The limit itself passes and one level more fails. An object counts like a list: one object
    // around 127 lists is 128 levels. The 60000 row must come back as an ordinary error, not
    // exhaust the stack.
    const Case cases[] = {
        {Nested(kMaxJsonDepth), true},
        {Nested(kMaxJsonDepth + 1), false},
        {Nested(60000), false},
        {"{\"a\": " + Nested(kMaxJsonDepth - 1) + "}", true},
        {"{\"a\": " + Nested(kMaxJsonDepth) + "}", false},
        {"[\"" + std::string(500, '[') + "\\\"\"]", true},  // brackets inside text do not count
    };
    for (const Case& c : cases) {
        // Some texts are over 100000 characters long, so the trace shows only the start.
        SCOPED_TRACE(c.text.substr(0, 40));
        JsonParseResult parsed = ParseJson(c.text);
        EXPECT_EQ(parsed.ok, c.ok) << parsed.error;
        // rfind with position 0 tests for a prefix, which leaves the byte number after it
        // unchecked.
        if (!c.ok)
            EXPECT_EQ(parsed.error.rfind("nested deeper than 128 levels at byte ", 0), 0u)
                << parsed.error;
    }
    EXPECT_EQ(JsonDepth(ParseJson(Nested(kMaxJsonDepth)).value), kMaxJsonDepth);

    Json deep = 1;
    // Runs 129 times, from 0 to 128, so the value is one level past the limit.
    for (int i = 0; i <= kMaxJsonDepth; ++i)
        deep = Json::array({std::move(deep)});
    EXPECT_EQ(DumpJson(deep), "null");
    EXPECT_EQ(log_->Texts(), std::vector<std::string>{"DumpJson: the value is nested deeper than "
                                                      "128 levels; it is written as null"});
}

TEST_F(HostileDataTest, SceneAndPrefabFilesNestedPastTheLimitAreErrorsNamingTheFile) {
    Scene& scene = engine_->CreateScene("Deep");
    SceneBuildResult fits = SceneFile::LoadTextInto(scene, SceneChain(60), "scenes/Deep.json");
    EXPECT_TRUE(fits.ok) << (fits.errors.empty() ? "" : fits.errors[0]);
    // Clears the loaded objects, since the same scene is used for the next load.
    for (SceneObject* root : fits.roots)
        DestroyNow(root);

    // 15000 links are about 30000 JSON levels. A single error is expected, not one for each
    // object.
    SceneBuildResult deep = SceneFile::LoadTextInto(scene, SceneChain(15000), "scenes/Deep.json");
    EXPECT_FALSE(deep.ok);
    ASSERT_EQ(deep.errors.size(), 1u);
    EXPECT_EQ(deep.errors[0].rfind("scenes/Deep.json: nested deeper than 128 levels", 0), 0u)
        << deep.errors[0];

    WriteAsset("prefabs/Deep.json", R"({"name": "Deep", "children": [)" + SceneChain(200) + "]}");
    std::string why;
    EXPECT_EQ(AssetStore::Current().Load(typeid(Prefab), "Deep", why), nullptr);
    EXPECT_NE(why.find("prefabs/Deep.json: nested deeper than 128 levels"), std::string::npos)
        << why;
}

// A corrupt file is set aside under a new name and a fresh one is saved in its place. A file that
// could not be read may be perfectly good, so it stays untouched and saving is refused.
TEST_F(HostileDataTest, APreferenceFileThatIsCorruptOrCannotBeReadIsNeverSavedOver) {
    struct Case {
        const char* name;
        std::string text;
        bool injectReadFailure;
        std::string logged;               // the start of the error line after the file path
        std::vector<std::string> folder;  // the data folder after a save and a quit
    };
    const std::string path = PrefsFile().string();
    const Case cases[] = {
        {"nested past the limit",
         "{\"a\": " + Nested(60000) + "}",
         false,
         "' (nested deeper than 128 levels at byte ",
         {"Preferences.json", "Preferences.json.corrupt"}},
        {"not an object",
         "[1]",
         false,
         "' (expected a JSON object, found list); it was kept as '",
         {"Preferences.json", "Preferences.json.corrupt"}},
        {"unreadable (an I/O error)",
         "{\"gold\": 5}",
         true,
         "' (Input/output error); the store starts empty and is not saved over it",
         {"Preferences.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty folder, or a kept copy from the row before would change
        // the expected listing.
        std::filesystem::remove_all(dataDir_->Path());
        std::filesystem::create_directories(dataDir_->Path());
        RestartEngine();
        log_->Clear();
        // Written after the engine has started, so the test relies on the store reading its file
        // at first use, in HasKey below.
        WritePrefs(c.text);
        // The text of this row is valid JSON, so only the injected error makes the read fail.
        if (c.injectReadFailure)
            Files::InjectFailure(FileOperation::Read, "Preferences.json", "Input/output error");
        EXPECT_FALSE(PreferenceStore::HasKey("a"));
        ASSERT_EQ(log_->Texts().size(), 1u);
        EXPECT_EQ(log_->Texts()[0].rfind("PreferenceStore: cannot read '" + path + c.logged, 0), 0u)
            << log_->Texts()[0];
        PreferenceStore::SetInt("a", 1);
        // No Save is called; the new value is left for the pause and the quit to write.
        engine_->Pause(true);
        engine_->Quit();
        EXPECT_EQ(DataFolder(), c.folder);
        if (c.injectReadFailure) {
            EXPECT_EQ(ReadFile(PrefsFile()), c.text);
            EXPECT_EQ(log_->Texts().back(), "PreferenceStore: not saving '" + path +
                                                "': it could not be read at start and is left as "
                                                "it was");
        } else {
            // The copy holds the bad text in full, and the new file only the key set since.
            EXPECT_EQ(ReadFile(path + ".corrupt"), c.text);
            EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1\n}");
        }
    }
}

TEST_F(HostileDataTest, ASecondCorruptionIsKeptBesideTheFirst) {
    const std::string path = PrefsFile().string();
    WritePrefs("{\"first\": ");
    EXPECT_FALSE(PreferenceStore::HasKey("first"));
    PreferenceStore::SetInt("b", 2);
    ASSERT_TRUE(PreferenceStore::Save());
    // Replaces the good file saved just before. The old engine must not write its values back
    // while shutting down, or the restarted one would find nothing corrupt.
    WritePrefs("{\"second\": ");
    RestartEngine();
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
    EXPECT_NE(log_->Texts().back().find("it was kept as '" + path + ".corrupt.2'"),
              std::string::npos)
        << log_->Texts().back();
    // The first copy must survive unchanged; the second gets a numbered name of its own.
    EXPECT_EQ(ReadFile(path + ".corrupt"), "{\"first\": ");
    EXPECT_EQ(ReadFile(path + ".corrupt.2"), "{\"second\": ");
}

TEST_F(HostileDataTest, WritesLeaveOnlyTheFileAndRefuseAValueNestedPastTheLimit) {
    PreferenceStore::SetInt("a", 1);
    // Written twice so that both creating a file and replacing one are checked for leftovers. The
    // relative name lands in the data folder.
    ASSERT_TRUE(Files::WriteAllText("Other.json", "x").ok);
    ASSERT_TRUE(Files::WriteAllText("Other.json", "y").ok);
    ASSERT_TRUE(PreferenceStore::Save());
    EXPECT_EQ(DataFolder(), (std::vector<std::string>{"Other.json", "Preferences.json"}));

    Json deep = 1;
    for (int i = 0; i <= kMaxJsonDepth; ++i)
        deep = Json::array({std::move(deep)});
    // Puts the value straight into the store's data, so the depth is first checked when saving.
    engine_->GetModule<PreferenceStoreModule>().Values()["deep"] = std::move(deep);
    EXPECT_FALSE(PreferenceStore::Save());
    EXPECT_EQ(log_->Texts().back(), "PreferenceStore: not saving '" + PrefsFile().string() +
                                        "': a value is nested deeper than 128 levels");
    // The refused save leaves the previous file whole, without a partial write.
    EXPECT_EQ(ReadFile(PrefsFile()), "{\n    \"a\": 1\n}");
}

}  // namespace
}  // namespace engine::testing
