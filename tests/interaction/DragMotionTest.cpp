// Drag motion of a held object: lifting it out of physics and its holder, following the drag
// plane inside the map's limits, and the spin reaction.

#include "DragScene.h"
#include "interaction/drag/Drag_Base.h"
#include "interaction/drag/Drag_UpdatePosition.h"
#include "interaction/drag/Drag_UpdateRotation.h"
#include "interaction/orther/O_CheckBool.h"

namespace interaction_testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// True when the two points are less than eps apart, compared by distance and not axis by axis.
bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return (a - b).Magnitude() < eps;
}

/// The angle in degrees between a rotation and the Euler pose expected.
float Off(const engine::Transform& t, Vector3 euler) {
    // Compares rotations by the angle between them, since different Euler triples can describe the
    // same pose. It reads the local rotation, so a turned parent does not count.
    return Quaternion::Angle(t.LocalRotation(), Quaternion::Euler(euler));
}

// Adds a way to run several scenes within one test. The log outlives Clear, which is why a test
// can check it after its loop for lines written by the cases.
class DragMotionTest : public DragTest {
  protected:
    /// Destroys every root object, so the next Open starts clean.
    void Clear() {
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        // Destruction takes effect with a step, so one frame is run here. Without it the old
        // objects could still be found by name in the next scene.
        engine::Engine::Current().Step(1.0f / 60);
    }
};

// The shelf is moved, turned by 90 degrees and scaled by 2, so the box's local and world poses
// differ. Keeping the local values under the map would move, turn and resize the box, and the
// checks of the world pose would fail.
TEST_F(DragMotionTest, DragBaseMakesTheBodyKinematicUnderTheMapRootWithItsPoseKept) {
    Open(R"({"name": "Shelf", "transform": {"position": {"x": 1, "y": 2, "z": 3},
               "euler": {"x": 0, "y": 90, "z": 0}, "scale": {"x": 2, "y": 2, "z": 2}},
             "children": [{"name": "Box", "transform": {"position": {"x": 0.5, "y": 0, "z": 0}},
               "components": [{"type": "RigidBody", "id": 11, "fields": {"isKinematic": false}},
                 {"type": "Drag_Base", "fields": {"rb": 11}}]}]})");
    engine::Transform& box = FindObject("Box")->GetTransform();
    const Vector3 position = box.Position();
    const Quaternion rotation = box.Rotation();
    // The second pass starts with the box already under the map and kinematic, and must change
    // nothing.
    for (int i = 0; i < 2; ++i) {
        Comp<Drag_Base>("Box").OnEvent();
        EXPECT_EQ(&box.Parent()->GetSceneObject(), FindObject("Map"));
        EXPECT_TRUE(Near(box.Position(), position));
        EXPECT_LT(Quaternion::Angle(box.Rotation(), rotation), 0.01f);
        EXPECT_TRUE(Comp<engine::RigidBody>("Box").IsKinematic());
    }
}

TEST_F(DragMotionTest, DragUpdatePositionPutsTheBoxOnThePlanePointInsideTheMapLimits) {
    struct Case {
        const char* what;
        Vector3 position, size;
        float offsetZ, offsetY;
        Vector3 p;
        float heightLimit;
        Vector3 expected;
    };
    // The box is placed by its corner: x = p.x + size.x / 2 - position.x, y = p.y + size.y / 2 -
    // position.y, z = p.z - size.z / 2 + position.z. The last row gives -1 + 0.5 - 0.2 = -0.7, 0 +
    // 1 - 0.1 = 0.9 and 6 - 0.5 + 0.3 = 5.8. Then z is at least the marker's 4 minus offsetZ, and
    // y at most heightLimit minus offsetY: with offsets 1 and 0.5, z = 2.7 is raised to 3 and y =
    // 2 is lowered to 1.5.
    const Case cases[] = {
        {"free", {0, 0.5f, 0}, {1, 1, 1}, 0, 0, {3, 2, 5}, 10, {3.5f, 2, 4.5f}},
        {"depth limit", {0, 0.5f, 0}, {1, 1, 1}, 0, 0, {3, 2, 4.2f}, 10, {3.5f, 2, 4}},
        {"height limit", {0, 0.5f, 0}, {1, 1, 1}, 0, 0, {3, 2, 5}, 1.5f, {3.5f, 1.5f, 4.5f}},
        {"offsets", {0, 0.5f, 0}, {1, 1, 1}, 1, 0.5f, {3, 2, 3.2f}, 2, {3.5f, 1.5f, 3}},
        {"offsets inside", {0, 0.5f, 0}, {1, 1, 1}, 1, 0.5f, {3, 1, 5}, 2, {3.5f, 1, 4.5f}},
        {"pivot inside the box",
         {0.2f, 0.1f, 0.3f},
         {1, 2, 1},
         0,
         0,
         {-1, 0, 6},
         10,
         {-0.7f, 0.9f, 5.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto v = [](Vector3 x) {
            return R"({"x": )" + std::to_string(x.x) + R"(, "y": )" + std::to_string(x.y) +
                   R"(, "z": )" + std::to_string(x.z) + "}";
        };
        Open(R"({"name": "Box", "components": [
                 {"type": "InteractiveObjects", "fields": {"_isOnHand": true}},
                 {"type": "Drag_UpdatePosition", "fields": {"_position": )" +
                 v(c.position) + R"(, "_size": )" + v(c.size) + R"(, "_offsetZ": )" +
                 std::to_string(c.offsetZ) + R"(, "_offsetY": )" + std::to_string(c.offsetY) +
                 "}}]}",
             R"("_maxZPos": 4, "_maxYPos": )" + std::to_string(c.heightLimit));
        // The point under the pointer is read from the input state, so it must be set before the
        // event runs.
        State().shostRayPoint = c.p;
        Comp<Drag_UpdatePosition>("Box").OnEvent();
        EXPECT_TRUE(Near(FindObject("Box")->GetTransform().Position(), c.expected))
            << FindObject("Box")->GetTransform().Position().ToString();
        // Starts as true in the scene text: moving the object also clears its on-hand flag.
        EXPECT_FALSE(Obj("Box")._isOnHand);
        Clear();
    }
}

// The map has a height limit but no depth marker. Without the marker the depth cannot be limited,
// so the object is not moved at all, not even along x and y.
TEST_F(DragMotionTest, DragUpdatePositionWithoutADepthMarkerReportsAndStaysPut) {
    Open(R"({"name": "Box", "transform": {"position": {"x": 1, "y": 1, "z": 1}},
             "components": [{"type": "Drag_UpdatePosition"}]})",
         R"("_maxYPos": 10)");
    State().shostRayPoint = {5, 5, 5};
    Comp<Drag_UpdatePosition>("Box").OnEvent();
    EXPECT_TRUE(Near(FindObject("Box")->GetTransform().Position(), {1, 1, 1}));
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "Drag_UpdatePosition: no map depth marker for 'Box'"));
}

// When several axes are enabled, x goes before y and y before z. The top starts tilted by 30
// degrees about z, so the first check proves that the old pose is dropped.
TEST_F(DragMotionTest, TheSpinReturnsThePoseThenTurnsAboutTheFirstEnabledAxisOnly) {
    struct Case {
        const char* flags;
        Vector3 afterQuarter;  // pose after a quarter of a turn's time
        bool spins;
    };
    // A whole turn takes one second, so 0.25 s gives 90 degrees about the chosen axis. The last
    // row enables no axis: the pose still returns to rest, but nothing turns.
    const Case cases[] = {
        {R"("_rotateOnX": true, "_rotateOnY": true)", {90, 0, 0}, true},
        {R"("_rotateOnY": true, "_rotateOnZ": true)", {0, 90, 0}, true},
        {R"("_rotateOnY": false, "_rotateOnZ": true)", {0, 0, 90}, true},
        {R"("_rotateOnY": false)", {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Open(R"({"name": "Top", "transform": {"euler": {"x": 0, "y": 0, "z": 30}}, "components": [
                 {"type": "ObjectRotate", "id": 11},
                 {"type": "O_RoutateObject", "fields": {"_objectRotate": 11, )" +
             std::string(c.flags) + "}}]}");
        auto& spin = Comp<O_RoutateObject>("Top");
        engine::Transform& top = FindObject("Top")->GetTransform();
        spin.OnPlay();
        // Measured before any step, so the return to rest happens at once and is not animated.
        EXPECT_LT(Off(top, {0, 0, 0}), 0.5f);  // back at rest before turning
        StepSeconds(0.25);
        EXPECT_LT(Off(top, c.afterQuarter), 2.0f);
        EXPECT_EQ(spin.IsSpinning(), c.spins);
        // It turns on past a whole turn, and stops where it is.
        StepSeconds(1.0);
        // One more second is one more whole turn, so the expected pose is the same as at the
        // quarter.
        EXPECT_LT(Off(top, c.afterQuarter), 2.0f);
        spin.OnStop();
        const Quaternion stopped = top.LocalRotation();
        // At one turn per second, 0.3 s would add 108 degrees if the spin were still running.
        StepSeconds(0.3);
        EXPECT_LT(Quaternion::Angle(top.LocalRotation(), stopped), 0.01f);
        EXPECT_FALSE(spin.IsSpinning());
        Clear();
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "OnPlay"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "OnStop"));
}

// The default pose wins when the flag is set or the object spins, and it also stops the particles.
// Otherwise the object aims only if aiming is on and an unlocked listed target lies under it; in
// the remaining cases it takes the carried pose.
TEST_F(DragMotionTest, DragUpdateRotationCarriesAimsOrLeavesThePoseToTheFlagAndTheSpin) {
    struct Case {
        const char* what;
        bool raycastUpdate, flag, spinning;
        const char* over;
        RotationEvent expected;
        bool particlesStop;
    };
    const Case cases[] = {
        {"carried", false, false, false, "", RotationEvent::Drag, false},
        {"carried over a target without aiming", false, false, false, "SlotA", RotationEvent::Drag,
         false},
        {"aimed over a listed target", true, false, false, "SlotA", RotationEvent::Raycast, false},
        {"aiming, nothing under it", true, false, false, "", RotationEvent::Drag, false},
        {"aiming over a locked target", true, false, false, "Locked", RotationEvent::Drag, false},
        {"flag set", true, true, false, "SlotA", RotationEvent::Default, true},
        {"spinning over a lit target", true, false, true, "SlotA", RotationEvent::Default, true},
    };
    // Indexed by the number of the expected RotationEvent. The cases expect only Default, Drag and
    // Raycast, so these must be numbered 0 to 2; SetParent has no entry.
    const Vector3 poses[] = {{0, 0, 0}, {20, 0, 0}, {0, 0, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(Cup(std::string(R"(, {"type": "Drag_UpdateRotation", "id": 120, "fields": {
                   "_rotation": 106, "_objectIDs": [30, 33], "_checkBool": 121, "_raycastUpdate": )") +
                 (c.raycastUpdate ? "true" : "false") + R"(}},
                 {"type": "O_CheckBool", "id": 121},
                 {"type": "Drop_StopParticles", "fields": {"particles": 123}},
                 {"type": "ParticleSystem", "id": 123, "fields": {"playOnCreate": false}})") +
             ",\n" + Targets());
        // The object starts seated, in another pose.
        auto& rotate = Comp<ObjectRotate>("Cup");
        // Begins from a seated pose that none of the cases expects, so even the default pose needs
        // a real turn. The 0.3 s lets the seating finish first.
        rotate._setParentRotation = {0, 90, 0};
        rotate.OnPlay(RotationEvent::SetParent);
        StepSeconds(0.3);
        Comp<engine::ParticleSystem>("Cup").Play();
        if (c.flag)
            Comp<O_CheckBool>("Cup").OnPlay();
        // The spin is started through Drag_ShowPoint, which lights the target it is over, so the
        // target must be set before the event.
        if (c.spinning) {
            Over("SlotA");
            Comp<Drag_ShowPoint>("Cup").OnEvent();
        }
        Over(c.over);
        Comp<Drag_UpdateRotation>("Cup").OnEvent();
        EXPECT_EQ(rotate.currentRotation(), c.expected);
        EXPECT_EQ(Comp<engine::ParticleSystem>("Cup").IsPlaying(), !c.particlesStop);
        // A spinning object has no fixed pose to compare with, so for that case only the recorded
        // event and the particles are checked.
        if (!c.spinning) {
            StepSeconds(0.3);
            EXPECT_LT(Off(FindObject("Cup")->GetTransform(), poses[static_cast<int>(c.expected)]),
                      0.5f);
        }
        Clear();
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "CheckBool toggled: True"));
}

// Asking for the seated pose while it is the last one played does nothing, even with a new angle.
// Code that seats an object again at another angle has to play a different pose or stop the tween
// in between.
TEST_F(DragMotionTest, ASeatedPoseTwiceInARowIsSkippedUnlessAnotherPoseCameBetween) {
    Open(Cup());
    auto& rotate = Comp<ObjectRotate>("Cup");
    engine::Transform& cup = FindObject("Cup")->GetTransform();
    // Requests a seated pose and waits 0.3 s for the turn to end, so each check below sees a pose
    // at rest.
    const auto seat = [&](Vector3 pose) {
        rotate._setParentRotation = pose;
        rotate.OnPlay(RotationEvent::SetParent);
        StepSeconds(0.3);
    };
    seat({0, 90, 0});
    seat({0, 45, 0});
    EXPECT_LT(Off(cup, {0, 90, 0}), 0.5f);  // pinned: the second one is skipped
    rotate.OnPlay(RotationEvent::Drag);
    StepSeconds(0.3);
    seat({0, 45, 0});
    EXPECT_LT(Off(cup, {0, 45, 0}), 0.5f);
    // A stop in between counts too.
    rotate.StopTween();
    // No time is stepped after StopTween, so it puts the object in its rest pose at once.
    EXPECT_LT(Off(cup, {0, 0, 0}), 0.5f);
    seat({0, 30, 0});
    EXPECT_LT(Off(cup, {0, 30, 0}), 0.5f);
}

}  // namespace
}  // namespace interaction_testing
