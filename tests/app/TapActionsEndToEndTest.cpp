// The home building's kitchen corner as a player uses it: taps open the cupboard and the parcel
// on the fridge shelf, a dirty cup carried into the sink disappears and comes back, and dough put
// on the oven turns into bread.

#include <string>

#include "AppRun.h"

namespace {

using townlet_e2e::AppEndToEndTest;
using townlet_e2e::ChangedNear;
using townlet_e2e::Quote;
using townlet_e2e::RunResult;

// Into the home building, the camera panned to the right end of its rail.
constexpr const char* kToTheKitchen =
    "wait 10\n"
    "tap HomeBuildingButton\n"
    "wait 3\n"
    "press 1300 200\nmove 1100 200\nmove 900 200\nmove 700 200\nmove 500 200\n"
    "move 300 200\nmove 100 200\nrelease\n"
    "wait 1\n";

TEST_F(AppEndToEndTest, TheKitchenCornerAnswersTapsAndTakesTheCupAndTheDough) {
    RunResult run =
        RunScript(std::string(kToTheKitchen) +
                  "screenshot before\n"
                  "tap-at 1290 656\nwait 0.3\n"
                  "tap-at 1479 714\nwait 1\n"
                  "screenshot taps\n"
                  "press 1245 716\nmove 1225 717\nmove 1205 718\nmove 1185 719\n"
                  "move 1167 720\nwait 0.3\n"
                  "screenshot cup-over-sink\n"
                  "release\nwait 1\n"
                  "screenshot cup-gone\n"
                  "wait 6\n"
                  "screenshot cup-back\n"
                  "press 1304 710\nmove 1320 715\nmove 1340 720\nmove 1366 729\nwait 0.3\n"
                  "release\nwait 1\n"
                  "screenshot bread\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    for (const char* line : {"RemoveObjectInParentStack called for KitchenParcel",
                             "Enable: KitchenCup", "Trigger Event"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;

    std::string error;
    auto before = engine::ReadPngFile(Shots() / "before.png", error);
    auto taps = engine::ReadPngFile(Shots() / "taps.png", error);
    auto over = engine::ReadPngFile(Shots() / "cup-over-sink.png", error);
    auto gone = engine::ReadPngFile(Shots() / "cup-gone.png", error);
    auto back = engine::ReadPngFile(Shots() / "cup-back.png", error);
    auto bread = engine::ReadPngFile(Shots() / "bread.png", error);
    ASSERT_TRUE(before && taps && over && gone && back && bread) << error;
    // Image points (640 x 360, top-left origin) of the parcel, the sink, the cup and the oven.
    EXPECT_GT(ChangedNear(*before, *taps, 493, 122, 10), 10);
    EXPECT_GT(ChangedNear(*over, *gone, 389, 120, 12), 10);
    EXPECT_GT(ChangedNear(*gone, *back, 415, 121, 8), 10);
    EXPECT_LT(ChangedNear(*taps, *back, 415, 121, 8), 10);
    EXPECT_GT(ChangedNear(*back, *bread, 455, 115, 12), 10);
}

}  // namespace
