// An object holds one transform: a file that lists a second one (a rect twice, a plain transform
// and then a rect, or a rect added to a prefab root that has one) is refused with an error naming
// the file, the object and the component, and nothing of the load is kept.

#include <gtest/gtest.h>

#include <fstream>

#include "UiFixture.h"
#include "platform/data/AssetStore.h"
#include "platform/data/DataTypes.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TypeRegistry.h"

namespace engine::testing {
namespace {

// Scene text is loaded into a new scene and the returned result is checked for errors, roots and
// field values. The set-up makes this possible by registering the component types and asset
// loaders, pointing the asset store at the test's data folder and writing two prefabs there for
// nodes to name. Badge lists a UiTransform of size 5 by 6, while Plain lists a Transform with id
// 3, the id an override targets. One test runs a table of refused nodes, and the other loads the
// accepted counterparts.
class DuplicateTransformTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterDataTypes(TypeRegistry::Current());
        RegisterUiTypes(TypeRegistry::Current());
        RegisterUiAssetLoaders(AssetStore::Current());
        AssetStore::Current().SetRoot(dataDir_->Path());
        // Must come before the writes, since an output stream does not create missing folders.
        std::filesystem::create_directories(dataDir_->Path() / "prefabs");
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before a load can read it.
        std::ofstream(dataDir_->Path() / "prefabs" / "Badge.json") << R"({"name": "Badge",
            "components": [{"type": "UiTransform", "fields": {"sizeDelta": {"x": 5, "y": 6}}}]})";
        std::ofstream(dataDir_->Path() / "prefabs" / "Plain.json") << R"({"name": "Plain",
            "components": [{"type": "Transform", "id": 3}]})";
    }
};

TEST_F(DuplicateTransformTest, ASecondTransformIsRefusedNamingFileObjectAndComponent) {
    // The name doubles as the name of the scene the case loads into.
    struct Case {
        const char* name;
        const char* node;
        const char* error;
    };
    // The type at the end of each message is that of the transform listed first, so the two cases
    // that start from a plain one end in "Transform" although the refused component is a
    // UiTransform.
    const Case cases[] = {
        {"a rect twice",
         R"({"name": "Panel", "components": [
              {"type": "UiTransform", "fields": {"sizeDelta": {"x": 1, "y": 2}}},
              {"type": "UiTransform", "fields": {"sizeDelta": {"x": 3, "y": 4}}}]})",
         "scenes/Test.json: object 'Panel', component UiTransform: the object already holds a "
         "UiTransform listed earlier"},
        {"a plain transform, then a rect",
         R"({"name": "Panel", "components": [
              {"type": "Transform", "id": 7, "fields": {}},
              {"type": "UiTransform", "fields": {"sizeDelta": {"x": 3, "y": 4}}}]})",
         "scenes/Test.json: object 'Panel', component UiTransform: the object already holds a "
         "Transform listed earlier"},
        {"a rect added to a prefab root that lists one",
         R"({"prefab": "Badge", "name": "Panel", "components": [{"type": "UiTransform"}]})",
         "scenes/Test.json: object 'Panel', component UiTransform: the object already holds a "
         "UiTransform listed earlier"},
        {"a rect added to a prefab root whose transform an override targets",
         R"({"prefab": "Plain", "name": "Panel",
             "overrides": [{"target": 3, "fields": {}}],
             "components": [{"type": "UiTransform"}]})",
         "scenes/Test.json: object 'Panel', component UiTransform: the object already holds a "
         "Transform listed earlier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scene per case keeps the root count below independent of the other cases.
        Scene& scene = engine_->CreateScene(c.name);
        // Each case holds a single node, which is wrapped here into a complete scene text.
        const std::string text = std::string(R"({"objects": [)") + c.node + "]}";
        SceneBuildResult result = SceneFile::LoadTextInto(scene, text, "scenes/Test.json");
        EXPECT_FALSE(result.ok);
        ASSERT_EQ(result.errors.size(), 1u) << result.errors[0];
        // Searches for a fragment, so the message may carry more text around it.
        EXPECT_NE(result.errors[0].find(c.error), std::string::npos) << result.errors[0];
        // The refused object must not stay behind in the scene, not even with its first transform.
        EXPECT_EQ(scene.RootCount(), 0);
    }
}

TEST_F(DuplicateTransformTest, OneRectPerObjectStillLoadsWithItsFields) {
    Scene& scene = engine_->CreateScene("Ok");
    SceneBuildResult result = SceneFile::LoadTextInto(
        scene, R"({"objects": [{"prefab": "Badge", "name": "Panel"}, {"name": "Solo", "components":
            [{"type": "UiTransform", "fields": {"sizeDelta": {"x": 1, "y": 2}}}]}]})",
        "scenes/Test.json");
    ASSERT_TRUE(result.ok) << result.errors[0];
    ASSERT_EQ(result.roots.size(), 2u);
    // The cast gives null if the object ended up with a plain transform, and the assertion below
    // then stops the test before the pointers are used.
    auto* badge = dynamic_cast<UiTransform*>(&result.roots[0]->GetTransform());
    auto* solo = dynamic_cast<UiTransform*>(&result.roots[1]->GetTransform());
    ASSERT_TRUE(badge && solo);
    // This size comes from the prefab file, as the node sets only a name; the other object's size
    // comes from its own fields.
    EXPECT_EQ(badge->SizeDelta(), Vector2(5, 6));
    EXPECT_EQ(solo->SizeDelta(), Vector2(1, 2));
}

}  // namespace
}  // namespace engine::testing
