// The clothing devices of the home building as a player sees them: at the room's right front the
// hair machine sprays its first available style on the client in its chair, whose new hair is
// written to the saved record; the garment machine makes a shirt that dresses the mannequin.

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

// Into the home building and along the camera rail to its right end, where the devices are.
const char* kToTheDevices =
    "wait 10\n"
    "tap HomeBuildingButton\n"
    "wait 3\n"
    "press 1300 262\n"
    "move 1100 262\n"
    "move 900 262\n"
    "move 700 262\n"
    "release\n"
    "wait 1\n";

TEST_F(AppEndToEndTest, TheHairMachineStylesItsClientAndTheNewHairIsSaved) {
    const std::string script = std::string(kToTheDevices) +
                               "screenshot before-spray\n"
                               "tap-at 1428 300\n"
                               "wait 1.5\n"
                               "screenshot hair-styled\n"
                               "quit\n";
    RunResult run = RunScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Equip Hair: "), std::string::npos) << run.output;

    // The client's head, in image pixels of the 640 x 360 frame, shows the new hair.
    std::string error;
    const std::optional<engine::PngImage> before =
        engine::ReadPngFile(Shots() / "before-spray.png", error);
    ASSERT_TRUE(before) << error;
    const std::optional<engine::PngImage> after =
        engine::ReadPngFile(Shots() / "hair-styled.png", error);
    ASSERT_TRUE(after) << error;
    EXPECT_GT(ChangedNear(*before, *after, 510, 220, 25), 40);

    // Hair 1, the first available style of the machine's list (0, 2, 1; 2 is for gold), is the
    // client's (character 3) in the saved record; nothing else of it was saved.
    nlohmann::json saved;
    ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
    const nlohmann::json& presets = saved["characterAvailableChangeData"]["characterInfors"];
    ASSERT_EQ(presets.size(), 4u) << presets.dump(1);
    EXPECT_EQ(presets[3]["characterID"], 3);
    // Slots are saved by their numbers: Hair 9.
    EXPECT_EQ(SavedClothingOf(presets[3]), (std::map<std::string, int>{{"9", 1}}));
}

}  // namespace

namespace {

TEST_F(AppEndToEndTest, TheGarmentMachineMakesAShirtThatDressesTheMannequin) {
    // A blue colour, the next decal (the heart) in gold, make; then the shirt from the tray onto
    // the mannequin.
    const std::string script = std::string(kToTheDevices) +
                               "tap-at 1220 282\n"
                               "wait 0.3\n"
                               "tap-at 1338 315\n"
                               "wait 0.3\n"
                               "tap-at 1312 282\n"
                               "wait 0.3\n"
                               "tap-at 1259 319\n"
                               "wait 1\n"
                               "press 1075 310\n"
                               "move 1150 330\n"
                               "move 1300 350\n"
                               "move 1450 360\n"
                               "move 1600 365\n"
                               "move 1700 367\n"
                               "wait 0.3\n"
                               "release\n"
                               "wait 1\n"
                               "quit\n";
    RunResult run = Run("--size 640x360 --script " + Script(script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("CreateClothing called with current clothing: MadeShirt, color: "
                              "RGBA(0.240, 0.480, 0.880, 1.000), decal material: "
                              "MapHome/Clothing/DecalShirtHeart"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Equipping item to mannequin: MannequinBody"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Equipping item: Shirt"), std::string::npos) << run.output;
}

}  // namespace
