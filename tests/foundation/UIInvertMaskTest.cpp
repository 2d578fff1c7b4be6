// UIInvertMask: touches pass only through the hole; showing tweens the hole onto a target;
// disabling calls the kept callback once.

#include <gtest/gtest.h>

#include "foundation/game/UIInvertMask.h"
#include "platform/ui/Ui.h"
#include "support/ShellTest.h"

namespace {

// Opens a hole in a full-screen mask over a target, checks which touches the mask catches, then
// switches it off. Show resets the hole to the screen size and tweens it to the target while
// holding two callbacks, one for arrival and one for disabling. A location that is valid for the
// raycast is caught by the mask; one inside the hole is not.
class UIInvertMaskTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Build(R"({"objects": [{"name": "Canvas", "components": [
            {"type": "UiTransform", "fields": {"anchorMin": {"x": 0, "y": 0},
               "anchorMax": {"x": 0, "y": 0}, "sizeDelta": {"x": 1920, "y": 1080}}},
            {"type": "Canvas"}], "children": [
          {"name": "Mask", "components": [
             {"type": "UiTransform", "id": 2, "fields": {"sizeDelta": {"x": 200, "y": 200}}},
             {"type": "UIInvertMask", "fields": {"mask": 2}}]},
          {"name": "Target", "components": [
             {"type": "UiTransform", "fields": {"anchoredPosition": {"x": 300, "y": -100},
                "sizeDelta": {"x": 100, "y": 40}}}]}]}]})");
        Step();
        mask_ = FindObject("Mask")->GetComponent<UIInvertMask>().Get();
        rect_ = FindObject("Mask")->GetComponent<engine::UiTransform>().Get();
    }
    UIInvertMask* mask_ = nullptr;
    engine::UiTransform* rect_ = nullptr;
};

TEST_F(UIInvertMaskTest, ShowTweensTheHoleOntoTheTargetAndOnlyItLetsTouchesThrough) {
    bool completed = false;
    int disabled = 0;
    mask_->Show(
        FindObject("Target")->GetComponent<engine::UiTransform>().Get(), 0.5f, 1,
        [&] { completed = true; }, [&] { ++disabled; });
    EXPECT_FLOAT_EQ(rect_->SizeDelta().x, 1920.0f);  // reset to the full screen first
    // 0.6 s outlasts the 0.5 s tween, so the hole has arrived and the completion callback has run.
    StepSeconds(0.6);
    EXPECT_TRUE(completed);
    EXPECT_NEAR(rect_->AnchoredPosition().x, 300.0f, 1e-3);
    EXPECT_NEAR(rect_->AnchoredPosition().y, -100.0f, 1e-3);
    // The hole ends 1.15 times the target's size on both axes: 100 becomes 115 and 40 becomes 46.
    EXPECT_NEAR(rect_->SizeDelta().x, 115.0f, 1e-3);
    EXPECT_NEAR(rect_->SizeDelta().y, 46.0f, 1e-3);

    const engine::Vector2 inside = engine::UiTransformUtility::ScreenCenter(*rect_);
    EXPECT_FALSE(mask_->IsRaycastLocationValid(inside, nullptr));  // passes through the hole
    // The hole reaches 57.5 to either side of its centre, so a point 200 to the right is well
    // outside.
    EXPECT_TRUE(mask_->IsRaycastLocationValid({inside.x + 200, inside.y}, nullptr));

    mask_->DisableMask();
    mask_->DisableMask();
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(FindObject("Mask")->ActiveSelf());
    EXPECT_TRUE(mask_->IsRaycastLocationValid(inside, nullptr));  // inactive: everything caught
}

}  // namespace
