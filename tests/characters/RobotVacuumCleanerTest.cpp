// The robot vacuum cleaner on the engine's clock and its own navigation agent: when reported dirt
// becomes a target, in which order, what it cleans, what it forgets, and switching it off and on.

#include "PropsTest.h"
#include "characters/devices/RobotVacuumCleaner.h"
#include "foundation/game/events/VacuumCleanerEvent.h"

namespace props_testing {
namespace {

/// A dirt item on the floor at x, z.
std::string Dirt(const std::string& name, float x, float z) {
    return R"({"name": ")" + name + R"(", "transform": {"position": {"x": )" + std::to_string(x) +
           R"(, "y": 0, "z": )" + std::to_string(z) + "}}}";
}

/// The robot at the origin on a fast agent, its rectangle's corners at ±corner (0: a rectangle of
/// one point, so that it stands still and looks for dirt every frame), and dirt A, B and C.
std::string Room(float corner = 0) {
    const std::string c = std::to_string(corner);
    return R"({"name": "Vacuum", "components": [
        {"type": "NavigationAgent", "id": 6001, "fields": {"speed": 6}},
        {"type": "RobotVacuumCleaner", "fields": {"_minPos": 6010, "_maxPos": 6011,
           "_agent": 6001, "_particleSystem": 6021}}],
      "children": [{"name": "Dust", "components": [
        {"type": "ParticleSystem", "id": 6021, "fields": {"playOnCreate": false}}]}]},
      {"name": "Min", "id": 6010, "transform": {"position": {"x": -)" +
           c + R"(, "y": 0, "z": -)" + c + R"(}}},
      {"name": "Max", "id": 6011, "transform": {"position": {"x": )" +
           c + R"(, "y": 0, "z": )" + c + "}}},\n" + Dirt("A", 3, 0) + ",\n" + Dirt("B", -3, 0) +
           ",\n" + Dirt("C", 0, 3);
}

class RobotVacuumCleanerTest : public PropsTest {
  protected:
    static RobotVacuumCleaner& Robot() { return Comp<RobotVacuumCleaner>("Vacuum"); }
    static void Report(const std::string& name) {
        VacuumCleanerEvent::SetTarget(engine::Ref(&Object(name).GetTransform()));
    }
    /// The name of the current target ("" none).
    static std::string Target() {
        const engine::Transform* t = Robot().currentTarget().Get();
        return t ? t->GetSceneObject().Name() : "";
    }
    /// Steps until the robot drives to another target than now, at most seconds; its name (""
    /// none).
    std::string NextTarget(double seconds = 3) {
        const std::string now = Target();
        for (double t = 0; t < seconds && (Target().empty() || Target() == now); t += kFrame)
            Step();
        return Target() == now ? "" : Target();
    }
    int Distances() const { return CountLines(engine::LogLevel::Info, "Distance = "); }
};

TEST_F(RobotVacuumCleanerTest, DirtBecomesATargetTenSecondsAfterItsLastReport) {
    Open(Room());
    EXPECT_TRUE(Robot().isMoving());
    EXPECT_TRUE(Comp<engine::ParticleSystem>("Dust").IsPlaying());
    Report("A");
    StepSeconds(4);
    Report("A");  // the second report restarts the wait
    StepSeconds(9.9);
    EXPECT_EQ(Target(), "");
    ASSERT_EQ(Robot().targets().size(), 1u);
    StepSeconds(0.15);
    EXPECT_EQ(Target(), "A");
    EXPECT_TRUE(Robot().targets().empty());
}

TEST_F(RobotVacuumCleanerTest, DueDirtIsTakenInReportOrderOnceItsTimeHasCome) {
    Open(Room());
    Report("A");
    Report("B");
    Report("C");
    StepSeconds(2);
    Report("A");  // A is due 2 s after B and C
    StepSeconds(8.5);
    std::vector<std::string> order{Target()};
    for (int i = 0; i < 2; ++i)
        order.push_back(NextTarget(5));
    EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(RobotVacuumCleanerTest, ARobotSwitchedOffUntilAllDirtIsDueTakesItInReportOrder) {
    Open(Room());
    Report("A");
    Report("B");
    Report("C");
    StepSeconds(2);
    Report("A");  // a new time, the same place in the list
    Robot().Toggle();
    StepSeconds(12);
    Robot().Toggle();
    std::vector<std::string> order{Target()};
    for (int i = 0; i < 2; ++i)
        order.push_back(NextTarget(5));
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(RobotVacuumCleanerTest, DirtWithinReachIsDestroyedAndDirtFartherAwayOnlyForgotten) {
    Open(Room());
    Report("A");
    Report("B");
    StepSeconds(10.2);
    ASSERT_EQ(Target(), "A");
    ClearLog();
    EXPECT_EQ(NextTarget(), "B");  // three units at six a second, then A is cleaned
    EXPECT_EQ(FindObject("A"), nullptr);
    EXPECT_EQ(Distances(), 1);  // the agent stops a rounding error short of it
    // The player moves B while the robot drives to it: B is still chased where it was.
    Step(3);
    Object("B").GetTransform().SetPosition({-3, 0, 0.6f});
    StepSeconds(1.5);
    // The robot stopped where B was sent from: B is 0.6 away and stays on the floor, forgotten.
    EXPECT_EQ(Distances(), 2);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Distance = 0.6"));
    EXPECT_NE(FindObject("B"), nullptr);
    EXPECT_EQ(Target(), "");
    EXPECT_TRUE(Robot().targets().empty());
    StepSeconds(12);
    EXPECT_EQ(Target(), "");
}

TEST_F(RobotVacuumCleanerTest, DeadDirtIsSkippedAndATargetThatDiedOnTheWayIsForgotten) {
    Open(Room());
    Report("A");
    Report("B");
    Report("C");
    engine::Destroy(&Object("A"));  // picked up and thrown away before it was due
    StepSeconds(10.2);
    EXPECT_EQ(Target(), "B");
    EXPECT_EQ(Robot().targets().size(), 1u);  // A was dropped, C waits
    StepSeconds(0.2);
    engine::Destroy(&Object("B"));
    ClearLog();
    EXPECT_EQ(NextTarget(), "C");
    EXPECT_EQ(Distances(), 0);
    StepSeconds(1);
    EXPECT_EQ(Distances(), 1);
    EXPECT_EQ(FindObject("C"), nullptr);
}

TEST_F(RobotVacuumCleanerTest, ToggleStopsTheRobotWhereItIsAndStartsItAgain) {
    Open(Room(2));
    StepSeconds(0.2);
    engine::NavigationAgent& agent = Comp<engine::NavigationAgent>("Vacuum");
    Robot().Toggle();
    EXPECT_FALSE(Robot().isMoving());
    EXPECT_FALSE(Comp<engine::ParticleSystem>("Dust").IsPlaying());
    const engine::Vector3 stop = Object("Vacuum").GetTransform().Position();
    Report("A");
    StepSeconds(11);
    EXPECT_EQ(Target(), "");
    EXPECT_LT((Object("Vacuum").GetTransform().Position() - stop).Magnitude(), 1e-4f);
    EXPECT_LT((agent.Destination() - stop).Magnitude(), 1e-4f);
    Robot().Toggle();
    EXPECT_TRUE(Robot().isMoving());
    EXPECT_TRUE(Comp<engine::ParticleSystem>("Dust").IsPlaying());
    EXPECT_EQ(Target(), "A");  // chosen at once
}

TEST_F(RobotVacuumCleanerTest, RoamsInsideItsRectangleWhileThereIsNoDirt) {
    Open(Room(2));
    for (int i = 0; i < 600; ++i) {
        Step();
        const engine::Vector3 at = Object("Vacuum").GetTransform().Position();
        ASSERT_LE(std::abs(at.x), 2.001f);
        ASSERT_LE(std::abs(at.z), 2.001f);
    }
    EXPECT_GT(Object("Vacuum").GetTransform().Position().Magnitude(), 0.0f);
}

}  // namespace
}  // namespace props_testing
