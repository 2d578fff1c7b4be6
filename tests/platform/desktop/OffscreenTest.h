#pragma once
// OffscreenTest: an engine drawn by an offscreen front end of kOffscreenWidth x kOffscreenHeight
// pixels over a temporary assets folder (screenshots go to its shots/), with the pieces the
// drawing tests build their scenes from: a main camera, a plain-coloured mesh and a frame read
// back after one step.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/AssetStore.h"
#include "platform/desktop/Desktop.h"
#include "platform/input/Camera.h"
#include "platform/media/Material.h"
#include "platform/media/MeshRenderer.h"
#include "support/EngineTest.h"

namespace engine::testing {

constexpr int kOffscreenWidth = 320;
constexpr int kOffscreenHeight = 180;

class OffscreenTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        assets_ = std::make_unique<TempDir>();
        AssetStore::Current().SetRoot(assets_->Path());
        FrontEndOptions options;
        options.mode = FrontEndMode::Offscreen;
        options.width = kOffscreenWidth;
        options.height = kOffscreenHeight;
        options.assetsRoot = assets_->Path();
        options.screenshotDir = assets_->Path() / "shots";
        options.sound = false;
        frontEnd_ = std::make_unique<DesktopFrontEnd>(*engine_, options);
        std::string error;
        ASSERT_TRUE(frontEnd_->Open(error)) << error;
    }
    void TearDown() override {
        frontEnd_.reset();
        EngineTest::TearDown();
    }

    /// The main camera, at position looking along +Z.
    Camera* MakeCamera(Vector3 position = {0, 0, -5}) {
        SceneObject* eye = Make("Eye");
        eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition(position);
        return eye->AddComponent<Camera>();
    }
    /// A mesh of shape in a material of colour of its own.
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
    /// Steps one frame and reads back what it drew.
    PngImage Frame() {
        Step(1);
        auto frame = frontEnd_->Capture();
        EXPECT_TRUE(frame);
        return frame ? *frame : PngImage{};
    }

    /// Draws the frame as it stands (no step) twice: [0] with the drawers' own fills, [1] with
    /// everything through the renderer; the fills are on again afterwards.
    void DrawBothWays(std::optional<PngImage> (&frames)[2]) {
        RenderModule& render = engine_->GetModule<RenderModule>();
        for (int way = 0; way < 2; ++way) {
            render.SetPixelFill(way == 0);
            render.OnRender();
            frames[way] = frontEnd_->Capture();
        }
        render.SetPixelFill(true);
    }
    /// Fails for the frames' differing pixels, naming the first few.
    static void ExpectSameFrames(const PngImage& filled, const PngImage& rendered) {
        ASSERT_EQ(filled.width, rendered.width);
        ASSERT_EQ(filled.height, rendered.height);
        int differing = 0;
        for (int y = 0; y < filled.height; ++y)
            for (int x = 0; x < filled.width; ++x)
                if (filled.At(x, y) != rendered.At(x, y) && differing++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex
                                  << filled.At(x, y) << " filled, " << rendered.At(x, y)
                                  << " by the renderer";
        EXPECT_EQ(differing, 0);
    }

    std::unique_ptr<TempDir> assets_;
    std::unique_ptr<DesktopFrontEnd> frontEnd_;
};

}  // namespace engine::testing
