// End to end: at the home building's left front corner the robot vacuum cleaner cleans up a dirt
// let go on the floor, the kiosk hands out two tickets, the gift box opens, the card dragged over
// the cash register makes it count, and the milk from the fridge shelf turns the cereal into a
// full bowl.

#include "AppRun.h"

namespace {

// A floor drag to the right takes the camera from the middle of its rail to its left end.
constexpr const char* kToTheLeftEnd =
    "press 700 250\nmove 900 250\nmove 1100 250\nmove 1300 250\n"
    "release\nwait 1\n";

// The dirt near the kiosk goes onto the floor by the robot's corner.
constexpr const char* kDirt =
    "press 846 349\nmove 780 360\nmove 680 370\nmove 560 377\nmove 458 380\nwait 0.3\nrelease\n";

// Two tickets, each taken from its slot and let go on the floor; the gift box; the card over
// the register; the juice out of the fridge shelf and then the milk onto the cereal.
constexpr const char* kProps =
    "tap-at 822 464\nwait 0.6\n"
    "press 745 415\nmove 730 410\nmove 710 405\nmove 683 396\nwait 0.3\nrelease\nwait 0.5\n"
    "tap-at 822 464\nwait 0.6\n"
    "press 760 415\nmove 750 415\nmove 730 415\nmove 712 412\nwait 0.3\nrelease\nwait 0.5\n"
    "tap-at 712 236\nwait 0.5\n"
    "press 459 462\nmove 440 468\nmove 420 474\nmove 395 479\nwait 0.3\n"
    "move 440 440\nmove 480 425\nmove 503 420\nwait 0.3\nrelease\nwait 0.5\n"
    "press 480 695\nmove 520 620\nmove 570 520\nmove 611 428\nwait 0.3\nrelease\nwait 0.5\n"
    "press 480 695\nmove 440 640\nmove 400 560\nmove 350 470\nmove 311 410\nwait 0.3\n"
    "release\nwait 1\n";

TEST_F(AppEndToEndTest, TheVacuumCleansTheDirtAndTheCornersPropsAnswer) {
    RunResult run =
        RunScript(std::string("wait 10\ntap HomeBuildingButton\nwait 3\n") + kToTheLeftEnd +
                  "screenshot before\n" + kDirt + "wait 1\n" + "screenshot dropped\n" +
                  "wait 20\nscreenshot cleaned\n" + kProps + "screenshot props\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Distance = "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Drag_CheckCashRegister: CashRegister"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("O_DropFeedConversion: Attempting to drop conversion for target: "
                              "CerealBowl"),
              std::string::npos)
        << run.output;

    std::string error;
    auto before = engine::ReadPngFile(Shots() / "before.png", error);
    auto dropped = engine::ReadPngFile(Shots() / "dropped.png", error);
    auto cleaned = engine::ReadPngFile(Shots() / "cleaned.png", error);
    auto props = engine::ReadPngFile(Shots() / "props.png", error);
    ASSERT_TRUE(before && dropped && cleaned && props) << error;
    // The dirt lies where it was let go, and is gone once the robot has been there.
    EXPECT_GT(ChangedNear(*before, *dropped, 153, 233, 5), 10);
    EXPECT_GT(ChangedNear(*dropped, *cleaned, 153, 233, 5), 10);
    // The gift box is gone, and the cereal is a full bowl.
    EXPECT_GT(ChangedNear(*cleaned, *props, 237, 279, 8), 40);
    EXPECT_GT(ChangedNear(*cleaned, *props, 103, 222, 6), 10);
}

}  // namespace
