/*
 * Sends a navigation agent over an otherwise empty scene and checks the path state, remaining
 * distance and velocity it reports while waiting for a path, walking, arriving, being stopped and
 * being sent to the spot it already stands on.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class NavigationAgentTest : public EngineTest {};

TEST_F(NavigationAgentTest, WalksStraightToTheDestinationAndStops) {
    SceneObject* robot = Place("robot", {0, 0, 0});
    auto* agent = robot->AddComponent<NavigationAgent>();
    agent->SetSpeed(2.0f);
    agent->SetStoppingDistance(0.5f);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);

    agent->SetDestination({4, 3, 0});  // height is ignored: the agent stays on its ground
    EXPECT_TRUE(agent->PathPending());
    EXPECT_FALSE(agent->HasPath());
    Step();
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->Velocity().Magnitude(), 2.0f, 1e-4f);
    // One step is 1/60 s, so at speed 2 the agent has covered about 0.033 of the 4 units along x.
    // Counting the height as well would start from 5.
    EXPECT_NEAR(agent->RemainingDistance(), 4.0f - 2.0f / 60, 1e-4f);

    StepSeconds(3.0);
    // Three seconds at speed 2 would cover 6 units, so the halt at 4 - 0.5 = 3.5 comes from the
    // stopping distance.
    EXPECT_NEAR(robot->GetTransform().Position().x, 3.5f, 1e-4f);
    EXPECT_EQ(robot->GetTransform().Position().y, 0.0f);
    EXPECT_LE(agent->RemainingDistance(), agent->StoppingDistance() + 1e-4f);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
    EXPECT_TRUE(agent->HasPath());
}

TEST_F(NavigationAgentTest, StoppedAgentHoldsItsPath) {
    SceneObject* robot = Place("robot", {0, 0, 0});
    auto* agent = robot->AddComponent<NavigationAgent>();
    agent->SetDestination({0, 0, 10});
    Step();
    agent->SetIsStopped(true);
    Vector3 at = robot->GetTransform().Position();
    StepSeconds(1.0);
    EXPECT_EQ(robot->GetTransform().Position(), at);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
    agent->SetIsStopped(false);
    // The stop flag is cleared first, so the zero velocity below comes from having nowhere to go.
    agent->SetDestination(robot->GetTransform().Position());  // "stay here"
    Step(2);
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
}

}  // namespace
}  // namespace engine::testing
