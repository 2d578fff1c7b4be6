/*
 * Projects world points to pixels and back through a camera, and checks that the rays, depths and
 * viewport values agree with each other and with the physics world. Cameras come from one fixture
 * helper that poses a scene object and adds the component; the round-trip test runs once per
 * projection case. Screen size, the list of cameras and simulated touches are reached through
 * static calls, so tests read them without passing the engine along. Touches and destroyed objects
 * are checked after a Step.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class CameraTest : public EngineTest {
  protected:
    Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 euler) {
        SceneObject* o = Make(name);
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetEulerAngles(euler);
        return o->AddComponent<Camera>();
    }
};

struct ProjectionCase {
    const char* name;
    bool orthographic;
    Rect rect;
};

class CameraRoundTrip : public CameraTest, public ::testing::WithParamInterface<ProjectionCase> {};

// World point -> screen -> ray: the ray hits a collider at that same point; and screen -> world
// at the reported depth gives the point back.
TEST_P(CameraRoundTrip, WorldToScreenToRayHitsTheSamePoint) {
    const ProjectionCase& pc = GetParam();
    // 1280x720 differs from the 1920x1080 start size, so a projection that kept the start size
    // would miss the pixel checks below.
    Screen::SetSize(1280, 720);
    Camera* cam = MakeCamera("cam", {2, 6, -8}, {30, -10, 0});
    cam->SetOrthographic(pc.orthographic);
    cam->SetOrthographicSize(4);
    cam->SetFieldOfView(50);
    cam->SetViewportRect(pc.rect);

    SceneObject* ground = Make("ground");
    ground->AddComponent<BoxCollider>()->SetSize({40, 0.2f, 40});
    ground->GetTransform().SetPosition({0, -0.1f, 0});  // top face at y = 0

    // All targets have y = 0, on the top face of the box, and lie well inside its 40 by 40 extent.
    // A ray from above therefore meets the collider first at the target itself, which lets the hit
    // point be compared with it directly.
    const Vector3 targets[] = {{0, 0, 0}, {1.5f, 0, 2}, {-2, 0, -1}, {3, 0, 4.5f}};
    for (Vector3 world : targets) {
        Vector3 screen = cam->WorldToScreenPoint(world);
        // z holds the depth in front of the camera. ScreenToWorldPoint below needs it to find the
        // point again, since a pixel alone only fixes a ray.
        EXPECT_GT(screen.z, 0);
        Rect px = cam->PixelRect();
        // With the rect {0.25, 0.5, 0.5, 0.5} the pixels must fall in x 320 to 960 and y 360 to
        // 720, not just somewhere on the screen.
        EXPECT_TRUE(px.Contains({screen.x, screen.y})) << world << " -> " << screen;

        Ray ray = cam->ScreenPointToRay(screen);
        auto hit = Physics::Raycast(ray, 100);
        ASSERT_TRUE(hit) << world;
        EXPECT_LT((hit->point - world).Magnitude(), 1e-3f) << hit->point << " vs " << world;

        EXPECT_LT((cam->ScreenToWorldPoint(screen) - world).Magnitude(), 1e-3f);
        Vector3 viewport = cam->WorldToViewportPoint(world);
        EXPECT_LT((cam->ViewportPointToRay(viewport).direction - ray.direction).Magnitude(), 1e-5f);
        EXPECT_LT((cam->ViewportToScreenPoint(viewport) - screen).Magnitude(), 1e-2f);
    }
}

// The last argument builds test names from the name field, so those strings must be unique and
// hold only characters that googletest accepts in a name.
INSTANTIATE_TEST_SUITE_P(
    Projections, CameraRoundTrip,
    ::testing::Values(ProjectionCase{"perspective", false, {0, 0, 1, 1}},
                      ProjectionCase{"orthographic", true, {0, 0, 1, 1}},
                      ProjectionCase{"perspectiveInAPixelRect", false, {0.25f, 0.5f, 0.5f, 0.5f}},
                      ProjectionCase{"orthographicInAPixelRect", true, {0.5f, 0, 0.5f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ATouchPositionGoesStraightIntoARay) {
    Camera* cam = MakeCamera("cam", {0, 5, -6}, {35, 0, 0});
    SceneObject* item = Make("item");
    item->GetTransform().SetPosition({1, 0.5f, 2});
    item->AddComponent<BoxCollider>();
    Vector3 screen = cam->WorldToScreenPoint(item->GetTransform().Position());
    SimulatedInput::Press(0, {screen.x, screen.y});
    Step();
    // The touch position has no depth, and the ray does not need one. The object is compared
    // rather than the hit point because the ray aims at the centre of the item but stops at its
    // surface.
    auto hit = Physics::Raycast(cam->ScreenPointToRay(Input::GetTouch(0).position), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->sceneObject.Get(), item);
}

TEST_F(CameraTest, ScreenConventionsAreBottomLeftYUp) {
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_NEAR(cam->Aspect(), 1920.0f / 1080.0f, 1e-6f);
    Vector3 center = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(center.x, 960, 1e-3f);
    EXPECT_NEAR(center.y, 540, 1e-3f);
    EXPECT_NEAR(center.z, 10, 1e-5f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 10}).y, 540);  // up is up
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}).x, 960);  // right is right
    // The top edge of a 60-degree view at depth d is d * tan(30 degrees) above the axis.
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 10 * std::tan(30 * MathUtil::kDeg2Rad), 10}).y, 1.0f,
                1e-5f);
    // The centre pixel of an unrotated camera must give a ray straight ahead that starts on the
    // near plane, not at the camera position.
    Ray ray = cam->ScreenPointToRay({960, 540, 0});
    EXPECT_EQ(ray.direction, Vector3::Forward());
    EXPECT_NEAR(ray.origin.z, cam->NearClipPlane(), 1e-6f);

    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    // Size 5 is half the view height, so an aspect of 2 makes the half width 10. The point (10, 5)
    // is then the top right corner (1, 1) at whatever depth, and viewport (0, 0) starts its ray at
    // (-10, -5).
    cam->SetAspect(2);
    EXPECT_NEAR(cam->WorldToViewportPoint({10, 5, 3}).x, 1.0f, 1e-6f);
    EXPECT_NEAR(cam->WorldToViewportPoint({10, 5, 3}).y, 1.0f, 1e-6f);
    Ray side = cam->ViewportPointToRay({0, 0, 0});
    EXPECT_EQ(side.direction, Vector3::Forward());
    EXPECT_EQ(side.origin, Vector3(-10, -5, cam->NearClipPlane()));
    cam->ResetAspect();
    EXPECT_NEAR(cam->Aspect(), 1920.0f / 1080.0f, 1e-6f);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* ui = MakeCamera("ui", {}, {});
    EXPECT_EQ(Camera::Main(), nullptr);  // not tagged
    Camera* first = MakeCamera("first", {}, {});
    first->GetSceneObject().SetTag("MainCamera");
    Camera* second = MakeCamera("second", {}, {});
    second->GetSceneObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);

    first->SetEnabled(false);  // switched off
    EXPECT_EQ(Camera::Main(), second);
    second->GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), std::vector<Ref<Camera>>{Ref<Camera>(ui)});
    // The list goes in with two stale entries and must come out with one, so the overload has to
    // replace the contents instead of appending.
    std::vector<Ref<Camera>> kept{Ref<Camera>(first), Ref<Camera>(second)};  // an earlier frame's
    Camera::AllCameras(kept);
    EXPECT_EQ(kept, std::vector<Ref<Camera>>{Ref<Camera>(ui)});

    Destroy(&ui->GetSceneObject());
    Step();
    EXPECT_TRUE(Camera::AllCameras().empty());
}

TEST_F(CameraTest, ScreenSizeRefusesNonsense) {
    Screen::SetSize(0, 100);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_TRUE(log_->Contains("Screen.SetSize: 0x100 is not a valid screen size"));
}

}  // namespace
}  // namespace engine::testing
