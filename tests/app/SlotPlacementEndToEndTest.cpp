// End to end: in the home building a plate is put on the shelf, the other falls to the floor and
// the mug, let go over the floor, goes back to its place on the table.

#include "AppRun.h"

namespace {

TEST_F(AppEndToEndTest, PlatesGoOnTheShelfAndToTheFloorAndTheMugGoesHome) {
    // The pan first leaves the camera at the right end of its rail, where the coordinates hold.
    RunResult run = RunScript(std::string(kEnterHome) + kPanToRightEnd +
                              "screenshot plates\n"
                              "press 667 655\nmove 700 690\nmove 780 740\nmove 860 783\n"
                              "release\n"
                              "wait 1\n"
                              "screenshot shelf\n"
                              "press 747 655\nmove 740 560\nmove 730 470\nmove 725 420\n"
                              "release\n"
                              "wait 1\n"
                              "screenshot fell\n"
                              "press 867 455\nmove 800 420\nmove 700 380\nmove 583 354\n"
                              "release\n"
                              "wait 1\n"
                              "screenshot mug\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Drop_ReturnToOriginalPosition: OnPlay called."), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Disabling colliders for 1 colliders."), std::string::npos)
        << run.output;

    std::string error;
    auto plates = engine::ReadPngFile(Shots() / "plates.png", error);
    auto shelf = engine::ReadPngFile(Shots() / "shelf.png", error);
    auto fell = engine::ReadPngFile(Shots() / "fell.png", error);
    auto mug = engine::ReadPngFile(Shots() / "mug.png", error);
    ASSERT_TRUE(plates && shelf && fell && mug) << error;
    // The first plate now stands on the shelf, and the floor under the finger is untouched.
    EXPECT_GT(ChangedNear(*plates, *shelf, 270, 95, 15), 30);
    EXPECT_EQ(ChangedNear(*plates, *shelf, 242, 220, 15), 0);
    // The second plate lies on the floor where it was let go.
    EXPECT_GT(ChangedNear(*shelf, *fell, 242, 220, 15), 30);
    // The mug is back on the table: its old place and the table slot both changed.
    EXPECT_GT(ChangedNear(*fell, *mug, 289, 207, 10), 20);
    EXPECT_GT(ChangedNear(*fell, *mug, 249, 140, 10), 10);
}

}  // namespace
