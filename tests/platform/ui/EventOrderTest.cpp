// Pointer event routing: order of events for taps, drags, swipes and two fingers; clicks never
// after a drag; handlers on ancestors; fall-through to the scene; guarded handlers.

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class EventOrderTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas_ = MakeCanvas("Canvas");
        a_ = MakeImage("A", canvas_, {-300, 0}, {200, 200});  // centre (660, 540)
        b_ = MakeImage("B", canvas_, {300, 0}, {200, 200});   // centre (1260, 540)
        Record(a_);
        Record(b_);
    }
    UiTransform* canvas_ = nullptr;
    Image* a_ = nullptr;
    Image* b_ = nullptr;
};

TEST_F(EventOrderTest, TapIsDownUpClick) {
    UiTestDriver::Press({660, 540});
    EXPECT_EQ(events_, (Lines{"enter A", "down A"}));
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUi(0));
    UiTestDriver::Release();
    EXPECT_EQ(events_, (Lines{"enter A", "down A", "up A", "click A", "exit A"}));
}

TEST_F(EventOrderTest, SmallMovesStayATapAndTheThresholdScalesWithTheScreen) {
    UiTestDriver::DragAt({660, 540}, {669, 540}, 3);  // 9 px < 10 reference px
    EXPECT_EQ(events_, (Lines{"enter A", "down A", "up A", "click A", "exit A"}));
    events_.clear();
    Screen::SetSize(960, 540);  // threshold now 5 px; A is centred at (330, 270)
    UiTestDriver::DragAt({330, 270}, {336, 270}, 1);
    EXPECT_EQ(events_, (Lines{"enter A", "down A", "beginDrag A", "drag A", "up A", "drop A",
                              "endDrag A", "exit A"}));
}

TEST_F(EventOrderTest, DragAcrossElementsDropsOnTheTargetAndNeverClicks) {
    UiTestDriver::Press({660, 540});
    UiTestDriver::Move({690, 540});   // past the threshold, still over A
    UiTestDriver::Move({690, 540});   // no movement: no drag event
    UiTestDriver::Move({1260, 540});  // over B
    UiTestDriver::Release();
    EXPECT_EQ(events_, (Lines{"enter A", "down A", "beginDrag A", "drag A", "exit A", "enter B",
                              "drag A", "up A", "drop B", "endDrag A", "exit B"}));
}

TEST_F(EventOrderTest, DragBackOntoThePressedElementStillGivesNoClick) {
    UiTestDriver::DragAt({660, 540}, {700, 540}, 2);
    UiTestDriver::Move({660, 540});  // the finger is already up: this move is refused
    Lines expected{"enter A", "down A", "beginDrag A", "drag A", "drag A",
                   "up A",    "drop A", "endDrag A",   "exit A"};
    EXPECT_EQ(events_, expected);
}

TEST_F(EventOrderTest, SwipeThroughTheDriverGivesTwoDragSteps) {
    ASSERT_TRUE(UiTestDriver::Swipe("Canvas/A", {-200, 0}));
    EXPECT_EQ(events_, (Lines{"enter A", "down A", "beginDrag A", "drag A", "exit A", "drag A",
                              "up A", "endDrag A"}));
}

TEST_F(EventOrderTest, TwoFingersAreRoutedIndependently) {
    SimulatedInput::Press(0, {660, 540});
    SimulatedInput::Press(1, {1260, 540});
    Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    SimulatedInput::Release(1);
    SimulatedInput::Move(0, {720, 540});
    Step();
    SimulatedInput::Release(0);
    Step();
    EXPECT_EQ(events_, (Lines{"enter A", "down A", "enter B #1", "down B #1", "beginDrag A",
                              "drag A", "up B #1", "click B #1", "exit B #1", "up A", "drop A",
                              "endDrag A", "exit A"}));
}

TEST_F(EventOrderTest, ReleaseOffThePressedElementGivesNoClick) {
    // A press-only element (no drag handler, so no drag starts) lifted just outside its box.
    UiTransform* c =
        MakeRect("C", canvas_, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {20, 20});
    c->GetSceneObject().AddComponent<Image>();
    c->GetSceneObject().AddComponent<PressOnly>()->log = &events_;
    UiTestDriver::DragAt({960, 840}, {968, 840}, 1);  // still inside the 20 px box
    EXPECT_EQ(events_, (Lines{"down C", "click C"}));
    events_.clear();
    UiTestDriver::DragAt({960, 840}, {972, 840}, 1);  // lifted outside
    EXPECT_EQ(events_, (Lines{"down C"}));
}

TEST_F(EventOrderTest, ADragOwnedByAnAncestorTakesThePressAwayFromTheChild) {
    // A scroll-view-like parent with drag handlers, a button-like child with press and click.
    UiTransform* list =
        MakeRect("List", canvas_, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {400, 100});
    list->GetSceneObject().AddComponent<Image>();
    Record(list->GetSceneObject().GetComponent<Image>().Get())->recordHover = false;
    UiTransform* item =
        MakeRect("Item", list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
    item->GetSceneObject().AddComponent<Image>();
    item->GetSceneObject().AddComponent<PressOnly>()->log = &events_;
    UiTestDriver::DragAt({960, 240}, {1000, 240}, 2);
    // The item's press is given up at drag start (it has no up handler to show it); the drop
    // lands on the list, the nearest drop handler above the item.
    EXPECT_EQ(events_, (Lines{"down Item", "beginDrag List", "drag List", "drag List", "drop List",
                              "endDrag List"}));
}

TEST_F(EventOrderTest, HandlersAreFoundOnTheNearestAncestor) {
    // A full-screen surface with a decorative child: touches on the child reach the surface.
    UiTransform* surface =
        MakeRect("Surface", canvas_, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    surface->SetAsFirstSibling();
    surface->GetSceneObject().AddComponent<Image>();
    Record(surface->GetSceneObject().GetComponent<Image>().Get())->recordHover = false;
    Image* deco = MakeImage("Deco", surface, {0, 400}, {100, 100});
    UiTestDriver::TapAt({960, 940});
    EXPECT_EQ(TopAt({960, 940}), "Deco");
    EXPECT_EQ(events_, (Lines{"down Surface", "up Surface", "click Surface"}));
    // A disabled handler is no handler: the press climbs past it.
    events_.clear();
    auto* own = deco->GetSceneObject().AddComponent<Recorder>();
    own->log = &events_;
    own->SetEnabled(false);
    UiTestDriver::TapAt({960, 940});
    EXPECT_EQ(events_, (Lines{"down Surface", "up Surface", "click Surface"}));
}

TEST_F(EventOrderTest, TouchesOutsideTheUiFallThroughToTheScene) {
    UiTestDriver::Press({100, 100});
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUi(0));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUi());
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    UiTestDriver::Release();
    EXPECT_TRUE(events_.empty());
}

TEST_F(EventOrderTest, ElementsDestroyedOrSwitchedOffMidGestureGetNothingMore) {
    UiTestDriver::Press({660, 540});
    UiTestDriver::Move({700, 540});
    Destroy(&a_->GetSceneObject());
    UiTestDriver::Step();  // the destroy takes effect at the end of this frame
    UiTestDriver::Move({720, 540});
    UiTestDriver::Release();
    EXPECT_EQ(events_, (Lines{"enter A", "down A", "beginDrag A", "drag A"}));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUi(0));

    // Switching the event system off cancels the gesture: up, end-drag and exit, no click.
    events_.clear();
    UiTestDriver::Press({1260, 540});
    UiTestDriver::Move({1300, 540});
    EventSystem::Current().SetEnabled(false);
    EXPECT_EQ(events_,
              (Lines{"enter B", "down B", "beginDrag B", "drag B", "up B", "endDrag B", "exit B"}));
    UiTestDriver::Release();
    EventSystem::Current().SetEnabled(true);
    UiTestDriver::Step();
    EXPECT_EQ(events_.size(), 7u);
}

class Thrower : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("up survived"); }
};

TEST_F(EventOrderTest, AThrowingHandlerIsLoggedAndTheGestureGoesOn) {
    b_->GetSceneObject().AddComponent<Thrower>()->log = &events_;
    UiTestDriver::TapAt({1260, 540});
    EXPECT_TRUE(log_->ContainsFragment("OnPointerDown of "));
    EXPECT_TRUE(log_->ContainsFragment("boom"));
    EXPECT_EQ(events_, (Lines{"enter B", "down B", "up B", "up survived", "click B", "exit B"}));
}

TEST_F(EventOrderTest, ButtonClicksOnlyWhenInteractable) {
    int clicks = 0;
    auto* button = a_->GetSceneObject().AddComponent<Button>();
    button->OnClick().AddListener(button, [&] { ++clicks; });
    ASSERT_TRUE(UiTestDriver::Tap("A"));
    EXPECT_EQ(clicks, 1);
    UiTestDriver::Drag("A", {100, 0});
    EXPECT_EQ(clicks, 1);  // a drag is never a click
    button->SetInteractable(false);
    UiTestDriver::Tap("A");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UiTestDriver::Tap("Missing"));
    EXPECT_TRUE(log_->Contains("UiTestDriver: no active widget 'Missing'"));
}

}  // namespace
}  // namespace engine::testing
