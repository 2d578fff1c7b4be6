// End to end: in the home building a plate is carried under the finger onto the shelf (its marker
// lights up and the plate spins), over the empty floor (the marker goes off), to the screen's
// edges (the room scrolls), and let go over the shelf; the other plate falls to the floor and the
// mug, carried away and let go over the floor, goes back to the table.

#include "AppRun.h"

namespace {

TEST_F(AppEndToEndTest, APlateFollowsTheFingerLightsTheShelfScrollsTheRoomAndIsSeated) {
    // The pan first leaves the camera at the right end of its rail, where the coordinates hold.
    RunResult run =
        RunScript(std::string(kEnterHome) + kPanToRightEnd +
                  "screenshot start\n"
                  "press 667 655\nmove 700 690\nmove 780 740\nmove 860 783\n"
                  "wait 0.4\n"
                  "screenshot carried\n"
                  "move 820 640\nmove 780 520\nmove 760 450\n"
                  "wait 0.3\n"
                  "screenshot floor\n"
                  "move 600 450\nmove 300 450\nwait 2\nmove 900 450\nmove 1700 450\nwait 1\n"
                  "screenshot edge\n"
                  "wait 1.2\n"
                  "move 1200 600\nmove 900 760\nmove 860 783\nwait 0.3\nrelease\n"
                  "wait 1\n"
                  "screenshot seated\n"
                  "press 747 655\nmove 740 560\nmove 730 470\nmove 725 420\nrelease\n"
                  "wait 1\n"
                  "press 867 455\nmove 800 420\nmove 700 380\nmove 583 354\n"
                  "screenshot mugcarried\n"
                  "release\n"
                  "wait 1\n"
                  "screenshot mug\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    // The spin over the shelf starts and stops.
    EXPECT_NE(run.output.find("\nOnPlay\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nOnStop\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[warning] ShelfSlot\n"), std::string::npos) << run.output;

    std::string error;
    auto start = engine::ReadPngFile(Shots() / "start.png", error);
    auto carried = engine::ReadPngFile(Shots() / "carried.png", error);
    auto floor = engine::ReadPngFile(Shots() / "floor.png", error);
    auto edge = engine::ReadPngFile(Shots() / "edge.png", error);
    auto seated = engine::ReadPngFile(Shots() / "seated.png", error);
    auto mugCarried = engine::ReadPngFile(Shots() / "mugcarried.png", error);
    auto mug = engine::ReadPngFile(Shots() / "mug.png", error);
    ASSERT_TRUE(start && carried && floor && edge && seated && mugCarried && mug) << error;
    // Carried: the plate left the table, the shelf under the finger shows its marker.
    EXPECT_GT(ChangedNear(*start, *carried, 222, 143, 10), 20);
    EXPECT_GT(ChangedNear(*start, *carried, 288, 100, 10), 20);
    // Over the floor the shelf is as it was and the plate is under the finger.
    EXPECT_EQ(ChangedNear(*start, *floor, 288, 100, 4), 0);
    EXPECT_GT(ChangedNear(*start, *floor, 253, 205, 10), 10);
    // At the edges the whole room moved (its plain walls and floor look alike where they moved).
    const int all = start->width * start->height;
    EXPECT_GT(ChangedPixels(*start, *edge), all / 4);
    // Let go over the shelf: it stands there and the room is back where it was.
    EXPECT_GT(ChangedNear(*start, *seated, 270, 95, 12), 30);
    EXPECT_LT(ChangedPixels(*start, *seated), all / 20);
    // The mug went with the finger, then back to the table slot the second plate left.
    EXPECT_GT(ChangedNear(*seated, *mugCarried, 194, 235, 10), 20);
    EXPECT_GT(ChangedNear(*seated, *mug, 289, 207, 10), 20);
    EXPECT_GT(ChangedNear(*mugCarried, *mug, 194, 235, 10), 20);
}

}  // namespace
