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

#include "platform/data/AssetStore.h"
#include "platform/desktop/Desktop.h"
#include "platform/input/Camera.h"
#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

class SceneFillTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        assets_ = std::make_unique<testing::TempDir>();
        AssetStore::Current().SetRoot(assets_->Path());
        FrontEndOptions options;
        options.mode = FrontEndMode::Offscreen;
        options.width = kWidth;
        options.height = kHeight;
        options.assetsRoot = assets_->Path();
        frontEnd_ = std::make_unique<DesktopFrontEnd>(*engine_, options);
        std::string error;
        ASSERT_TRUE(frontEnd_->Open(error)) << error;
    }
    void TearDown() override {
        frontEnd_.reset();
        EngineTest::TearDown();
    }
    MeshRenderer* MakeMesh(const std::string& name, MeshShape shape, Color color, Vector3 at,
                           Vector3 angles = {}, Vector3 scale = {1, 1, 1}) {
        SceneObject* o = Make(name);
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetEulerAngles(angles);
        o->GetTransform().SetLocalScale(scale);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetShape(shape);
        auto material = std::make_shared<Material>(name);
        material->SetColor(color);
        r->SetRuntimeMaterial(material);
        return r;
    }
    // The frame drawn both ways, without stepping: with the drawers' own fills and without.
    void DrawBothWays(std::optional<PngImage> (&frames)[2]) {
        RenderModule& render = engine_->GetModule<RenderModule>();
        for (int way = 0; way < 2; ++way) {
            render.SetPixelFill(way == 0);
            render.OnRender();
            frames[way] = frontEnd_->Capture();
        }
        render.SetPixelFill(true);
    }

    std::unique_ptr<testing::TempDir> assets_;
    std::unique_ptr<DesktopFrontEnd> frontEnd_;
};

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
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (frames[0]->At(x, y) != frames[1]->At(x, y) && differing++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex
                              << frames[0]->At(x, y) << " filled, " << frames[1]->At(x, y)
                              << " by the renderer";
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
