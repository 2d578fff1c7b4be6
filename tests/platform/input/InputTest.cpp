/*
 * Feeds simulated finger events into the engine and checks the touch list, mouse values and log
 * messages that come out. Events wait in a queue until Step runs the input phase; that phase
 * updates the touches, then calls the pointer listeners, and component updates follow. A finger
 * therefore shows its new phase one Step after the call, and a finished touch stays listed for one
 * more frame.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class InputTest : public EngineTest {
  protected:
    // Phase of the touch of a finger this frame, or -1 when that finger has none.
    static int PhaseOf(int finger) {
        for (int i = 0; i < Input::TouchCount(); ++i)
            if (Input::GetTouch(i).fingerId == finger)
                return static_cast<int>(Input::GetTouch(i).phase);
        return -1;
    }
    // Plain integers for the touch phases, so that they can be compared with the result of
    // PhaseOf, where -1 means no touch.
    static constexpr int kBegan = 0, kMoved = 1, kStationary = 2, kEnded = 3, kCanceled = 4;
};

TEST_F(InputTest, NoFingerMeansDefinedValues) {
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector3::Zero());
    EXPECT_FALSE(Input::GetMouseButton(0));
    // An index out of range yields a filler touch with finger -1 and phase Canceled plus a log
    // entry, so a caller that forgets to check the count still reads defined values.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_EQ(t.position, Vector2::Zero());
    EXPECT_TRUE(log_->Contains("Input.GetTouch: index 0 is out of range (touch count 0)"));
    Input::GetTouch(-1);
    EXPECT_TRUE(log_->Contains("Input.GetTouch: index -1 is out of range (touch count 0)"));
}

TEST_F(InputTest, PhasesAcrossFrames) {
    SimulatedInput::Press(0, {100, 200});
    EXPECT_EQ(Input::TouchCount(), 0);  // applied at the next input phase
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), kBegan);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 200, 0));

    Step();
    EXPECT_EQ(PhaseOf(0), kStationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // Two moves in one frame merge into one Moved touch. The delta runs from the last frame's
    // position to the final one: (130, 180) minus (100, 200) is (30, -20).
    SimulatedInput::Move(0, {110, 190});
    SimulatedInput::Move(0, {130, 180});
    Step();
    EXPECT_EQ(PhaseOf(0), kMoved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 180));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20));

    SimulatedInput::Release(0);
    Step();
    EXPECT_EQ(PhaseOf(0), kEnded);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector3(130, 180, 0));  // last position stays
}

TEST_F(InputTest, PressAndReleaseInOneFrameGiveABeganFrameThenAnEndedFrame) {
    // The first frame takes the press and the move, so the touch begins at (20, 20) with no delta.
    // The release is held back to the second frame and the new press to the third; otherwise a
    // quick tap could pass without its Began or Ended phase being seen.
    SimulatedInput::Press(3, {10, 10});
    SimulatedInput::Move(3, {20, 20});
    SimulatedInput::Release(3);
    SimulatedInput::Press(3, {50, 50});  // waits behind the release
    Step();
    EXPECT_EQ(PhaseOf(3), kBegan);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 20));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::Zero());
    Step();
    EXPECT_EQ(PhaseOf(3), kEnded);
    Step();
    EXPECT_EQ(PhaseOf(3), kBegan);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 50));
}

TEST_F(InputTest, SeveralFingersKeepTheOrderTheyWentDown) {
    SimulatedInput::Press(5, {1, 1});
    Step();
    SimulatedInput::Press(2, {2, 2});
    // The cancelled finger keeps index 0 for its last frame, ahead of finger 2 although its id is
    // higher. One Step later it is gone and finger 2 moves up to index 0, so an index does not
    // identify a finger across frames.
    SimulatedInput::Cancel(5);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    Input::GetTouch(1);
    EXPECT_TRUE(log_->Contains("Input.GetTouch: index 1 is out of range (touch count 1)"));
}

TEST_F(InputTest, MisuseIsLoggedAndIgnored) {
    SimulatedInput::Move(1, {5, 5});
    SimulatedInput::Release(1);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(log_->Contains("SimulatedInput.Move: finger 1 is not down"));
    EXPECT_TRUE(log_->Contains("SimulatedInput.Release: finger 1 is not down"));
    SimulatedInput::Press(1, {5, 5});
    Step();
    // A second press on a finger that is down is dropped whole: it is logged and the touch stays
    // at (5, 5).
    SimulatedInput::Press(1, {6, 6});
    Step();
    EXPECT_TRUE(log_->Contains("SimulatedInput.Press: finger 1 is already down"));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
}

class TouchReader : public Component {
  public:
    // Starts at -1 so that an update that never ran can be told from one that saw zero touches.
    int seenInUpdate = -1;
    void OnFrame() override { seenInUpdate = Input::TouchCount(); }
};

TEST_F(InputTest, PointerListenersRunInTheInputPhaseAfterTouchesAreRead) {
    auto& input = engine_->GetModule<InputModule>();
    std::vector<std::string> calls;
    input.AddPointerListener([&] { calls.push_back("a" + std::to_string(Input::TouchCount())); });
    int b = input.AddPointerListener([&] { calls.push_back("b"); });
    // The exception must end up in the log and must not stop the frame: the component update still
    // runs and the next Step works.
    input.AddPointerListener([&] { throw std::runtime_error("listener broke"); });
    auto* reader = Make("reader")->AddComponent<TouchReader>();
    SimulatedInput::Press(0, {1, 1});
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b"}));
    EXPECT_EQ(reader->seenInUpdate, 1);
    EXPECT_TRUE(log_->ContainsFragment("listener broke"));
    input.RemovePointerListener(b);
    Step();
    EXPECT_EQ(calls.back(), "a1");
    // Two calls from the first Step and one from the second, after "b" was removed by the id it
    // got when added.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(InputTest, EachEngineStartsClean) {
    SimulatedInput::Press(0, {1, 1});
    Screen::SetSize(800, 600);
    Step();
    // The old engine is destroyed before the new one is built. Assigning directly would construct
    // the second engine while the first still exists.
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Screen::Width(), 1920);
}

}  // namespace
}  // namespace engine::testing
