// End to end: the home building's character bar as a player uses it. Its HUD button brings it up
// with the catalogue's spare characters drawn by its own camera; a character pulled up out of it
// walks into the room and is in the layout saved when the game quits inside the building; one
// dragged from the room down onto the bar is back in the bar and out of the layout.

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

// Screen points in reference pixels (1920 x 1080): the bar's first character, the room's floor
// where it is let go, and a point on that character in the room.
const char* kShowAndTakeOut =
    "wait 10\n"
    "tap HomeBuildingButton\n"
    "wait 3\n"
    "screenshot before\n"
    "tap ShowCharacterBarButton/Base\n"
    "wait 1\n"
    "screenshot bar\n"
    "press 852 118\n"
    "move 860 150\n"
    "move 870 200\n"
    "move 900 300\n"
    "move 950 400\n"
    "release\n"
    "wait 1\n"
    "screenshot taken-out\n";
const char* kPutBack =
    "press 950 480\n"
    "move 950 400\n"
    "move 950 300\n"
    "move 950 200\n"
    "move 950 100\n"
    "release\n"
    "wait 1\n"
    "screenshot put-back\n";

/// The saved layout's characters of "MapHome" in the record the run left, or null.
nlohmann::json SavedHomeCharacters(const std::filesystem::path& folder) {
    const nlohmann::json layout = SavedHomeLayout(folder);
    return layout.is_object() ? layout["characterInMap"] : nullptr;
}

std::vector<int> Ids(const nlohmann::json& characters) {
    std::vector<int> ids;
    for (const auto& character : characters)
        ids.push_back(character["characterID"].get<int>());
    return ids;
}

engine::PngImage Shot(const std::filesystem::path& file) {
    std::string error;
    auto image = engine::ReadPngFile(file, error);
    EXPECT_TRUE(image) << error;
    return image ? *image : engine::PngImage{};
}

TEST_F(AppEndToEndTest, ACharacterPulledOutOfTheBarIsInTheRoomAndInTheSavedLayout) {
    RunResult run = RunScript(std::string(kShowAndTakeOut) + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Đã click trúng: BarCharacterTemplate (Clone)"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("PointerUp\n"), std::string::npos) << run.output;

    // The bar's camera draws its characters over the panel (the bottom strip); the character let
    // go stands in the room above it.
    const engine::PngImage before = Shot(Shots() / "before.png");
    const engine::PngImage bar = Shot(Shots() / "bar.png");
    const engine::PngImage out = Shot(Shots() / "taken-out.png");
    ASSERT_EQ(before.width, 640);
    EXPECT_GT(ChangedNear(before, bar, 284, 320, 20), 100);  // the first bar character
    EXPECT_GT(ChangedNear(bar, out, 317, 200, 25), 200);     // the same one in the room

    const nlohmann::json characters = SavedHomeCharacters(DataFolder());
    ASSERT_TRUE(characters.is_array()) << characters.dump(1);
    EXPECT_EQ(Ids(characters), (std::vector<int>{0, 1, 2, 3})) << characters.dump(1);
    const nlohmann::json& taken = characters[3];
    for (const char* field :
         {"userChar", "characterID", "position", "angle", "animType", "currentAnim", "parentIndex"})
        EXPECT_TRUE(taken.contains(field)) << field;
    EXPECT_EQ(taken["userChar"], false);
    EXPECT_EQ(taken["parentIndex"], -1);
    // On the room's floor, not under it where the bar stands.
    EXPECT_NEAR(taken["position"]["y"].get<float>(), 0.0f, 0.1f) << taken.dump();
    EXPECT_GT(taken["position"]["z"].get<float>(), -4.0f) << taken.dump();
    EXPECT_LT(taken["position"]["z"].get<float>(), 4.0f) << taken.dump();
}

TEST_F(AppEndToEndTest, ARoomCharacterDraggedOntoTheBarLeavesTheSavedLayout) {
    RunResult run = RunScript(std::string(kShowAndTakeOut) + kPutBack +
                              "tap HideCharacterBarButton\n"
                              "wait 1\n"
                              "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("target bar index: "), std::string::npos) << run.output;
    // Back in the bar it has left the room.
    const engine::PngImage out = Shot(Shots() / "taken-out.png");
    const engine::PngImage back = Shot(Shots() / "put-back.png");
    EXPECT_GT(ChangedNear(out, back, 317, 200, 25), 200);
    const nlohmann::json characters = SavedHomeCharacters(DataFolder());
    ASSERT_TRUE(characters.is_array());
    EXPECT_EQ(Ids(characters), (std::vector<int>{0, 1, 2})) << characters.dump(1);
}

}  // namespace
