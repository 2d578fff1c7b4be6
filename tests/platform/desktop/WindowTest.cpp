// The window path of the front end, on SDL's dummy video driver (a window without a display):
// the mouse as finger 0, close as quit, minimise and restore as pause and resume.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/input/Screen.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"
#include "support/UiScene.h"

namespace engine {
namespace {

// Records into the test's storage: Run ends with Engine::Quit, which destroys the component.
struct PauseLog {
    std::vector<bool> calls;
    bool quit = false;
};
class PauseRecorder : public Component {
  public:
    void OnPause(bool paused) override { log->calls.push_back(paused); }
    void OnQuit() override { log->quit = true; }
    PauseLog* log = nullptr;
};

class WindowTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        FrontEndOptions options;
        options.mode = FrontEndMode::Window;
        options.width = 640;
        options.height = 360;
        options.sound = false;
        frontEnd_ = std::make_unique<DesktopFrontEnd>(*engine_, options);
        std::string error;
        ASSERT_TRUE(frontEnd_->Open(error)) << error;
        Make("Recorder")->AddComponent<PauseRecorder>()->log = &pauses_;
    }
    void TearDown() override {
        frontEnd_.reset();
        EngineTest::TearDown();
    }
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void PushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<DesktopFrontEnd> frontEnd_;
    PauseLog pauses_;
};

TEST_F(WindowTest, MouseClickIsATapOnTheWidgetUnderIt) {
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_EQ(Screen::Height(), 360);
    UiTransform* canvas = testing::MakeOverlayCanvas();
    // A button in the top-left quarter of the screen (SDL's y runs down, the engine's up).
    UiTransform* rect = UiTransform::Create("Corner", canvas);
    rect->SetAnchors({0, 0.5f}, {0.5f, 1});
    rect->SetSizeDelta({0, 0});
    rect->GetSceneObject().AddComponent<Image>();
    int clicks = 0;
    Button* button = rect->GetSceneObject().AddComponent<Button>();
    button->OnClick().AddListener(button, [&] { ++clicks; });

    PushMouse(SDL_MOUSEBUTTONDOWN, 600, 340);  // bottom-right: misses
    PushMouse(SDL_MOUSEBUTTONUP, 600, 340);
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 60);  // top-left: hits
    PushMouse(SDL_MOUSEBUTTONUP, 100, 60);
    frontEnd_->Run(nullptr, 6);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, MinimiseAndRestorePauseAndResumeAndCloseQuits) {
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_CLOSE);
    int frames = frontEnd_->Run(nullptr, 100);
    EXPECT_EQ(pauses_.calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_TRUE(pauses_.quit);  // the quit callbacks ran
    EXPECT_EQ(frames, 0);
}

}  // namespace
}  // namespace engine
