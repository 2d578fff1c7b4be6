// The editor camera's drag: the clamp, the editor following the camera, the glide to the model
// when the finger lifts, and what holds it still.

#include <gtest/gtest.h>

#include "EditorTest.h"
#include "characters/editor/CameraDragController.h"
#include "platform/input/InputSystem.h"
#include "town/tutorial/TutotialManager.h"

namespace editor_testing {
namespace {

class EditorCameraTest : public EditorTest {
  protected:
    /// The editor with its camera handler wired to the editor, the first frames run and no
    /// tutorial step on screen.
    void OpenWired(bool clearTutorial = true) {
        Build(
            ReplaceAll(EditorScene(false, ""), R"({"type": "CameraDragController", "id": 11})",
                       R"({"type": "CameraDragController", "id": 11, "fields": {"_system": 10}})"));
        Step();
        TutotialManager* tutorial = TutotialManager::Instance();
        for (int i = 0; clearTutorial && tutorial && tutorial->tutShowing() && i < 5; ++i) {
            tutorial->DestroyTut(false);
            Step();
        }
    }
    static float CameraX() { return Require("EditorCamera")->GetTransform().Position().x; }
    static CameraDragController& Handler() {
        return *Require("EditorCamera")->GetComponent<CameraDragController>();
    }
    /// Presses at x, moves to each x (one frame each) and keeps the finger down.
    void Drag(float from, const std::vector<float>& to) {
        engine::SimulatedInput::Press(0, {from, 900});
        Step();
        for (float x : to) {
            engine::SimulatedInput::Move(0, {x, 900});
            Step();
        }
    }
};

TEST_F(EditorCameraTest, ADragMovesTheCameraAgainstTheFingerWithinZeroToFifteen) {
    OpenWired();
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_FLOAT_EQ(Handler().minClamp(), 0);
    EXPECT_FLOAT_EQ(Handler().maxClamp(), 15);
    Drag(1500, {1400});  // 100 px to the left: 1 to the right
    EXPECT_NEAR(CameraX(), 1, 1e-4f);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "abc"));
    Drag(1400, {400, -500});  // 2000 px to the left in all: stops at 15
    EXPECT_FLOAT_EQ(CameraX(), 15);
    Drag(-500, {1500, 2500});  // far to the right: stops at 0
    EXPECT_FLOAT_EQ(CameraX(), 0);
    engine::SimulatedInput::Release(0);
    Step();
}

TEST_F(EditorCameraTest, TheEditorFollowsTheCameraAndTheReleaseGlidesToItsModel) {
    OpenWired();
    Drag(1500, {1000});  // x 5: the second slot's model
    ASSERT_NEAR(CameraX(), 5, 1e-4f);
    Drag(1000, {900});  // x 6, past it
    engine::SimulatedInput::Release(0);
    Step();
    const float target = Editor().targetModel()->Position().x;
    EXPECT_NEAR(target, 5, 1e-4f);
    StepSeconds(0.1);
    EXPECT_GT(CameraX(), target);
    EXPECT_LT(CameraX(), 6);
    StepSeconds(0.2);
    EXPECT_NEAR(CameraX(), target, 1e-4f);
}

TEST_F(EditorCameraTest, TheClothingPanelAndATutorialStepHoldTheCamera) {
    OpenWired();
    UIManager::Instance()->ShowUI(UIType::CharacterCustomPanel);
    StepSeconds(0.5);
    Drag(1500, {1000});
    EXPECT_FLOAT_EQ(CameraX(), 0);  // no drag while the panel is open
    engine::SimulatedInput::Release(0);
    Step();
    Handler().MoveTarget(&Slot(2).GetTransform());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(CameraX(), 0);  // nor a glide
    UIManager::Instance()->HideUIInstant(UIType::CharacterCustomPanel);
    TutotialManager::Instance()->ShowTut(SceneTutorial::CreateCharacter, true);
    Step();
    ASSERT_TRUE(TutotialManager::Instance()->tutShowing());
    Drag(1500, {1000});
    engine::SimulatedInput::Release(0);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(CameraX(), 0);
}

TEST_F(EditorCameraTest, ANewDragEndsTheGlide) {
    OpenWired();
    Drag(1500, {1000, 900});  // x 6
    engine::SimulatedInput::Release(0);
    Step();             // the glide to x 5 starts
    Drag(900, {1000});  // back 1 to the left of where the glide had got
    const float held = CameraX();
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(CameraX(), held);
    engine::SimulatedInput::Release(0);
    Step();
}

}  // namespace
}  // namespace editor_testing
