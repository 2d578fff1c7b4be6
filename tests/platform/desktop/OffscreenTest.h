#pragma once
// OffscreenTest: an engine drawn by an offscreen front end of kOffscreenWidth x kOffscreenHeight
// pixels over a temporary assets folder (screenshots go to its shots/), with the pieces the
// drawing tests build their scenes from: a main camera, a plain-coloured mesh and a frame read
// back after one step.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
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

    std::unique_ptr<TempDir> assets_;
    std::unique_ptr<DesktopFrontEnd> frontEnd_;
};

}  // namespace engine::testing
