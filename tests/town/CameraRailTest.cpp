// The building camera's rail: where a horizontal move puts the camera on a rail of points listed
// in any order, and the edge scroll that moves it by a fixed step each frame.

#include <cmath>
#include <string>
#include <vector>

#include "support/ShellTest.h"
#include "town/map/CameraMoveSystem.h"
#include "town/map/CameraPath.h"

namespace {

using engine::Vector2;
using engine::Vector3;

struct Point {
    float x, y, z;
};

class CameraRailTest : public foundation_testing::ShellTest {
  protected:
    /// A camera at start and a rail of points (listed in the given order).
    void Open(const std::vector<Point>& points, Point start, const std::string& railFields = "") {
        std::string nodes, ids;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int id = 10 + static_cast<int>(i);
            nodes += ", " + Node("P" + std::to_string(i), id, points[i]);
            ids += (i ? ", " : "") + std::to_string(id);
        }
        Build(R"({"objects": [)" + Node("Cam", 2, start) +
              R"(, {"name": "Rail", "components": [
                {"type": "CameraMoveSystem", "id": 3, "fields": {"_camera": 2, "_defaultLine": 4)" +
              railFields + R"(}},
                {"type": "CameraPath", "id": 4, "fields": {"_points": [)" +
              ids + "]}}]}" + nodes + "]}");
        Step();
    }
    static std::string Node(const std::string& name, int id, Point p) {
        return R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) +
               R"(, "transform": {"position": {"x": )" + std::to_string(p.x) + R"(, "y": )" +
               std::to_string(p.y) + R"(, "z": )" + std::to_string(p.z) + "}}}";
    }
    CameraMoveSystem& Rail() { return *FindObject("Rail")->GetComponent<CameraMoveSystem>(); }
    CameraPath& Path() { return *FindObject("Rail")->GetComponent<CameraPath>(); }
    Vector3 Cam() { return FindObject("Cam")->GetTransform().Position(); }
    static void Near(Vector3 got, Vector3 want, const std::string& what) {
        EXPECT_LT((got - want).SqrMagnitude(), 1e-8f)
            << what << ": got " << got.x << "," << got.y << "," << got.z;
    }
};

TEST_F(CameraRailTest, MovesFollowTheSortedRailAndStopAtItsEnds) {
    // Listed out of x order; the camera stands at the rail's height and depth.
    Open({{4, 6, -8}, {-4, 6, -8}, {0, 6, -8}}, {0, 6, -8});
    ASSERT_EQ(Path().sortedPoint().size(), 3u);
    EXPECT_EQ(Path().sortedPoint()[0]->GetSceneObject().Name(), "P1");
    EXPECT_EQ(Path().sortedPoint()[2]->GetSceneObject().Name(), "P0");
    struct Case {
        const char* what;
        float dx;
        Vector3 want;
    };
    const Case cases[] = {
        {"left segment", -2, {-2, 6, -8}},
        {"across the shared point", 3, {1, 6, -8}},
        {"right segment", 2.5f, {3.5f, 6, -8}},
        {"overshoot right by more than a segment", 13, {4, 6, -8}},
        {"way back onto the rail", -1, {3, 6, -8}},
        {"overshoot left by more than a segment", -20, {-4, 6, -8}},
        {"way back from the left end", 1.5f, {-2.5f, 6, -8}},
    };
    for (const Case& c : cases) {
        Rail().OnMove(c.dx);
        Near(Cam(), c.want, c.what);
    }
}

TEST_F(CameraRailTest, ASharedPointBelongsToTheLeftSegment) {
    Open({{0, 6, -8}, {-4, 6, -8}, {4, 6, -8}}, {-1, 6, -8});
    Rail().OnMove(1);
    Near(Cam(), {0, 6, -8}, "on the shared point");
    EXPECT_EQ(Path().currentLeftPos()->GetSceneObject().Name(), "P1");
}

TEST_F(CameraRailTest, TheFractionIsMeasuredFromTheLeftEndInThreeDimensions) {
    // A rising segment of length 5: a move of 2 in x is 2/5 of the way along it.
    Open({{4, 3, 0}, {0, 0, 0}}, {0, 0, 0});
    Rail().OnMove(2);
    Near(Cam(), {1.6f, 1.2f, 0}, "rising rail");
    // The camera's own height and depth count: from above the rail the same x is farther along.
    FindObject("Cam")->GetTransform().SetPosition({2, 3, 0});
    Rail().OnMove(0);
    const float r = std::sqrt(13.0f) / 5;
    Near(Cam(), {4 * r, 3 * r, 0}, "measured from the camera");
}

TEST_F(CameraRailTest, AZeroLengthSegmentGivesItsLeftEnd) {
    Open({{1, 2, 3}, {1, 2, 3}}, {1, 0, 0});
    Rail().OnMove(0);
    Near(Cam(), {1, 2, 3}, "zero length");
}

TEST_F(CameraRailTest, WithOnePointTheCameraStays) {
    Open({{5, 5, 5}}, {0, 1, 2});
    Rail().OnMove(3);
    Near(Cam(), {0, 1, 2}, "one point");
}

TEST_F(CameraRailTest, TheFirstMoveOffTheRailGoesToTheEndOnItsSide) {
    Open({{-4, 0, 0}, {4, 0, 0}}, {-10, 0, 0});
    Rail().OnMove(1);
    Near(Cam(), {-4, 0, 0}, "left of the rail");
    FindObject("Cam")->GetTransform().SetPosition({10, 0, 0});
    Rail().OnMove(-1);
    Near(Cam(), {4, 0, 0}, "right of the rail");
}

TEST_F(CameraRailTest, TheDragSpeedScalesEveryMove) {
    Open({{-4, 0, 0}, {4, 0, 0}}, {0, 0, 0}, R"(, "_dragSpeed": 2)");
    Rail().OnMove(1.5f);
    Near(Cam(), {3, 0, 0}, "doubled");
}

TEST_F(CameraRailTest, TheEdgeScrollStepsEachFrameAndRunsTheDragActions) {
    Open({{-4, 0, 0}, {4, 0, 0}}, {0, 0, 0});
    int dragSteps = 0;
    Rail().AddDragAction(engine::Ref<engine::Component>(&Rail()), [&] { ++dragSteps; });
    Rail().AutoMove({1, 0});
    EXPECT_TRUE(Rail().autoMove());
    Step(4);
    Near(Cam(), {0.6f, 0, 0}, "four steps right");
    EXPECT_EQ(dragSteps, 4);
    // The step is per frame, not per second: a long frame moves as far as a short one.
    Step(1, 0.5f);
    Near(Cam(), {0.75f, 0, 0}, "a long frame");
    Rail().AutoMove({-1, 0});
    Step(2);
    Near(Cam(), {0.45f, 0, 0}, "two steps left");
    Rail().AutoMove({0, 0});
    EXPECT_FALSE(Rail().autoMove());
    Step(3);
    Near(Cam(), {0.45f, 0, 0}, "stopped");
    EXPECT_EQ(dragSteps, 7);
}

}  // namespace
