// End to end: in the home building the first character, lifted over the shelf, reaches up and
// lowers its arms when it leaves the shelf; set on the stool it sits, and the saved layout keeps
// it seated. The watering can pours over the plant, a plate put back on the table squashes its
// slot, and the batter bowl let go on the cake station opens it: a top and a bottom make a cake.
// In the character editor the camera follows a drag and glides back onto the model when let go.

#include <fstream>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

// Coordinates are reference-screen points with the camera in the middle of its rail, then (for
// the cake station) at its right end.
const char* const kScript =
    "wait 10\n"
    "tap HomeBuildingButton\n"
    "wait 3\n"
    "screenshot before\n"
    // The first character over the shelf, then onto the stool.
    "press 841 539\nmove 950 600\nmove 1100 700\nmove 1250 770\nmove 1295 781\nwait 0.5\n"
    "screenshot reach\n"
    "move 1300 650\nmove 1290 500\nmove 1285 375\nwait 0.3\nrelease\nwait 1\n"
    "screenshot sit\n"
    // The watering can over the plant.
    "press 769 676\nmove 850 690\nmove 930 700\nmove 1012 712\nwait 0.5\n"
    "screenshot water\n"
    "release\nwait 1\n"
    // A plate off the table and back into its slot.
    "press 1071 652\nmove 1071 560\nmove 1060 450\nwait 0.3\nmove 1071 560\nmove 1071 652\n"
    "wait 0.3\nrelease\nwait 1\n"
    // To the right end of the rail, and the batter onto the cake station.
    "press 1700 250\nmove 1500 250\nmove 1300 250\nmove 1100 250\nmove 900 250\nrelease\n"
    "wait 1\n"
    "screenshot station\n"
    "press 1387 438\nmove 1300 450\nmove 1200 470\nmove 1120 481\nwait 0.3\nrelease\n"
    "wait 1.5\n"
    "tap-at 1098 572\nwait 0.3\ntap-at 1144 529\nwait 1\n"
    "screenshot cake\n"
    "quit\n";

// The saved "MapHome" layout entry of character id, or null.
nlohmann::json SavedHomeCharacter(const std::filesystem::path& folder, int id) {
    const nlohmann::json layout = SavedHomeLayout(folder);
    if (!layout.is_object() || !layout.contains("characterInMap"))
        return nullptr;
    for (const auto& character : layout["characterInMap"])
        if (character["characterID"] == id)
            return character;
    return nullptr;
}

TEST_F(AppEndToEndTest, ACharacterReachesForTheShelfSitsOnTheStoolAndTheRoomsEffectsPlay) {
    RunResult run = RunScript(kScript);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    for (const char* line : {
             "\nhanddown\n",
             "\naction\n",  // the can asks the plant to sparkle
             "Drop_PlayTweenAnim:Targeted_Parent found, playing tween animations for child: "
             "PlateA",
             "\nDrop_ShrickTo OnEvent\n",
         })
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;

    std::string error;
    auto before = engine::ReadPngFile(Shots() / "before.png", error);
    auto reach = engine::ReadPngFile(Shots() / "reach.png", error);
    auto sit = engine::ReadPngFile(Shots() / "sit.png", error);
    auto water = engine::ReadPngFile(Shots() / "water.png", error);
    auto station = engine::ReadPngFile(Shots() / "station.png", error);
    auto cake = engine::ReadPngFile(Shots() / "cake.png", error);
    ASSERT_TRUE(before && reach && sit && water && station && cake) << error;
    // Held over the shelf the character is drawn above it; it left its place in front.
    EXPECT_GT(ChangedNear(*before, *reach, 430, 70, 20), 100);
    EXPECT_GT(ChangedNear(*before, *reach, 280, 180, 15), 100);
    // On the stool.
    EXPECT_GT(ChangedNear(*before, *sit, 428, 215, 15), 100);
    // Water pours from the can over the plant.
    EXPECT_GT(ChangedNear(*sit, *water, 337, 125, 20), 10);
    // The station's choices and the cake on it.
    EXPECT_GT(ChangedNear(*station, *cake, 373, 185, 20), 50);

    // The saved layout keeps the character seated.
    const nlohmann::json seated = SavedHomeCharacter(DataFolder(), 0);
    ASSERT_TRUE(seated.is_object()) << run.output;
    EXPECT_EQ(seated["animType"], 1) << seated.dump();  // MainAnimType::Sit
    EXPECT_EQ(seated["currentAnim"], "Sit") << seated.dump();
}

TEST_F(AppEndToEndTest, TheEditorCameraFollowsADragAndSettlesBackOnTheModel) {
    const std::string script = std::string("wait 10\n") + kTutorialHomeVisit + kTutorialAfterHome +
                               "tap CreateCharacterButton/Base\n"
                               "wait 1\n"
                               "screenshot row\n"
                               "press 1300 540\nmove 1150 540\nmove 1000 540\nmove 850 540\n"
                               "wait 0.2\n"
                               "screenshot dragged\n"
                               "release\n"
                               "wait 0.6\n"
                               "screenshot settled\n"
                               // The first tap after a drag only ends it; the next one opens the
                               // current slot's panel.
                               "tap EditorSlot0Button\nwait 0.5\ntap EditorSlot0Button\nwait 1\n"
                               "screenshot panel\n"
                               "quit\n";
    RunResult run = RunScript(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nabc\n"), std::string::npos) << run.output;

    std::string error;
    auto row = engine::ReadPngFile(Shots() / "row.png", error);
    auto dragged = engine::ReadPngFile(Shots() / "dragged.png", error);
    auto settled = engine::ReadPngFile(Shots() / "settled.png", error);
    auto panel = engine::ReadPngFile(Shots() / "panel.png", error);
    ASSERT_TRUE(row && dragged && settled && panel) << error;
    // Dragged, the view has moved off the model; let go, it is back where it was (only the
    // models' idle poses differ).
    const int moved = ChangedPixels(*row, *dragged);
    const int back = ChangedPixels(*row, *settled);
    EXPECT_GT(moved, 640 * 360 / 20);
    EXPECT_LT(back * 4, moved) << back << " of " << moved;
    // The clothing panel opened on the first slot.
    EXPECT_GT(ChangedPixels(*settled, *panel), 640 * 360 / 5);
}

}  // namespace
