// Sprite files whose entries have the wrong shape are load errors naming the file and the entry,
// never exceptions; the image a sprite file names stays inside the sprites folder.

#include <gtest/gtest.h>

#include <fstream>

#include "UiFixture.h"
#include "platform/data/AssetStore.h"

namespace engine::testing {
namespace {

// Malformed sprite files are written into a temporary asset root and loaded through the asset
// store, which must answer with null and an exact message. The set-up registers the loaders and
// creates the sprites folder, which has to exist before a file can be written to it.
class SpriteFileEntriesTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterUiAssetLoaders(AssetStore::Current());
        AssetStore::Current().SetRoot(dataDir_->Path());
        std::filesystem::create_directories(dataDir_->Path() / "sprites");
    }
};

TEST_F(SpriteFileEntriesTest, AWrongShapedEntryIsAnErrorNamingFileAndEntry) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"file": 12})", "sprites/icon.json: \"file\" must be text, found number 12"},
        {R"({"size": 64})", "sprites/icon.json: \"size\" must be an object, found number 64"},
        {R"({"size": {"x": "wide"}})",
         "sprites/icon.json: \"size.x\" must be a number, found string"},
        {R"({"border": [1, 2]})", "sprites/icon.json: \"border\" must be an object, found list"},
        {R"({"pixelsPerUnit": "many"})",
         "sprites/icon.json: \"pixelsPerUnit\" must be a number, found string"},
        {R"({"file": "../../secret.png"})",
         "sprites/icon.json: \"file\" must name a file inside the sprites folder"},
        {R"({"file": "/etc/secret.png"})",
         "sprites/icon.json: \"file\" must name a file inside the sprites folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case overwrites the same file, and the temporary stream closes it before the load
        // below.
        std::ofstream(dataDir_->Path() / "sprites" / "icon.json") << c.text;
        // Drops whatever the store holds under this name, so that each case is judged on the text
        // just written.
        AssetStore::Current().Unload(typeid(Sprite), "icon");
        std::string error;
        EXPECT_EQ(AssetStore::Current().Load(typeid(Sprite), "icon", error), nullptr);
        // Compares the whole message, so any change of wording in the loader shows up here.
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace engine::testing
