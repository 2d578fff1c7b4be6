// Named and skinned meshes drawn offscreen from their mesh asset: parts follow their bones, a
// transparent part is not drawn, and a face quad shows its material's texture at its offset.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "OffscreenTest.h"
#include "platform/data/AssetStore.h"
#include "platform/data/TypeRegistry.h"
#include "platform/desktop/Desktop.h"
#include "platform/input/Camera.h"
#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int kWidth = testing::kOffscreenWidth;
constexpr int kHeight = testing::kOffscreenHeight;

struct Rgb {
    int r, g, b;
};
Rgb PixelAt(const PngImage& image, int x, int y) {
    std::uint32_t p = image.At(x, y);
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
            static_cast<int>((p >> 8) & 0xFF)};
}
// Pixels where one channel is strong and the other two are zero (0 red, 1 green, 2 blue).
int Count(const PngImage& image, int channel, int x0 = 0, int x1 = kWidth) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgb c = PixelAt(image, x, y);
            int v[3] = {c.r, c.g, c.b};
            n += v[channel] > 60 && v[(channel + 1) % 3] == 0 && v[(channel + 2) % 3] == 0;
        }
    return n;
}

class MeshPartsRenderTest : public testing::OffscreenTest {
  protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        if (HasFatalFailure())
            return;
        RegisterMediaTypes(TypeRegistry::Current());
        RegisterMediaAssets(AssetStore::Current());
        MakeCamera();
    }
    void WriteResource(const std::string& name, const std::string& text) {
        auto path = assets_->Path() / "resources" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    static std::shared_ptr<Material> Colored(const std::string& name, Color color) {
        auto material = std::make_shared<Material>(name);
        material->SetColor(color);
        return material;
    }
};

TEST_F(MeshPartsRenderTest, SkinnedPartsFollowTheirBonesInTheirSlotsColour) {
    // The first mesh part follows bone 0 in slot 0 (red), the second bone 1 in slot 1 (green).
    WriteResource("Meshes/TwoCubes", R"({"parts": [
        {"shape": "Cube", "scale": {"x": 0.5, "y": 0.5, "z": 0.5}, "material": 0, "bone": 0},
        {"shape": "Sphere", "scale": {"x": 0.5, "y": 0.5, "z": 0.5}, "material": 1, "bone": 1}]})");
    SceneObject* left = Make("LeftBone");
    left->GetTransform().SetPosition({-1.5f, 0, 0});
    SceneObject* right = Make("RightBone");
    right->GetTransform().SetPosition({1.5f, 0, 0});
    auto* skinned = Make("Skin")->AddComponent<SkinnedMeshRenderer>();
    skinned->SetMesh("Meshes/TwoCubes");
    skinned->SetBones({&left->GetTransform(), &right->GetTransform()});
    std::vector<std::shared_ptr<Material>> keep = {Colored("Red", Color::Red()),
                                                   Colored("Green", Color::Green())};
    skinned->SetSharedMaterials({keep[0].get(), keep[1].get()});

    PngImage frame = Frame();
    EXPECT_GT(Count(frame, 0, 0, kWidth / 2), 50);  // red on the left
    EXPECT_EQ(Count(frame, 0, kWidth / 2, kWidth), 0);
    EXPECT_GT(Count(frame, 1, kWidth / 2, kWidth), 50);  // green on the right

    // Moving a bone moves its part; a transparent slot is not drawn.
    left->GetTransform().SetPosition({1.5f, 1, 0});
    keep[1]->SetColor(Color(0, 1, 0, 0));
    frame = Frame();
    EXPECT_EQ(Count(frame, 0, 0, kWidth / 2), 0);
    EXPECT_GT(Count(frame, 0, kWidth / 2, kWidth), 50);
    EXPECT_EQ(Count(frame, 1), 0);
}

TEST_F(MeshPartsRenderTest, AFaceQuadShowsItsTextureAtTheMaterialsOffset) {
    // A sheet of two cells: left half red, right half blue.
    PngImage sheet{4, 1, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
    std::string error;
    ASSERT_TRUE(WritePngFile(assets_->Path() / "sprites" / "Faces.png", sheet, error)) << error;
    WriteResource("Meshes/Face", R"({"parts": [{"shape": "Quad",
        "scale": {"x": 2, "y": 2, "z": 1}}]})");
    auto* face = Make("Face")->AddComponent<MeshRenderer>();
    face->SetMesh("Meshes/Face");
    auto material = std::make_shared<Material>("FaceSheet");
    material->SetMainTexture("Faces");
    material->SetMainTextureScale({0.5f, 1});
    face->SetRuntimeMaterial(material);

    PngImage frame = Frame();
    EXPECT_GT(Count(frame, 0), 500);
    EXPECT_EQ(Count(frame, 2), 0);
    material->SetMainTextureOffset({0.5f, 0});  // the second cell
    frame = Frame();
    EXPECT_EQ(Count(frame, 0), 0);
    EXPECT_GT(Count(frame, 2), 500);
}

TEST_F(MeshPartsRenderTest, APartOfASlotTheRendererLacksIsNotDrawn) {
    // Slot 0 a cube on the left, slot 1 (a decal not yet applied) a cube on the right.
    WriteResource("Meshes/Printed", R"({"parts": [
        {"shape": "Cube", "position": {"x": -1.5, "y": 0, "z": 0}, "material": 0},
        {"shape": "Cube", "position": {"x": 1.5, "y": 0, "z": 0}, "material": 1}]})");
    auto* printed = Make("Printed")->AddComponent<MeshRenderer>();
    printed->SetMesh("Meshes/Printed");
    std::vector<std::shared_ptr<Material>> keep = {Colored("Red", Color::Red()),
                                                   Colored("Green", Color::Green())};
    printed->SetSharedMaterials({keep[0].get()});
    const auto drawnRight = [](const PngImage& frame) {
        const std::uint32_t background = frame.At(kWidth - 1, 0);
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = kWidth / 2; x < kWidth; ++x)
                n += frame.At(x, y) != background;
        return n;
    };

    PngImage frame = Frame();
    EXPECT_GT(Count(frame, 0, 0, kWidth / 2), 50);
    EXPECT_EQ(drawnRight(frame), 0);  // not a white stand-in either

    printed->SetSharedMaterials({keep[0].get(), keep[1].get()});
    frame = Frame();
    EXPECT_GT(Count(frame, 1, kWidth / 2, kWidth), 50);
}

TEST_F(MeshPartsRenderTest, AMissingMeshIsReportedOnce) {
    auto* skinned = Make("Skin")->AddComponent<SkinnedMeshRenderer>();
    skinned->SetMesh("Meshes/Nowhere");
    Frame();
    Frame();
    int reports = 0;
    for (const LogEntry& e : log_->Entries())
        reports += e.text == "Mesh 'Meshes/Nowhere' is not drawn: no such mesh";
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace engine
