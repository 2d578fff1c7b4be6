// The character editor as a player sees it: after the first game's tutorial the create button
// opens the row of slots, a second tap on the first slot opens the clothing panel, and a shirt,
// a body colour and a hat bought for gold are saved as the player's first own character.

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

const std::string kEditorGame = std::string("wait 10\n") + kTutorialHomeVisit + kTutorialAfterHome +
                                "tap CreateCharacterButton/Base\n"
                                "wait 1\n"
                                "screenshot row\n"
                                "tap EditorSlot0Button\n"
                                "wait 1\n"
                                "screenshot panel\n"
                                "tap TabTops\n"
                                "wait 0.5\n"
                                "tap ClothingShirt3\n"
                                "wait 0.5\n"
                                "tap BodyColor3\n"
                                "wait 0.5\n"
                                "tap TabHats\n"
                                "wait 0.5\n"
                                "tap ClothingHat3\n"
                                "wait 0.5\n"
                                "screenshot dressed\n"
                                "tap CustomSaveButton\n"
                                "wait 1\n"
                                "tap EditorCloseButton\n"
                                "wait 1.5\n"
                                "expect-text Amount 20\n"
                                "quit\n";

/// Slot number (as saved) to clothing id of a saved clothing map.
std::map<int, int> ClothingOf(const nlohmann::json& record) {
    std::map<int, int> out;
    for (const auto& entry : record["clothingDict"]["dicts"])
        out[entry["Key"].get<int>()] = entry["Value"].get<int>();
    return out;
}

TEST_F(AppEndToEndTest, TheEditorSavesAShirtAColourAndAHatBoughtForGold) {
    RunResult run = RunScript(kEditorGame);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::string error;
    auto row = engine::ReadPngFile(Shots() / "row.png", error);
    ASSERT_TRUE(row) << error;
    auto panel = engine::ReadPngFile(Shots() / "panel.png", error);
    ASSERT_TRUE(panel) << error;
    auto dressed = engine::ReadPngFile(Shots() / "dressed.png", error);
    ASSERT_TRUE(dressed) << error;
    // The panel covers a good part of the row's view; the shirt, colour and hat change the model.
    EXPECT_GT(ChangedPixels(*row, *panel), 640 * 360 / 5);
    EXPECT_GT(ChangedPixels(*panel, *dressed), 200);

    nlohmann::json saved;
    ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
    const nlohmann::json& own = saved["characterData"]["characterInfors"];
    ASSERT_GE(own.size(), 1u) << own.dump(1);
    // Slots are saved by their numbers: Hair 9, Hat 10, Shirt 13.
    EXPECT_EQ(ClothingOf(own[0]), (std::map<int, int>{{9, 4}, {13, 3}, {10, 3}})) << own[0].dump();
    EXPECT_EQ(own[0]["bodyColorID"], 3);
    EXPECT_EQ(own[0]["userCharacter"], true);
    EXPECT_EQ(saved["gold"], 20);  // 10 at the start and 20 for the login, 10 for the hat
    EXPECT_EQ(saved["unlockedClothing"], nlohmann::json::array({"Hat3"}));
    const auto& checkpoints = saved["checkPoint"];
    EXPECT_NE(std::find(checkpoints.begin(), checkpoints.end(), 4), checkpoints.end())
        << checkpoints.dump();
}

}  // namespace
