// Every scene and prefab of the game's designer data loads with the game's full type registry:
// no broken reference, no unknown type, no value of the wrong kind.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AppTypes.h"
#include "data/Data.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using SceneValidationTest = EngineTest;

TEST_F(SceneValidationTest, EverySceneAndPrefabLoadsWithoutErrors) {
    const char* root = std::getenv("TOWNLET_ASSETS");
    ASSERT_NE(root, nullptr) << "TOWNLET_ASSETS is not set";
    AssetStore::Current().SetRoot(root);
    RegisterAllTypes(TypeRegistry::Current(), AssetStore::Current());
    int files = 0;
    for (const char* folder : {"scenes", "prefabs"}) {
        std::error_code ec;
        for (auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / folder, ec)) {
            if (entry.path().extension() != ".json") continue;
            SCOPED_TRACE(entry.path().string());
            ++files;
            FileResult file = Files::ReadAllText(entry.path());
            ASSERT_TRUE(file.ok) << file.error;
            JsonParseResult parsed = ParseJson(file.text);
            ASSERT_TRUE(parsed.ok) << parsed.error;
            SceneBuildResult r = SceneFile::Validate(parsed.value, entry.path().filename().string(),
                                                     std::string(folder) == "prefabs");
            for (const std::string& error : r.errors) ADD_FAILURE() << error;
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace engine::testing
