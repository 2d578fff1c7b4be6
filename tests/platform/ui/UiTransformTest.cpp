// Layout and hit tests through nested anchors and pivots, at screen sizes of different scale and
// aspect, and the conversions with their success flag.

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::testing {
namespace {

// Panel pinned to the top-right corner (pivot there too), a child stretched over its left half
// with offsets, and a grandchild whose lower-left corner (its pivot) sits at the child's centre.
struct NestedScene {
    UiTransform* canvas;
    UiTransform* panel;
    UiTransform* child;
    UiTransform* grandchild;
};

class UiTransformTest : public UiTest {
  protected:
    NestedScene Build() {
        NestedScene s;
        s.canvas = MakeCanvas("Canvas");
        s.panel = MakeRect("Panel", s.canvas, {1, 1}, {1, 1}, {1, 1}, {-100, -50}, {400, 300});
        s.child = MakeRect("Child", s.panel, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        s.child->SetOffsetMin({10, 20});
        s.child->SetOffsetMax({-10, -20});
        s.grandchild =
            MakeRect("Grandchild", s.child, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {50, 50});
        for (UiTransform* r : {s.panel, s.child, s.grandchild})
            r->GetSceneObject().AddComponent<Image>();
        return s;
    }
};

struct ScreenCase {
    int width, height;
    Rect grandchildOnScreen;  // expected, in screen pixels
};

TEST_F(UiTransformTest, NestedAnchorsAndPivotsHitAtEveryScreenSize) {
    // 1920x1080: scale 1. 960x540: scale 0.5, same layout. 2400x1080: scale 1.25 and a canvas
    // only 864 units tall, so the top-anchored panel comes down.
    const ScreenCase cases[] = {
        {1920, 1080, Rect::MinMaxRect(1520, 880, 1570, 930)},
        {960, 540, Rect::MinMaxRect(760, 440, 785, 465)},
        {2400, 1080, Rect::MinMaxRect(1900, 830, 1962.5f, 892.5f)},
    };
    NestedScene s = Build();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        Step();  // the canvas follows the screen at the next input phase
        auto corners = s.grandchild->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.grandchildOnScreen.XMin(), 1e-3);
        EXPECT_NEAR(corners[0].y, c.grandchildOnScreen.YMin(), 1e-3);
        EXPECT_NEAR(corners[2].x, c.grandchildOnScreen.XMax(), 1e-3);
        EXPECT_NEAR(corners[2].y, c.grandchildOnScreen.YMax(), 1e-3);

        Vector2 inside = c.grandchildOnScreen.Center();
        EXPECT_EQ(TopAt(inside), "Grandchild");
        EXPECT_EQ(TopAt({c.grandchildOnScreen.XMin() - 1, inside.y}), "Child");
        EXPECT_EQ(TopAt({c.grandchildOnScreen.XMax() + 1, inside.y}), "Child");
        EXPECT_EQ(TopAt({c.grandchildOnScreen.XMax() + 200 * c.width / 1920.0f, inside.y}),
                  "Panel");
        EXPECT_EQ(TopAt({10, 10}), "");

        Vector2 local;
        ASSERT_TRUE(UiTransformUtility::ScreenPointToLocalPointInRectangle(*s.grandchild, inside,
                                                                           nullptr, local));
        EXPECT_NEAR(local.x, 25, 1e-3);  // pivot at the lower-left corner: centre is (25, 25)
        EXPECT_NEAR(local.y, 25, 1e-3);
        EXPECT_TRUE(UiTransformUtility::RectangleContainsScreenPoint(*s.grandchild, inside));
    }
}

// A finger held across resizes is routed with the hit rectangles the event system keeps between
// frames: each new size is seen at the next frame, where the grandchild now is.
TEST_F(UiTransformTest, AHeldFingerHitsTheLayoutOfEachNewScreenSize) {
    const ScreenCase cases[] = {
        {1920, 1080, Rect::MinMaxRect(1520, 880, 1570, 930)},
        {960, 540, Rect::MinMaxRect(760, 440, 785, 465)},
        {2400, 1080, Rect::MinMaxRect(1900, 830, 1962.5f, 892.5f)},
    };
    NestedScene s = Build();
    SimulatedInput::Press(0, {10, 10});
    Step();
    Vector2 before;
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        SimulatedInput::Move(0, c.grandchildOnScreen.Center());
        Step();
        const PointerEventData* p = EventSystem::Current().Pointer(0);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->pointerCurrentRaycast.IsValid());
        EXPECT_EQ(p->pointerCurrentRaycast.object->Name(), "Grandchild");
        if (before.x > 0) {  // where it was at the last size is not where it is now
            SimulatedInput::Move(0, before);
            Step();
            EXPECT_FALSE(p->pointerCurrentRaycast.IsValid() &&
                         p->pointerCurrentRaycast.object->Name() == "Grandchild");
        }
        before = c.grandchildOnScreen.Center();
    }
    SimulatedInput::Release(0);
    Step();
}

// The frame's layout pass skips inactive panels: one hidden while the screen changed size is
// laid out for the new size when it is shown, and hit where it now is.
TEST_F(UiTransformTest, APanelHiddenDuringAResizeIsLaidOutWhenShown) {
    NestedScene s = Build();
    Screen::SetSize(1920, 1080);
    Step();
    s.panel->GetSceneObject().SetActive(false);
    Screen::SetSize(2400, 1080);  // a shorter canvas: the top-anchored panel comes down
    Step();
    const Rect expected = Rect::MinMaxRect(1900, 830, 1962.5f, 892.5f);
    EXPECT_EQ(TopAt(expected.Center()), "");
    s.panel->GetSceneObject().SetActive(true);
    Vector3 pivot = s.grandchild->Position();  // the plain pose, as a mesh or a tween reads it
    EXPECT_NEAR(pivot.x, expected.XMin(), 1e-3);
    EXPECT_NEAR(pivot.y, expected.YMin(), 1e-3);
    auto corners = s.grandchild->GetWorldCorners();  // at once, before any frame
    EXPECT_NEAR(corners[0].x, expected.XMin(), 1e-3);
    EXPECT_NEAR(corners[0].y, expected.YMin(), 1e-3);
    EXPECT_NEAR(corners[2].x, expected.XMax(), 1e-3);
    EXPECT_NEAR(corners[2].y, expected.YMax(), 1e-3);
    EXPECT_EQ(TopAt(expected.Center()), "Grandchild");
    Step();
    EXPECT_EQ(TopAt(expected.Center()), "Grandchild");
}

TEST_F(UiTransformTest, OffsetsAnchoredPositionAndSizeStayConsistent) {
    NestedScene s = Build();
    // Stretched child: 400 * 0.5 - 20 wide, 300 - 40 tall.
    EXPECT_EQ(s.child->GetRect(), Rect(-90, -130, 180, 260));
    EXPECT_EQ(s.child->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(s.child->OffsetMax(), Vector2(-10, -20));
    // Growing the parent re-lays the stretched child and moves its pinned grandchild with it.
    s.panel->SetSizeDelta({600, 300});
    EXPECT_EQ(s.child->GetRect().width, 280);
    EXPECT_NEAR(s.grandchild->GetWorldCorners()[0].x, 1220 + 150, 1e-3);
    // A world move (as a tween would do) turns back into anchoredPosition.
    s.grandchild->SetPosition(s.grandchild->Position() + Vector3(5, 7, 0));
    EXPECT_EQ(s.grandchild->AnchoredPosition(), Vector2(5, 7));
    // The pivot keeps the anchored position: the rect moves around it.
    s.grandchild->SetPivot({1, 1});
    EXPECT_EQ(s.grandchild->AnchoredPosition(), Vector2(5, 7));
    EXPECT_NEAR(s.grandchild->GetWorldCorners()[2].x, 1370 + 5, 1e-3);
}

TEST_F(UiTransformTest, ConvertingAPlainTransformKeepsPoseAndHierarchy) {
    UiTransform* canvas = MakeCanvas("Canvas");
    SceneObject* plain = Make("Plain", canvas);
    SceneObject* kid = Make("Kid", &plain->GetTransform());
    plain->GetTransform().SetLocalPosition({30, 40, 2});
    UiTransform& rect = UiTransform::Ensure(*plain);
    rect.ApplyLayout();
    EXPECT_EQ(rect.LocalPosition(), Vector3(30, 40, 2));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(30, 40));
    EXPECT_EQ(kid->GetTransform().Parent(), &rect);
}

TEST_F(UiTransformTest, CameraCanvasConvertsThroughTheCamera) {
    SceneObject* eye = Make("Eye");
    auto* camera = eye->AddComponent<Camera>();
    UiTransform* canvasRect = MakeCanvas("CameraCanvas");
    auto* canvas = canvasRect->GetSceneObject().GetComponent<Canvas>().Get();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(10);
    Image* box = MakeImage("Box", canvasRect, {200, 100}, {100, 100});
    Step();
    // Canvas units still map to screen pixels one to one at 1920 wide.
    Vector2 centre = UiTransformUtility::ScreenCenter(*box->GetUiTransform());
    EXPECT_NEAR(centre.x, 960 + 200, 0.05);
    EXPECT_NEAR(centre.y, 540 + 100, 0.05);
    EXPECT_NEAR(box->GetTransform().Position().z, 10, 1e-3);
    EXPECT_EQ(TopAt({1160, 640}), "Box");
    EXPECT_EQ(TopAt({1100, 640}), "");

    // A rect behind the camera has no point under the screen point.
    Vector3 p = box->GetTransform().Position();
    box->GetTransform().SetPosition({p.x, p.y, -5});
    Vector2 local(-1, -1);
    EXPECT_FALSE(UiTransformUtility::ScreenPointToLocalPointInRectangle(
        *box->GetUiTransform(), {1160, 640}, camera, local));
    EXPECT_EQ(local, Vector2(-1, -1));
}

TEST_F(UiTransformTest, SiblingOrderIsHitOrder) {
    UiTransform* canvas = MakeCanvas("Canvas");
    MakeImage("Back", canvas, {0, 0}, {200, 200});
    Image* front = MakeImage("Front", canvas, {0, 0}, {200, 200});
    EXPECT_EQ(TopAt(Centre()), "Front");
    front->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(TopAt(Centre()), "Back");
}

TEST_F(UiTransformTest, SortingOrderBeatsCreationOrderAndDisabledOrInactiveAreSkipped) {
    UiTransform* high = MakeCanvas("High", 5);
    UiTransform* low = MakeCanvas("Low", 0);
    Image* top = MakeImage("OnHigh", high, {0, 0}, {200, 200});
    Image* below = MakeImage("OnLow", low, {0, 0}, {200, 200});
    EXPECT_EQ(TopAt(Centre()), "OnHigh");
    top->SetEnabled(false);
    EXPECT_EQ(TopAt(Centre()), "OnLow");
    top->SetEnabled(true);
    top->SetRaycastTarget(false);
    EXPECT_EQ(TopAt(Centre()), "OnLow");
    top->SetRaycastTarget(true);
    high->GetSceneObject().SetActive(false);
    EXPECT_EQ(TopAt(Centre()), "OnLow");
    below->GetSceneObject().SetActive(false);
    EXPECT_EQ(TopAt(Centre()), "");
    // A canvas without a raycaster draws but never catches a touch.
    high->GetSceneObject().SetActive(true);
    Destroy(high->GetSceneObject().GetComponent<UiRaycaster>());
    Step();
    EXPECT_EQ(TopAt(Centre()), "");
}

}  // namespace
}  // namespace engine::testing
