// Slider change semantics, canvas-group blocking and gating, toggles and scroll views.

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::testing {
namespace {

// Each test builds a few widgets on one canvas, drives them through setters or the simulated
// pointer, and checks the state they end in together with what their listeners recorded. The
// set-up runs the base fixture first, because the canvas and the widgets are made inside the
// engine it prepares. Expected numbers follow from the layout: the tests work in pixels of a 1920
// x 1080 screen whose centre is (960, 540), so a 400 wide widget at {0, 0} spans x 760 to 1160.
// Steps within a test build on each other, so moving one changes what the later checks see.
class ControlsTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas_ = MakeCanvas("Canvas");
    }
    UiTransform* canvas_ = nullptr;
};

struct SliderStep {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*act)(Slider&);
    float value;  // value afterwards
    int events;   // onValueChanged calls caused by the step
};

TEST_F(ControlsTest, SliderNotifiesOnlyWhenTheValueChanges) {
    // All steps act on one slider, and each starts from the value and limits the step before left
    // behind. For example, "whole numbers round" needs the silent 0.25 before it to fall to 0 with
    // one event, and "lowering max re-clamps" needs the 9 before it to drop to 5.
    const SliderStep steps[] = {
        {"set inside", [](Slider& s) { s.SetValue(0.5f); }, 0.5f, 1},
        {"same value", [](Slider& s) { s.SetValue(0.5f); }, 0.5f, 0},
        {"clamped high", [](Slider& s) { s.SetValue(3); }, 1, 1},
        {"clamps to the same", [](Slider& s) { s.SetValue(7); }, 1, 0},
        {"without notify", [](Slider& s) { s.SetValueWithoutNotify(0.25f); }, 0.25f, 0},
        {"whole numbers round", [](Slider& s) { s.SetWholeNumbers(true); }, 0, 1},
        {"0.99 rounds up", [](Slider& s) { s.SetValue(0.99f); }, 1, 1},
        {"0.4 rounds down", [](Slider& s) { s.SetValue(0.4f); }, 0, 1},
        {"wider max keeps", [](Slider& s) { s.SetMaxValue(10); }, 0, 0},
        {"raising min re-clamps", [](Slider& s) { s.SetMinValue(2); }, 2, 1},
        {"set below max", [](Slider& s) { s.SetValue(9); }, 9, 1},
        {"lowering max re-clamps", [](Slider& s) { s.SetMaxValue(5); }, 5, 1},
    };
    Image* body = MakeImage("Slider", canvas_, {0, 0}, {400, 40});
    auto* slider = body->GetSceneObject().AddComponent<Slider>();
    std::vector<float> seen;
    slider->OnValueChanged().AddListener(slider, [&](float v) { seen.push_back(v); });
    for (const SliderStep& step : steps) {
        SCOPED_TRACE(step.what);
        // The list grows over the whole table, so the difference from this count gives the events
        // of this step alone.
        std::size_t before = seen.size();
        step.act(*slider);
        EXPECT_FLOAT_EQ(slider->Value(), step.value);
        EXPECT_EQ(static_cast<int>(seen.size() - before), step.events);
        // With an event expected, the last notified value must match the slider's value; otherwise
        // the fallback makes the next check pass trivially. The empty test keeps back() off an
        // empty list when an expected event never came.
        float notified = step.events > 0 && !seen.empty() ? seen.back() : step.value;
        EXPECT_FLOAT_EQ(notified, step.value);
    }
}

TEST_F(ControlsTest, SliderFollowsTheFingerAndMovesItsFill) {
    Image* body = MakeImage("Slider", canvas_, {0, 0}, {400, 40});  // x 760..1160
    auto* slider = body->GetSceneObject().AddComponent<Slider>();
    // Anchors stretched over the whole slider with zero extra size make the fill's rect depend on
    // its anchors alone, so moving the right anchor resizes it.
    UiTransform* fill =
        MakeRect("Fill", body->GetUiTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    slider->SetFillRect(fill);
    std::vector<float> seen;
    slider->OnValueChanged().AddListener(slider, [&](float v) { seen.push_back(v); });
    UiTestDriver::Press({860, 540});
    // The press alone sets the value: (860 - 760) / 400 = 0.25.
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4);
    UiTestDriver::Move({862, 540});  // no threshold for sliders: the value follows at once
    EXPECT_NEAR(slider->Value(), 0.255f, 1e-4);
    UiTestDriver::Move({2000, 540});
    UiTestDriver::Move({2100, 540});  // still clamped at 1: no second notification
    UiTestDriver::Release();
    // The three values are 0.25 from the press, 0.255 from the small move and 1 from the first
    // move past the right end.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_EQ(fill->AnchorMax(), Vector2(1, 1));
    slider->SetValue(0.5f);
    // At value 0.5 the right anchor sits at half of the 400 wide slider, which gives 200.
    EXPECT_EQ(fill->GetRect().width, 200);
}

TEST_F(ControlsTest, UiGroupsBlockGateAndFade) {
    Image* button = MakeImage("Button", canvas_, {0, 0}, {200, 200});
    int clicks = 0;
    button->GetSceneObject().AddComponent<Button>()->OnClick().AddListener(button,
                                                                           [&] { ++clicks; });
    // An overlay panel over the button, inside an outer group.
    UiTransform* outer = MakeRect("Outer", canvas_, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* outerGroup = outer->GetSceneObject().AddComponent<UiGroup>();
    Image* panel = MakeImage("Panel", outer, {0, 0}, {400, 400});
    auto* panelGroup = panel->GetSceneObject().AddComponent<UiGroup>();

    // The panel is made after the button and covers it, so it is the topmost hit.
    EXPECT_EQ(TopAt(Centre()), "Panel");
    UiTestDriver::TapAt(Centre());
    EXPECT_EQ(clicks, 0);  // the panel swallows the tap

    // The flag on the outer group reaches the panel although the panel's own group still blocks,
    // so the hit falls through to the button.
    outerGroup->SetBlocksRaycasts(false);
    EXPECT_EQ(TopAt(Centre()), "Button");
    UiTestDriver::TapAt(Centre());
    EXPECT_EQ(clicks, 1);

    panelGroup->SetIgnoreParentGroups(true);  // the outer group no longer applies to the panel
    EXPECT_EQ(TopAt(Centre()), "Panel");
    panelGroup->SetEnabled(false);  // a disabled group is no group: the outer one applies again
    EXPECT_EQ(TopAt(Centre()), "Button");
    panelGroup->SetEnabled(true);
    // Both changes must be undone for the rest of the test: the outer alpha has to count again,
    // and the panel has to stay transparent to touches so that the later taps reach the button.
    panelGroup->SetIgnoreParentGroups(false);

    outerGroup->SetAlpha(0.5f);
    panelGroup->SetAlpha(0.5f);
    panel->SetColor(Color(1, 1, 1, 0.8f));
    // The colour's alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(panel->EffectiveAlpha(), 0.2f);

    // interactable=false on a group above the button: it still catches the tap but does not click.
    auto* buttonGroup = canvas_->GetSceneObject().AddComponent<UiGroup>();
    buttonGroup->SetInteractable(false);
    UiTestDriver::TapAt(Centre());
    EXPECT_EQ(clicks, 1);
    // The button's own flag was never touched; the answer takes in the group on the canvas above
    // it.
    EXPECT_FALSE(button->GetSceneObject().GetComponent<Button>()->IsInteractable());
    buttonGroup->SetInteractable(true);
    UiTestDriver::TapAt(Centre());
    EXPECT_EQ(clicks, 2);
}

// A touch filter like a tutorial mask: blocks everywhere except inside a hole.
class HoleFilter : public Component, public ICanvasRaycastFilter {
  public:
    // Given in screen pixels, the same space as the point it is tested against.
    Rect hole;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera*) override {
        // Returning false means this element is not hit at the point, so the raycast goes on to
        // what lies beneath.
        return !hole.Contains(screenPoint);
    }
};

TEST_F(ControlsTest, RaycastFiltersDecidePerPoint) {
    // Covers x 760 to 1160 and y 340 to 740, so both probed points lie over it and only the filter
    // decides which element is on top.
    MakeImage("Under", canvas_, {0, 0}, {400, 400});
    UiTransform* mask = MakeRect("Mask", canvas_, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    mask->GetSceneObject().AddComponent<Image>();
    // The hole spans x 900 to 1000 and y 500 to 600: (950, 550) is inside it, (850, 550) is not.
    mask->GetSceneObject().AddComponent<HoleFilter>()->hole = Rect(900, 500, 100, 100);
    EXPECT_EQ(TopAt({950, 550}), "Under");
    EXPECT_EQ(TopAt({850, 550}), "Mask");
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndNotifiesOnChangeOnly) {
    Image* box = MakeImage("Toggle", canvas_, {0, 0}, {100, 100});
    Image* check = MakeImage("Check", box->GetUiTransform(), {0, 0}, {50, 50});
    // The check mark lies over the middle of the box, so it must not be a raycast target if the
    // tap is to hit the box itself.
    check->SetRaycastTarget(false);
    auto* toggle = box->GetSceneObject().AddComponent<Toggle>();
    toggle->SetCheckGraphic(check);
    std::vector<bool> seen;
    toggle->OnValueChanged().AddListener(toggle, [&](bool on) { seen.push_back(on); });
    UiTestDriver::Tap("Toggle");
    // The toggle starts on, so the first tap turns it off and hides the check graphic.
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->Enabled());
    // Already off, so this call must add nothing to the list; the two entries come from the two
    // taps.
    toggle->SetIsOn(false);
    UiTestDriver::Tap("Toggle");
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, ScrollRectDragsClampedContentWithoutInertia) {
    UiTransform* view =
        MakeRect("View", canvas_, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100});
    view->GetSceneObject().AddComponent<Image>();
    auto* scroll = view->GetSceneObject().AddComponent<ScrollRect>();
    // Anchored and pivoted at the view's left edge, so x = 0 shows the start. The content is 1200
    // wide in a 400 wide view, which leaves 800 units to scroll.
    UiTransform* content = MakeRect("Content", view, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1200, 0});
    scroll->SetContent(content);
    scroll->SetVertical(false);
    MakeImage("Item", content, {0, 0}, {80, 80});  // the content's own items also drag it
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    std::vector<Vector2> seen;
    scroll->OnValueChanged().AddListener(scroll, [&](Vector2 v) { seen.push_back(v); });

    // 400 px left in 100 px steps; the content follows from where the drag began (after the
    // first step), so it moves 300.
    UiTestDriver::DragAt({900, 540}, {500, 540}, 4);
    EXPECT_NEAR(content->AnchoredPosition().x, -300, 1e-3);
    // 300 of the 800 scrollable units is 0.375.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.375f, 1e-4);
    EXPECT_FALSE(seen.empty());
    UiTestDriver::Step(10);
    EXPECT_NEAR(content->AnchoredPosition().x, -300, 1e-3);  // no inertia by default

    UiTestDriver::DragAt({1100, 540}, {-500, 540}, 4);  // far past the end: clamped
    // The drag asks for far more than the range, so the content stops at the end, where the
    // position is 1.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-4);
    scroll->SetHorizontalNormalizedPosition(0.25f);
    // 0.25 * 800 = 200, negative because the content moves left as the position grows.
    EXPECT_NEAR(content->AnchoredPosition().x, -200, 1e-3);
}

}  // namespace
}  // namespace engine::testing
