// The interface keeps its layout, draw order and hit rectangles between frames; every kind of
// change must still show in the very next frame, both in what is drawn and in what a finger
// hits: a rect setter (on the graphic or on a parent whose size it follows), a re-parent, an
// activation, a sibling move, a canvas's sorting order, and a new screen size.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "OffscreenTest.h"
#include "platform/desktop/Desktop.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr int kHeight = testing::kOffscreenHeight;

// The scene every case starts from: two side-by-side panels (left and right halves), a red
// image "Red" filling the left panel, a green image "Green" in the right panel and a hidden
// blue image "Blue" covering the right half on top of it.
struct Board {
    UiTransform* canvas = nullptr;
    UiTransform* left = nullptr;
    UiTransform* right = nullptr;
    Image* red = nullptr;
    Image* green = nullptr;
    Image* blue = nullptr;
};

struct Case {
    const char* name;
    std::function<void(Board&)> prepare;  // before the first look (may be empty)
    std::function<void(Board&)> change;   // between the two looks
    Vector2 point;                        // screen pixels, origin bottom-left
    const char* hitBefore;                // "" for no hit
    const char* hitAfter;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

UiTransform* Box(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    UiTransform* rect = UiTransform::Create(name, parent);
    rect->SetAnchors(min, max);
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({0, 0});
    return rect;
}

Image* Paint(UiTransform* rect, Color c) {
    auto* image = rect->GetSceneObject().AddComponent<Image>();
    image->SetColor(c);
    return image;
}

class UiChangeTest : public testing::OffscreenTest, public ::testing::WithParamInterface<Case> {
  protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        if (HasFatalFailure())
            return;
        b_.canvas = UiTransform::Create("Canvas");
        b_.canvas->GetSceneObject().AddComponent<Canvas>();
        b_.canvas->GetSceneObject().AddComponent<UiRaycaster>();
        b_.left = Box("Left", b_.canvas, {0, 0}, {0.5f, 1});
        b_.right = Box("Right", b_.canvas, {0.5f, 0}, {1, 1});
        b_.red = Paint(Box("Red", b_.left, {0, 0}, {1, 1}), Color(1, 0, 0, 1));
        b_.green = Paint(Box("Green", b_.right, {0, 0}, {1, 1}), Color(0, 1, 0, 1));
        b_.blue = Paint(Box("Blue", b_.canvas, {0.5f, 0}, {1, 1}), Color(0, 0, 1, 1));
        b_.blue->GetSceneObject().SetActive(false);
    }
    // Touches the point for one frame and answers what the finger was over, with the colour
    // drawn there in that frame ("red", "green", "blue" or "none").
    std::pair<std::string, std::string> Look(Vector2 point) {
        SimulatedInput::Press(0, point);
        Step(1);
        const PointerEventData* p = EventSystem::Current().Pointer(0);
        std::string hit = p && p->pointerCurrentRaycast.IsValid()
                              ? p->pointerCurrentRaycast.object->Name()
                              : std::string();
        auto frame = frontEnd_->Capture();
        std::string colour = "none";
        if (frame) {
            std::uint32_t c =
                frame->At(static_cast<int>(point.x), kHeight - 1 - static_cast<int>(point.y));
            int r = c >> 24, g = (c >> 16) & 0xFF, bl = (c >> 8) & 0xFF;
            if (r == 255 && g == 0 && bl == 0)
                colour = "red";
            else if (r == 0 && g == 255 && bl == 0)
                colour = "green";
            else if (r == 0 && g == 0 && bl == 255)
                colour = "blue";
        }
        SimulatedInput::Release(0);
        Step(1);
        return {hit, colour};
    }
    static std::string ColourOf(const std::string& hit) {
        if (hit == "Red")
            return "red";
        if (hit == "Green")
            return "green";
        if (hit == "Blue")
            return "blue";
        return "none";
    }

    Board b_;
};

TEST_P(UiChangeTest, TheNextFrameDrawsAndHitsTheChangedInterface) {
    const Case& c = GetParam();
    if (c.prepare)
        c.prepare(b_);
    auto [hitBefore, drawnBefore] = Look(c.point);
    EXPECT_EQ(hitBefore, c.hitBefore);
    EXPECT_EQ(drawnBefore, ColourOf(c.hitBefore));
    c.change(b_);
    auto [hitAfter, drawnAfter] = Look(c.point);
    EXPECT_EQ(hitAfter, c.hitAfter);
    EXPECT_EQ(drawnAfter, ColourOf(c.hitAfter));
}

const Vector2 kLeftPoint{80, 90}, kRightPoint{240, 90};

INSTANTIATE_TEST_SUITE_P(
    Changes, UiChangeTest,
    ::testing::Values(
        Case{"AnchorSetterMovesTheImage", nullptr,
             [](Board& b) {
                 b.red->GetUiTransform()->SetAnchors({1, 0}, {2, 1});
             },
             kLeftPoint, "Red", ""},
        // The red rect keeps its pose (its pivot stays put) but follows its parent's width.
        Case{"ParentSizeSetterNarrowsTheChild",
             nullptr,
             [](Board& b) {
                 b.left->SetSizeDelta({-80, 0});
             },
             {120, 90},
             "Red",
             ""},
        Case{"SizeDeltaSetterShrinksTheImage",
             nullptr,
             [](Board& b) {
                 b.red->GetUiTransform()->SetSizeDelta({-80, 0});
             },
             {120, 90},
             "Red",
             ""},
        Case{"ReparentKeepingTheLayout", nullptr,
             [](Board& b) { b.red->GetTransform().SetParent(b.right, false); }, kRightPoint,
             "Green", "Red"},
        Case{"ActivationCoversTheRightHalf", nullptr,
             [](Board& b) { b.blue->GetSceneObject().SetActive(true); }, kRightPoint, "Green",
             "Blue"},
        Case{"DeactivationUncoversIt", nullptr,
             [](Board& b) { b.right->GetSceneObject().SetActive(false); }, kRightPoint, "Green",
             ""},
        Case{"DisabledGraphicIsNeitherDrawnNorHit", nullptr,
             [](Board& b) { b.green->SetEnabled(false); }, kRightPoint, "Green", ""},
        Case{"SiblingOrderPutsTheLeftPanelOnTop", nullptr,
             [](Board& b) {
                 b.left->SetAnchors({0, 0}, {1, 1});
                 b.left->GetTransform().SetAsLastSibling();
             },
             kRightPoint, "Green", "Red"},
        // Red spans both halves on a canvas of its own, sorted below the rest.
        Case{"SortingOrderLiftsANestedCanvas",
             [](Board& b) {
                 auto* c = b.red->GetSceneObject().AddComponent<Canvas>();
                 c->SetOverrideSorting(true);
                 c->SetSortingOrder(-1);
                 b.red->GetUiTransform()->SetAnchors({0, 0}, {2, 1});
             },
             [](Board& b) { b.red->GetSceneObject().GetComponent<Canvas>()->SetSortingOrder(5); },
             kRightPoint, "Green", "Red"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
