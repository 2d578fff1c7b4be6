// End to end: at the home building's left end a drag from the bowl pile hands its top bowl to the
// finger and a release over the pile puts it back on top; the carried jar opens its lid and lights
// the side table's ring, and goes back to the counter when let go.

#include "AppRun.h"

namespace {

// Three floor drags to the right take the camera to the left end of its rail.
constexpr const char* kToTheLeftEnd =
    "press 300 250\nmove 600 250\nmove 900 250\nmove 1200 250\nmove 1500 250\nrelease\n"
    "press 300 250\nmove 600 250\nmove 900 250\nmove 1200 250\nmove 1500 250\nrelease\n"
    "press 300 250\nmove 600 250\nmove 900 250\nmove 1200 250\nmove 1500 250\nrelease\n";

TEST_F(AppEndToEndTest, ABowlLeavesThePileAndGoesBackOnTopAndTheCarriedJarOpens) {
    RunResult run = RunScript(std::string("wait 10\n"
                                          "tap HomeBuildingButton\n"
                                          "wait 3\n") +
                              kToTheLeftEnd +
                              "wait 1\n"
                              "screenshot left\n"
                              "press 405 585\nmove 450 500\nmove 520 400\nmove 600 330\n"
                              "wait 0.3\n"
                              "screenshot handout\n"
                              "move 520 420\nmove 430 540\nmove 405 580\n"
                              "wait 0.3\n"
                              "release\n"
                              "wait 1\n"
                              "screenshot back\n"
                              "press 630 600\nmove 620 500\nmove 600 400\nmove 585 330\n"
                              "wait 0.3\n"
                              "screenshot jar\n"
                              "release\n"
                              "wait 1\n"
                              "screenshot jar-back\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("can add: true"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Drop_ObjectOntoStack: Child added to Drag_GetChildFromParent for "
                              "BowlStack"),
              std::string::npos)
        << run.output;

    const auto left = Screenshot("left");
    const auto handout = Screenshot("handout");
    const auto back = Screenshot("back");
    const auto jar = Screenshot("jar");
    const auto jarBack = Screenshot("jar-back");
    ASSERT_TRUE(left && handout && back && jar && jarBack);
    // The top bowl left the pile and follows the finger over the side table.
    EXPECT_GT(ChangedNear(*left, *handout, 135, 165, 12), 20);
    EXPECT_GT(ChangedNear(*left, *handout, 197, 245, 15), 30);
    // Back on the pile, the side table is bare again and the pile is whole.
    EXPECT_GT(ChangedNear(*handout, *back, 135, 165, 12), 20);
    EXPECT_EQ(ChangedNear(*left, *back, 197, 255, 8), 0);
    // The carried jar lights the ring under it; let go, the ring is out and the jar is home.
    EXPECT_GT(ChangedNear(*back, *jar, 197, 250, 20), 100);
    EXPECT_EQ(ChangedNear(*back, *jarBack, 197, 255, 8), 0);
}

}  // namespace
