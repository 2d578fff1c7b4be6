// Frames drawn offscreen: meshes through the main camera, UI on top with fills, alpha, sprites
// and text, and screenshots of what was drawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "OffscreenTest.h"
#include "platform/data/AssetStore.h"
#include "platform/desktop/Desktop.h"
#include "platform/input/Camera.h"
#include "platform/input/Screen.h"
#include "platform/media/Material.h"
#include "platform/media/MeshRenderer.h"
#include "platform/ui/Ui.h"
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
bool IsBackground(Rgb c) {
    return c.r == 154 && c.g == 196 && c.b == 226;
}

class RenderTest : public testing::OffscreenTest {
  protected:
    UiTransform* MakeCanvas() {
        UiTransform* canvas = UiTransform::Create("Canvas");
        canvas->GetSceneObject().AddComponent<Canvas>();
        canvas->GetSceneObject().AddComponent<UiScaler>();  // 1920 units span the 320 pixels
        return canvas;
    }
    // An image filling the given anchor box of its parent.
    Image* MakeImage(const std::string& name, Transform* parent, Vector2 min, Vector2 max,
                     Color c) {
        UiTransform* rect = UiTransform::Create(name, parent);
        rect->SetAnchors(min, max);
        rect->SetSizeDelta({0, 0});
        auto* image = rect->GetSceneObject().AddComponent<Image>();
        image->SetColor(c);
        return image;
    }
};

TEST_F(RenderTest, ScreenFollowsTheSurfaceAndAnEmptySceneIsBackground) {
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);
    PngImage frame = Frame();
    EXPECT_EQ(frame.width, kWidth);
    EXPECT_EQ(frame.height, kHeight);
    EXPECT_EQ(frame.DistinctColors(), 1);
    EXPECT_TRUE(IsBackground(PixelAt(frame, 10, 10)));
}

TEST_F(RenderTest, MeshesDrawInTheirColourNearestInFront) {
    MakeCamera();
    MeshRenderer* red = MakeMesh("Red", MeshShape::Cube, Color::Red(), {0, 0, 0});
    PngImage frame = Frame();
    Rgb center = PixelAt(frame, kWidth / 2, kHeight / 2);
    EXPECT_GT(center.r, 100);
    EXPECT_EQ(center.g, 0);
    EXPECT_EQ(center.b, 0);
    EXPECT_TRUE(IsBackground(PixelAt(frame, 5, 5)));

    MakeMesh("Blue", MeshShape::Sphere, Color::Blue(), {0, 0, -1.5f});  // nearer, drawn later
    Rgb covered = PixelAt(Frame(), kWidth / 2, kHeight / 2);
    EXPECT_EQ(covered.r, 0);
    EXPECT_GT(covered.b, 100);

    red->SetEnabled(false);
    MakeMesh("Behind", MeshShape::Cube, Color::Green(), {0, 0, -8});  // behind the camera
    frame = Frame();
    int redPixels = 0, greenPixels = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Rgb c = PixelAt(frame, x, y);
            redPixels += c.r > 100 && c.g == 0 && c.b == 0;
            greenPixels += c.g > 100 && c.r == 0 && c.b == 0;
        }
    EXPECT_EQ(redPixels, 0);
    EXPECT_EQ(greenPixels, 0);
}

// An offscreen scripted run draws only the frames its screenshots need: between them the last
// drawn frame stays, and a pending screenshot draws the scene as it is then.
TEST_F(RenderTest, DrawingOnlyForScreenshotsSkipsTheFramesBetween) {
    MakeCamera();
    MeshRenderer* red = MakeMesh("Red", MeshShape::Cube, Color::Red(), {0, 0, 0});
    EXPECT_GT(PixelAt(Frame(), kWidth / 2, kHeight / 2).r, 100);

    RenderModule& render = engine_->GetModule<RenderModule>();
    render.SetDrawOnlyForScreenshots(true);
    red->SetEnabled(false);
    EXPECT_GT(PixelAt(Frame(), kWidth / 2, kHeight / 2).r, 100);  // not drawn again

    frontEnd_->RequestScreenshot("now");
    EXPECT_TRUE(IsBackground(PixelAt(Frame(), kWidth / 2, kHeight / 2)));
    EXPECT_EQ(render.ScreenshotsWritten(), 1);
    EXPECT_TRUE(std::filesystem::exists(assets_->Path() / "shots" / "now.png"));
}

// The drawer keeps its buffers and paints opaque faces without blending: a translucent face in
// front still mixes with what is behind it, and what changed in one frame shows in the next.
TEST_F(RenderTest, TranslucentFacesBlendAndChangesShowInTheNextFrame) {
    Camera* camera = MakeCamera();
    MakeMesh("Wall", MeshShape::Cube, Color::Red(), {0, 0, 0})
        ->GetTransform()
        .SetLocalScale({20, 20, 1});
    MeshRenderer* glass = MakeMesh("Glass", MeshShape::Cube, Color(0, 0, 1, 0.5f), {0, 0, -2});
    Rgb mixed = PixelAt(Frame(), kWidth / 2, kHeight / 2);
    EXPECT_GT(mixed.r, 40);
    EXPECT_GT(mixed.b, 40);

    // Destroyed and added during a frame: gone and drawn from the next frame on.
    Destroy(&glass->GetSceneObject());
    MeshRenderer* added = nullptr;
    struct AddOnFrame : Component {
        std::function<void()> run;
        void OnFrame() override {
            if (run)
                run();
            run = nullptr;
        }
    };
    Make("Adder")->AddComponent<AddOnFrame>()->run = [&] {
        added = MakeMesh("Green", MeshShape::Cube, Color::Green(), {2, 0, -2});
    };
    Frame();  // the destroy takes effect at this frame's end
    ASSERT_NE(added, nullptr);
    PngImage frame = Frame();
    Rgb center = PixelAt(frame, kWidth / 2, kHeight / 2);
    EXPECT_EQ(center.b, 0);
    EXPECT_GT(center.r, 100);
    Vector3 green = camera->WorldToScreenPoint({2, 0, -2});
    Rgb atGreen =
        PixelAt(frame, static_cast<int>(green.x), kHeight - 1 - static_cast<int>(green.y));
    EXPECT_GT(atGreen.g, 100);
    EXPECT_EQ(atGreen.r, 0);

    // A camera moved between frames: the next frame projects through its new pose.
    camera->GetTransform().SetPosition({2, 0, -5});
    Rgb moved = PixelAt(Frame(), kWidth / 2, kHeight / 2);
    EXPECT_GT(moved.g, 100);
    EXPECT_EQ(moved.r, 0);
}

TEST_F(RenderTest, PlaneReachingBehindTheCameraIsClippedNotDropped) {
    Camera* camera = MakeCamera();
    camera->GetTransform().SetPosition({0, 2, -5});
    camera->GetTransform().SetEulerAngles({20, 0, 0});
    MakeMesh("Floor", MeshShape::Plane, Color::Green(), {0, 0, 0})
        ->GetTransform()
        .SetLocalScale({5, 1, 5});
    Rgb bottom = PixelAt(Frame(), kWidth / 2, kHeight - 2);
    EXPECT_GT(bottom.g, 100);
    EXPECT_EQ(bottom.r, 0);
}

TEST_F(RenderTest, UiDrawsOverTheSceneWithFillAndAlpha) {
    MakeCamera();
    MakeMesh("Red", MeshShape::Cube, Color::Red(), {0, 0, 0})
        ->GetTransform()
        .SetLocalScale({20, 20, 1});
    UiTransform* canvas = MakeCanvas();
    Image* fill = MakeImage("Fill", canvas, {0, 0}, {0.5f, 1}, Color::Green());
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    fill->SetFillAmount(0.5f);  // the left quarter of the screen
    Image* half = MakeImage("Half", canvas, {0.5f, 0}, {1, 0.5f}, Color(0, 0, 1, 0.5f));
    Image* hidden = MakeImage("Hidden", canvas, {0.75f, 0.5f}, {1, 1}, Color::White());
    hidden->GetSceneObject().AddComponent<UiGroup>()->SetAlpha(0);
    (void)half;

    PngImage frame = Frame();
    Rgb quarter = PixelAt(frame, 40, 90);
    EXPECT_EQ(quarter.g, 255);
    EXPECT_EQ(quarter.r, 0);
    Rgb unfilled = PixelAt(frame, 120, 90);  // fill stops here: the red scene shows
    EXPECT_GT(unfilled.r, 100);
    EXPECT_EQ(unfilled.g, 0);
    Rgb blended = PixelAt(frame, 240, 170);  // half-transparent blue over red
    EXPECT_NEAR(blended.b, 128, 2);
    EXPECT_GT(blended.r, 40);
    Rgb underHidden = PixelAt(frame, 300, 10);
    EXPECT_GT(underHidden.r, 100);
    EXPECT_EQ(underHidden.g, 0);

    fill->SetFillMethod(FillMethod::Radial360);
    fill->SetFillAmount(0.25f);  // clockwise from the bottom: the lower-left quarter of its rect
    frame = Frame();
    EXPECT_EQ(PixelAt(frame, 20, 170).g, 255);
    EXPECT_EQ(PixelAt(frame, 60, 10).g, 0);
}

TEST_F(RenderTest, SpriteFilesAndTextAreDrawn) {
    // Left half red, right half blue (four texels, so nearest sampling cannot blur the halves).
    PngImage checker{4, 1, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
    std::string error;
    ASSERT_TRUE(WritePngFile(assets_->Path() / "sprites" / "pair.png", checker, error)) << error;
    Ref<Sprite> sprite = AssetStore::Current().Add<Sprite>(
        "pair", std::make_unique<Sprite>("pair", Vector2(4, 1), "pair.png"));
    UiTransform* canvas = MakeCanvas();
    MakeImage("Picture", canvas, {0, 0}, {0.5f, 1}, Color::White())->SetSprite(sprite);
    UiTransform* textRect = UiTransform::Create("Caption", canvas);
    textRect->SetAnchors({0.5f, 0}, {1, 1});
    textRect->SetSizeDelta({0, 0});
    auto* text = textRect->GetSceneObject().AddComponent<Text>();
    text->SetText("<b>Hello</b>");
    text->SetFontSize(200);
    text->SetColor(Color::Black());
    text->SetAlignment(TextAnchor::MiddleCenter);

    PngImage frame = Frame();
    Rgb left = PixelAt(frame, 20, 90), right = PixelAt(frame, 140, 90);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.b, 0);
    EXPECT_EQ(right.b, 255);
    EXPECT_EQ(right.r, 0);
    int dark = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = kWidth / 2; x < kWidth; ++x) {
            Rgb c = PixelAt(frame, x, y);
            dark += c.r < 60 && c.g < 60 && c.b < 60;
        }
    EXPECT_GT(dark, 50);  // glyphs drawn (tags are not shown as text)
}

// The drawers fill pictures, texts and plain rects into the offscreen frame themselves; the same
// interface drawn with every part going through the renderer gives the same frame: pictures
// scaled, tinted, faded, partly transparent, cut at the screen's edges, sliced, filled and turned,
// plain and raw rects, texts in colour and in white, over a scene.
TEST_F(RenderTest, OwnFillDrawsWhatTheRendererDraws) {
    std::string error;
    PngImage cutout{3, 2, {255, 0, 0,   255, 0,   0,   0, 0,   0, 255, 0, 255,  //
                           9,   9, 200, 255, 200, 200, 0, 255, 0, 0,   0, 0}};
    PngImage soft{2, 2, {255, 255, 255, 40, 10, 200, 30, 128, 0, 0, 0, 0, 90, 0, 90, 220}};
    PngImage solid{5, 3, std::vector<std::uint8_t>(60, 200)};
    for (std::size_t i = 0; i < solid.pixels.size(); i += 4)
        solid.pixels[i + 3] = 255, solid.pixels[i] = static_cast<std::uint8_t>(i * 13);
    std::map<std::string, Ref<Sprite>> sprites;
    for (auto [name, picture] :
         {std::pair{"cutout", &cutout}, {"soft", &soft}, {"solid", &solid}}) {
        ASSERT_TRUE(WritePngFile(assets_->Path() / "sprites" / (std::string(name) + ".png"),
                                 *picture, error))
            << error;
        sprites[name] = AssetStore::Current().Add<Sprite>(
            name, std::make_unique<Sprite>(name,
                                           Vector2(static_cast<float>(picture->width),
                                                   static_cast<float>(picture->height)),
                                           std::string(name) + ".png"));
    }
    auto sprite = [&](const char* name) { return sprites[name]; };
    MakeCamera();
    MakeMesh("Red", MeshShape::Cube, Color::Red(), {0, 0, 0});
    UiTransform* canvas = MakeCanvas();
    MakeImage("Backdrop", canvas, {-0.01f, -0.02f}, {1.013f, 0.5f}, Color::White())
        ->SetSprite(sprite("solid"));
    MakeImage("Scaled", canvas, {0.1f, 0.3f}, {0.45f, 0.93f}, Color::White())
        ->SetSprite(sprite("cutout"));
    MakeImage("Tinted", canvas, {0.4f, 0.1f}, {0.7f, 0.6f}, Color(0.8f, 0.3f, 0.9f, 0.7f))
        ->SetSprite(sprite("soft"));
    MakeImage("Faded", canvas, {0.55f, 0.45f}, {1.2f, 1.1f}, Color(1, 1, 1, 0.45f))
        ->SetSprite(sprite("cutout"));
    MakeImage("Soft", canvas, {0.6f, 0.0f}, {0.83f, 0.37f}, Color::White())
        ->SetSprite(sprite("soft"));
    Image* sliced = MakeImage("Sliced", canvas, {0.0f, 0.6f}, {0.2f, 0.8f}, Color::White());
    sliced->SetSprite(sprite("solid"));
    sliced->SetType(ImageType::Sliced);
    Image* filled = MakeImage("Filled", canvas, {0.2f, 0.0f}, {0.5f, 0.3f}, Color::White());
    filled->SetSprite(sprite("cutout"));
    filled->SetType(ImageType::Filled);
    filled->SetFillMethod(FillMethod::Radial360);
    filled->SetFillAmount(0.6f);
    Image* turned = MakeImage("Turned", canvas, {0.7f, 0.6f}, {0.9f, 0.9f}, Color::White());
    turned->SetSprite(sprite("solid"));
    turned->GetUiTransform()->SetLocalEulerAngles({0, 0, 25});
    MakeImage("Plain", canvas, {0.33f, 0.51f}, {0.77f, 0.83f}, Color(0.1f, 0.7f, 0.4f, 0.6f));
    MakeImage("Opaque", canvas, {0.91f, 0.013f}, {0.997f, 0.27f}, Color(0.1f, 0.2f, 0.9f, 1));
    UiTransform* raw = UiTransform::Create("Raw", canvas);
    raw->SetAnchors({0.05f, 0.05f}, {0.15f, 0.25f});
    raw->SetSizeDelta({0, 0});
    raw->GetSceneObject().AddComponent<TextureImage>()->SetColor(Color(1, 1, 0, 0.3f));
    for (auto [name, color, min] : {std::tuple{"White", Color::White(), Vector2(0.0f, 0.0f)},
                                    {"Dark", Color(0.1f, 0.1f, 0.3f, 0.8f), Vector2(0.3f, 0.4f)}}) {
        UiTransform* rect = UiTransform::Create(name, canvas);
        rect->SetAnchors(min, min + Vector2(0.6f, 0.5f));
        rect->SetSizeDelta({0, 0});
        auto* text = rect->GetSceneObject().AddComponent<Text>();
        text->SetText("Xin chào 12");
        text->SetFontSize(90);
        text->SetColor(color);
    }
    Step(1);  // lay the interface out

    std::optional<PngImage> frames[2];
    DrawBothWays(frames);
    ASSERT_TRUE(frames[0] && frames[1]);
    EXPECT_GT(frames[0]->DistinctColors(), 30);
    ExpectSameFrames(*frames[0], *frames[1]);
}

// Over an opaque full-screen backdrop a frame paints again only what the frame before drew over
// it: whatever moved, changed, went or came, each frame is the one the renderer draws afresh.
TEST_F(RenderTest, FramesOverTheSameBackdropShowEveryChange) {
    std::string error;
    PngImage backdrop{4, 3, std::vector<std::uint8_t>(48, 255)};
    for (std::size_t i = 0; i < backdrop.pixels.size(); i += 4)
        backdrop.pixels[i] = static_cast<std::uint8_t>(i * 20),
        backdrop.pixels[i + 1] = static_cast<std::uint8_t>(255 - i * 5);
    ASSERT_TRUE(WritePngFile(assets_->Path() / "sprites" / "back.png", backdrop, error)) << error;
    Ref<Sprite> sprite = AssetStore::Current().Add<Sprite>(
        "back", std::make_unique<Sprite>("back", Vector2(4, 3), "back.png"));
    MakeCamera();
    MakeMesh("Red", MeshShape::Cube, Color::Red(), {0, 0, 0});  // hidden by the backdrop
    UiTransform* canvas = MakeCanvas();
    MakeImage("Back", canvas, {0, 0}, {1, 1}, Color::White())->SetSprite(sprite);
    Image* mover = MakeImage("Mover", canvas, {0.1f, 0.1f}, {0.3f, 0.4f}, Color(0, 0, 1, 0.6f));
    Image* blinker = MakeImage("Blinker", canvas, {0.6f, 0.5f}, {0.9f, 0.9f}, Color::Green());
    UiTransform* label = UiTransform::Create("Label", canvas);
    label->SetAnchors({0.2f, 0.5f}, {0.8f, 0.8f});
    label->SetSizeDelta({0, 0});
    auto* text = label->GetSceneObject().AddComponent<Text>();
    text->SetFontSize(80);
    text->SetColor(Color(1, 1, 0, 1));
    // A full-screen image drawn clear (a touch blocker) draws nothing until it is tinted.
    Image* veil = MakeImage("Veil", canvas, {0, 0}, {1, 1}, Color(0, 0, 0, 0));

    RenderModule& render = engine_->GetModule<RenderModule>();
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] {
            mover->GetUiTransform()->SetAnchors({0.5f, 0.0f}, {0.75f, 0.3f});
        },
        [&] { text->SetText("Một"); },
        [&] { text->SetText("Hai ba bốn năm"); },
        [&] { blinker->GetSceneObject().SetActive(false); },
        [&] { mover->SetColor(Color(1, 0, 1, 0.3f)); },
        [&] { blinker->GetSceneObject().SetActive(true); },
        [&] { text->SetText(""); },
        [&] {
            mover->GetUiTransform()->SetAnchors({-0.1f, 0.7f}, {0.2f, 1.1f});
        },
        [&] { veil->SetColor(Color(0.2f, 0, 0.1f, 0.4f)); },
        [&] { veil->SetColor(Color(0, 0, 0, 0)); },
        [&] { text->SetText("Xin chào các bạn ở khắp nơi"); },
    };
    for (std::size_t k = 0; k < changes.size(); ++k) {
        changes[k]();
        PngImage kept = Frame();  // over the previous frame
        render.SetPixelFill(false);
        render.OnRender();  // the same frame, all drawn by the renderer
        std::optional<PngImage> fresh = frontEnd_->Capture();
        render.SetPixelFill(true);
        render.OnRender();  // drawn whole again, for the next frame to build on
        ASSERT_TRUE(fresh);
        EXPECT_TRUE(kept.pixels == fresh->pixels) << "after change " << k;
    }
}

TEST_F(RenderTest, ScreenshotsWriteTheDrawnFrame) {
    MakeCamera();
    MakeMesh("Red", MeshShape::Cube, Color::Red(), {0, 0, 0});
    frontEnd_->RequestScreenshot("shot");
    Step(1);
    EXPECT_TRUE(
        log_->Contains("Screenshot written: " + (assets_->Path() / "shots" / "shot.png").string()));
    std::string error;
    auto image = ReadPngFile(assets_->Path() / "shots" / "shot.png", error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, kWidth);
    EXPECT_EQ(image->height, kHeight);
    EXPECT_GT(PixelAt(*image, kWidth / 2, kHeight / 2).r, 100);
    // The file holds exactly the frame that was drawn.
    auto drawn = frontEnd_->Capture();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(image->pixels, drawn->pixels);
}

TEST_F(RenderTest, ADamagedSpriteFileIsRefusedWithAnErrorNamingIt) {
    const auto file = assets_->Path() / "sprites" / "broken.png";
    std::filesystem::create_directories(file.parent_path());
    PngImage picture{2, 2, std::vector<std::uint8_t>(16, 255)};
    std::vector<std::uint8_t> bytes = EncodePng(picture);
    bytes.resize(bytes.size() / 2);  // cut off in the middle of its data
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    Ref<Sprite> sprite = AssetStore::Current().Add<Sprite>(
        "broken", std::make_unique<Sprite>("broken", Vector2(2, 2), "broken.png"));
    UiTransform* canvas = MakeCanvas();
    MakeImage("Picture", canvas, {0, 0}, {1, 1}, Color::Green())->SetSprite(sprite);

    PngImage frame = Frame();
    const std::string prefix = "Desktop: sprite not drawn: " + file.string() + ": ";
    EXPECT_EQ(log_->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log_->ContainsFragment(prefix)) << ::testing::PrintToString(log_->Texts());
    // Drawn as a plain rectangle of the image's colour instead.
    EXPECT_EQ(PixelAt(frame, kWidth / 2, kHeight / 2).g, 255);
    EXPECT_EQ(PixelAt(frame, kWidth / 2, kHeight / 2).r, 0);
}

}  // namespace
}  // namespace engine
