// The scene's faces filled straight into the offscreen frame against the same scene drawn with
// every face going through the renderer: the frames agree pixel for pixel, with opaque and
// translucent solids at odd angles, a floor, a textured quad between them in the painter's order,
// particles, and an inset camera whose clip rect cuts the faces it shows (an unturned cube seen
// straight on, larger than the inset).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "OffscreenTest.h"
#include "platform/data/AssetStore.h"
#include "platform/desktop/Desktop.h"
#include "platform/input/Camera.h"
#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int kWidth = testing::kOffscreenWidth;
constexpr int kHeight = testing::kOffscreenHeight;

class SceneFillTest : public testing::OffscreenTest {};

TEST_F(SceneFillTest, FilledFacesGiveTheRenderersFrame) {
    std::string error;
    PngImage sheet{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 128}};
    ASSERT_TRUE(WritePngFile(assets_->Path() / "sprites" / "Sheet.png", sheet, error)) << error;

    SceneObject* eye = Make("Eye");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0.3f, 2.2f, -6});
    eye->GetTransform().SetEulerAngles({17, -4, 0});
    eye->AddComponent<Camera>();
    // An inset looking straight along +Z at a cube wider than its view.
    SceneObject* inset = Make("Inset");
    inset->GetTransform().SetPosition({2.4f, 0.3f, -8});
    auto* insetCamera = inset->AddComponent<Camera>();
    insetCamera->SetViewportRect(Rect(0.62f, 0.58f, 0.33f, 0.37f));
    insetCamera->SetOrthographic(true);
    insetCamera->SetOrthographicSize(0.4f);

    MakeMesh("Floor", MeshShape::Plane, Color(0.5f, 0.45f, 0.4f, 1), {0, -1, 2}, {},
             {0.8f, 1, 0.8f});
    MakeMesh("Turned", MeshShape::Cube, Color(0.2f, 0.4f, 0.8f, 1), {-1.5f, 0, 1}, {20, 35, 10});
    MakeMesh("Upright", MeshShape::Cube, Color(0.9f, 0.6f, 0.1f, 1), {2.4f, 0.3f, 0.5f});
    MakeMesh("Ball", MeshShape::Sphere, Color(0.3f, 0.8f, 0.3f, 1), {0.5f, 0.2f, 3});
    MakeMesh("Post", MeshShape::Cylinder, Color(0.7f, 0.2f, 0.6f, 1), {-0.6f, 0, 4}, {0, 0, 12});
    MakeMesh("Glass", MeshShape::Cube, Color(0.1f, 0.9f, 0.9f, 0.45f), {0.2f, 0.1f, 0.2f},
             {5, 50, 0}, {1.4f, 1.2f, 1.4f});
    auto* picture = MakeMesh("Picture", MeshShape::Quad, Color::White(), {0.4f, 0.4f, 1.6f},
                             {0, 10, 0}, {1.6f, 1.2f, 1});
    auto sheetMaterial = std::make_shared<Material>("Sheet");
    sheetMaterial->SetMainTexture("Sheet");
    picture->SetRuntimeMaterial(sheetMaterial);
    MakeMesh("Near", MeshShape::Cube, Color(0.8f, 0.1f, 0.1f, 1), {-0.3f, -0.6f, -4.5f},
             {0, 30, 0});
    Make("Sparks")->AddComponent<ParticleSystem>()->Play();
    Step(1);

    std::optional<PngImage> frames[2];
    DrawBothWays(frames);
    ASSERT_TRUE(frames[0] && frames[1]);
    EXPECT_GT(frames[0]->DistinctColors(), 20);
    ExpectSameFrames(*frames[0], *frames[1]);
}

}  // namespace
}  // namespace engine
