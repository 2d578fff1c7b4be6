// Every scene and prefab under assets/ loads with all the game's types registered: no unknown
// type, no broken reference, no badly shaped value.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/Data.h"
#include "support/ShellTest.h"

namespace {

namespace fs = std::filesystem;

// Runs the scene validator over the JSON files under the asset root's scenes and prefabs folders,
// and turns each parse failure, error and warning into a test failure of its own. Files are
// gathered recursively and checked one after another; a bad one does not stop the rest, so a
// single run reports them all.
class SceneValidationTest : public foundation_testing::ShellTest {};

std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder gives an empty list; the directory iterator would throw on it.
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the failures in the same order
    // from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(SceneValidationTest, EverySceneAndPrefabLoadsWithoutErrors) {
    const fs::path root = engine::AssetStore::Current().Root();
    ASSERT_TRUE(fs::is_directory(root / "scenes")) << root;
    int checked = 0;
    for (const char* kind : {"scenes", "prefabs"}) {
        const bool isPrefab = std::string(kind) == "prefabs";
        for (const fs::path& file : JsonFiles(root / kind)) {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            engine::Json json;
            try {
                json = engine::Json::parse(text.str());
            } catch (const std::exception& e) {
                ADD_FAILURE() << file << ": " << e.what();
                // A file that does not parse is reported but not counted in checked.
                continue;
            }
            const engine::SceneBuildResult result =
                engine::SceneFile::Validate(json, file.filename().string(), isPrefab);
            for (const std::string& error : result.errors)
                ADD_FAILURE() << error;
            for (const std::string& warning : result.warnings)
                ADD_FAILURE() << "warning: " << warning;
            EXPECT_TRUE(result.ok) << file;
            ++checked;
        }
    }
    // Without this the test would pass with empty folders, having validated nothing.
    EXPECT_GT(checked, 0);
}

}  // namespace
