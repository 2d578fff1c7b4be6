// UI components read from designer data by their registered names, and sprites by name.

#include <gtest/gtest.h>

#include <fstream>

#include "UiFixture.h"
#include "platform/data/AssetStore.h"
#include "platform/data/TypeRegistry.h"
#include "platform/data/detail/DataReadContext.h"

namespace engine::testing {
namespace {

// Feeds JSON text to the readers that the type registry keeps for UI components, and loads sprites
// by bare name from the "sprites" folder under dataDir_. SetUp registers types and loaders and
// points the asset store at that folder, so a test can write files and then read components that
// name them. Problems found while reading collect in the DataReadContext, which the tests check
// next to the component's state.
class UiDataTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterUiTypes(TypeRegistry::Current());
        RegisterUiAssetLoaders(AssetStore::Current());
        AssetStore::Current().SetRoot(dataDir_->Path());
        std::filesystem::create_directories(dataDir_->Path() / "sprites");
    }
    // Binary mode keeps the line-end bytes of a PNG signature unchanged. The stream is a
    // temporary, so the file is flushed and closed before the next statement can load it.
    void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(dataDir_->Path() / "sprites" / file, std::ios::binary) << bytes;
    }
    // An unregistered type name is a fatal failure, but ASSERT_NE leaves only this helper and the
    // calling test carries on.
    void Read(Component& c, const char* type, const char* json, DataReadContext& ctx) {
        const ComponentTypeEntry* entry = TypeRegistry::Current().FindComponent(type);
        ASSERT_NE(entry, nullptr) << type;
        entry->read(c, Json::parse(json), ctx);
    }
};

TEST_F(UiDataTest, ImageAndRectFieldsLoadWithSpritesByName) {
    // No coin.png is written, so the 64 x 32 expected below has to come from this JSON.
    Write("coin.json", R"({"size": {"x": 64, "y": 32}, "file": "coin.png"})");
    // A PNG signature and header chunk are enough for the size: 48 x 16.
    Write("gem.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x30\0\0\0\x10", 24));
    UiTransform* canvas = MakeCanvas("Canvas");
    UiTransform* rect = UiTransform::Create("Coin", canvas);
    auto* image = rect->GetSceneObject().AddComponent<Image>();
    DataReadContext ctx("scenes/Test.json");
    Read(
        *rect, "UiTransform",
        R"({"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0}, "pivot": {"x": 0, "y": 0},
             "anchoredPosition": {"x": 10, "y": 20}, "sizeDelta": {"x": 64, "y": 32}})",
        ctx);
    Read(*image, "Image",
         R"({"color": {"r": 1, "g": 0, "b": 0, "a": 0.5}, "raycastTarget": false, "sprite": "coin",
             "type": "Filled", "fillMethod": "Radial360", "fillAmount": 0.25})",
         ctx);
    EXPECT_TRUE(ctx.Errors().empty()) << (ctx.Errors().empty() ? "" : ctx.Errors()[0]);
    Step();
    // With anchors and pivot at (0, 0), the anchored position is the distance from the canvas's
    // lower-left corner to the rect's own, so corner 0 lands on (10, 20).
    EXPECT_EQ(rect->GetWorldCorners()[0], Vector3(10, 20, 0));
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->Size(), Vector2(64, 32));
    EXPECT_EQ(image->Type(), ImageType::Filled);
    EXPECT_EQ(image->GetFillMethod(), FillMethod::Radial360);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);

    Ref<Sprite> gem = AssetStore::Current().Load<Sprite>("gem");
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->Size(), Vector2(48, 16));
    image->SetSprite(gem);
    // Replaces the 64 x 32 sizeDelta that came from the data.
    image->SetNativeSize();
    EXPECT_EQ(rect->SizeDelta(), Vector2(48, 16));
}

TEST_F(UiDataTest, AMissingSpriteIsAReadErrorAndTheFieldStaysEmpty) {
    UiTransform* canvas = MakeCanvas("Canvas");
    auto* image = UiTransform::Create("Icon", canvas)->GetSceneObject().AddComponent<Image>();
    DataReadContext ctx("scenes/Test.json");
    Read(*image, "Image", R"({"sprite": "nope"})", ctx);
    EXPECT_FALSE(ctx.Errors().empty());
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_FALSE(AssetStore::Current().Load<Sprite>("../escape"));
}

TEST_F(UiDataTest, ControlsLoadTheirValuesWithoutNotifying) {
    UiTransform* canvas = MakeCanvas("Canvas");
    SceneObject* holder = Make("Holder", canvas);
    holder->SetActive(false);
    auto* slider = holder->AddComponent<Slider>();
    int events = 0;
    // Listening starts before the read, so a notification from either the read or the later
    // activation would be counted.
    slider->OnValueChanged().AddListener(slider, [&](float) { ++events; });
    DataReadContext ctx("scenes/Test.json");
    Read(*slider, "Slider", R"({"minValue": 0, "maxValue": 1, "wholeNumbers": true, "value": 3})",
         ctx);
    holder->SetActive(true);  // an out-of-range saved value is clamped quietly
    // 3 is cut to maxValue 1, already a whole number, and the clamp is not reported as a read
    // error.
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(ctx.Errors().empty());
}

}  // namespace
}  // namespace engine::testing
