// Playing input scripts into the engine: frames per command, touches as the game reads them,
// widget taps, checks and their failures.

#include <gtest/gtest.h>

#include "platform/desktop/ScriptRunner.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"
#include "support/UiScene.h"

namespace engine {
namespace {

// Runs short scripts against a canvas with one button and one label. Each click on the button
// raises clicks_ and rewrites the label, so a script can check the effect of its own taps. Play
// parses the text, lets the runner act before each engine step and records finger 0 after it. The
// tests then judge the run by its frame count, the touches, the clicks and the log.
class ScriptRunnerTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        UiTransform* canvas = testing::MakeOverlayCanvas();
        UiTransform* button = UiTransform::Create("OkButton", canvas);
        button->SetSizeDelta({300, 100});
        button->GetSceneObject().AddComponent<Image>();
        auto* b = button->GetSceneObject().AddComponent<Button>();
        UiTransform* label = UiTransform::Create("Label", canvas);
        label->SetAnchoredPosition({0, 300});
        label_ = label->GetSceneObject().AddComponent<Text>();
        label_->SetText("Ready");
        label_->SetRaycastTarget(false);
        b->OnClick().AddListener(b, [this] {
            ++clicks_;
            label_->SetText("Clicked " + std::to_string(clicks_));
        });
    }

    // Plays the script to its end; returns the frames run and records finger 0 each frame.
    int Play(const std::string& text, ScriptRunner::ScreenshotRequest onShot = {}) {
        auto parsed = InputScript::Parse(text);
        EXPECT_TRUE(parsed.ok);
        // Kept in a member so that a test can still ask for the failure count after Play returns;
        // another Play replaces it.
        runner_ = std::make_unique<ScriptRunner>(parsed.commands, std::move(onShot));
        int frames = 0;
        // The cap ends a script that would never finish. Quit is tested before the runner gets its
        // next turn, so commands after a quit are not played.
        while (frames < 1000 && !Application::QuitRequested()) {
            // False means the script is over and no frame is stepped, which is how a script
            // holding only a check counts 0 frames.
            if (!runner_->BeforeFrame(kFrame))
                break;
            engine_->Step(kFrame);
            // A frame without a finger stores a default Touch, which keeps one entry per frame.
            // The list is not cleared between calls to Play.
            touches_.push_back(Input::TouchCount() > 0 ? Input::GetTouch(0) : Touch{});
            ++frames;
        }
        return frames;
    }

    Text* label_ = nullptr;
    int clicks_ = 0;
    std::unique_ptr<ScriptRunner> runner_;
    std::vector<Touch> touches_;
};

TEST_F(ScriptRunnerTest, FramesEachCommandTakes) {
    struct Case {
        std::string script;
        int frames;
    };
    // Waits are turned into whole frames at 60 a second: 0.5 s is 30 and 0.1 s is 6, while 0.01 s,
    // less than one frame, still takes 1.
    std::vector<Case> cases = {
        {"expect-text Label Ready", 0},
        {"wait 0.5", 30},
        {"wait 0.01", 1},
        {"wait 0", 0},
        {"frames 3", 3},
        {"frames 0", 0},
        {"press 5 5\nmove 6 6\nrelease", 3},
        {"tap-at 1 1", 2},
        {"tap OkButton", 2},
        {"wait 0.1\nframes 2\nscreenshot a", 6 + 2 + 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Play(c.script), c.frames) << c.script;
}

TEST_F(ScriptRunnerTest, TouchesReachInputScaledFromTheReferenceScreen) {
    // Half the 1920 x 1080 that scripts are written for, so 960 540 in the script arrives as 480
    // 270.
    Screen::SetSize(960, 540);
    Play("press 1920 1080\nmove 960 540\nrelease");
    ASSERT_EQ(touches_.size(), 3u);
    EXPECT_EQ(touches_[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches_[0].fingerId, 0);
    EXPECT_EQ(touches_[0].position, Vector2(960, 540));
    EXPECT_EQ(touches_[1].phase, TouchPhase::Moved);
    EXPECT_EQ(touches_[1].position, Vector2(480, 270));
    EXPECT_EQ(touches_[2].phase, TouchPhase::Ended);
}

TEST_F(ScriptRunnerTest, TapClicksTheWidgetAndExpectTextSeesTheChange) {
    Play(
        "tap OkButton\nexpect-text Label Clicked 1\ntap Canvas/OkButton\nexpect-text Label Clicked "
        "2");
    EXPECT_EQ(clicks_, 2);
    EXPECT_EQ(runner_->Failures(), 0);
    EXPECT_TRUE(log_->Contains("Input script line 2: Label reads 'Clicked 1'"));
    EXPECT_TRUE(log_->Contains("Input script line 4: Label reads 'Clicked 2'"));
}

TEST_F(ScriptRunnerTest, FailedChecksAreCountedAndLogged) {
    // Three different failures: a widget that does not exist, a text that differs, and a widget
    // that has no text. The valid tap comes last to show that the script carries on.
    Play("tap Missing\nexpect-text Label Nope\nexpect-text OkButton x\ntap OkButton");
    EXPECT_EQ(runner_->Failures(), 3);
    EXPECT_TRUE(log_->Contains("Input script line 1: tap: no widget 'Missing'"));
    EXPECT_TRUE(
        log_->Contains("Input script line 2: expect-text Label: expected 'Nope', found 'Ready'"));
    EXPECT_TRUE(log_->Contains("Input script line 3: expect-text: no text at 'OkButton'"));
    EXPECT_EQ(clicks_, 1);  // the run goes on after a failure
}

TEST_F(ScriptRunnerTest, ScreenshotAndQuit) {
    std::vector<std::string> shots;
    int frames =
        Play("screenshot first\nquit\nwait 10", [&](const std::string& n) { shots.push_back(n); });
    EXPECT_EQ(shots, std::vector<std::string>{"first"});
    EXPECT_TRUE(Application::QuitRequested());
    // The wait of 10 seconds would add hundreds of frames if it were still played.
    EXPECT_EQ(frames, 2);  // the screenshot frame, then the quit frame
}

// Records the pause notifications it receives.
class PauseProbe : public Component {
  public:
    std::vector<bool> seen;
    void OnPause(bool paused) override { seen.push_back(paused); }
};

TEST_F(ScriptRunnerTest, PauseAndResumeSendTheEnginesPauseNotification) {
    auto* probe = Make("Probe")->AddComponent<PauseProbe>();
    // The comparison below covers order and number, so a repeated or dropped notification fails
    // too.
    EXPECT_EQ(Play("pause\nresume\npause"), 3);  // one frame each
    EXPECT_EQ(probe->seen, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace engine
