// End to end: in the home building's left back corner two items of the drone's order dropped on
// its pad tick their marks, the exit opens by its button, and the third item sends the drone out
// at once; it delivers its load and comes back with the board's other order.

#include "AppRun.h"

namespace {

// Drags an item from (x, y) onto the drone's pad and lets it go.
std::string ToThePad(int x, int y) {
    return "press " + std::to_string(x) + " " + std::to_string(y) + "\nmove " +
           std::to_string((x + 686) / 2) + " " + std::to_string((y + 708) / 2) +
           "\nmove 700 700\nmove 686 708\nwait 0.3\nrelease\n";
}

TEST_F(AppEndToEndTest, TheDroneFliesOutWithACompleteOrderAndComesBackWithTheNextOne) {
    RunResult run =
        RunScript(std::string("wait 10\n"
                              "tap HomeBuildingButton\n"
                              "wait 3\n"
                              "press 700 262\nmove 900 262\nmove 1100 262\nmove 1300 262\n"
                              "release\n"
                              "wait 1\n"
                              "screenshot left\n") +
                  ToThePad(766, 645) + "wait 1\n" + ToThePad(821, 642) + "wait 1\n" +
                  "screenshot ticked\n"
                  "tap-at 770 886\n"
                  "wait 1\n" +
                  ToThePad(876, 634) +
                  "wait 2\n"
                  "screenshot away\n"
                  "wait 14\n"
                  "screenshot back\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    for (const char* line : {"Object is part of the current request: Teddy",
                             "Object is part of the current request: Ball", "Drone exit opened.",
                             "Object is part of the current request: Book", "Moving to end point"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(run.output.find("Drone exit is closed, cannot move."), std::string::npos)
        << run.output;

    const auto left = Screenshot("left");
    const auto ticked = Screenshot("ticked");
    const auto away = Screenshot("away");
    const auto back = Screenshot("back");
    ASSERT_TRUE(left && ticked && away && back);
    // The first two marks show, the third does not.
    EXPECT_GT(ChangedNear(*left, *ticked, 274, 85, 3), 5);
    EXPECT_GT(ChangedNear(*left, *ticked, 285, 85, 3), 5);
    EXPECT_EQ(ChangedNear(*left, *ticked, 297, 85, 2), 0);
    // The drone has left its place by the board, and is back there at the end.
    EXPECT_GT(ChangedNear(*ticked, *away, 229, 125, 8), 20);
    EXPECT_GT(ChangedNear(*away, *back, 229, 125, 8), 20);
    // The next order: another picture, and its marks hidden again.
    EXPECT_GT(ChangedNear(*ticked, *back, 285, 72, 8), 20);
    EXPECT_GT(ChangedNear(*ticked, *back, 274, 85, 3), 5);
}

}  // namespace
