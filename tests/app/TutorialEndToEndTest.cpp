// The game executable played through its tutorial, headless: the hand on the home building, the
// visit and the way back, the two pages, the daily quests with the login claimed, and the last
// step; the saved record ends with the main track complete and the login's gold paid.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

// The value under key of a map in the record's {"dicts": [{"Key", "Value"}]} form; null when
// absent.
nlohmann::json DictValue(const nlohmann::json& map, int key) {
    if (map.contains("dicts"))
        for (const auto& entry : map["dicts"])
            if (entry["Key"] == key)
                return entry["Value"];
    return nullptr;
}

TEST_F(AppEndToEndTest, TheTutorialLeadsFromTheHomeBuildingToTheDailyQuests) {
    RunResult run = RunScript(
        "wait 10\n"
        "expect-text Amount 10\n"
        "screenshot hand\n"
        // Only the home building answers while the hand shows it.
        "tap SalonBuildingButton\n"
        "wait 1\n"
        "screenshot blocked\n"
        "tap HomeBuildingButton\n"
        "wait 3\n"
        "tap BackButton\n"
        "wait 3\n"
        "screenshot page\n"
        "tap NextButton\n"
        "wait 1\n"
        "tap NextButton\n"
        "wait 1.5\n"
        "screenshot quests\n"
        "tap ClaimButton\n"
        "wait 1.5\n"
        "expect-text Amount 30\n"
        "tap DailyQuestPanel/Base/CloseButton\n"
        "wait 1\n"
        "tap-at 960 60\n"
        "wait 1\n"
        "screenshot hud\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Load map: MapSalon"), std::string::npos) << run.output;
    for (const char* played :
         {"Play Tut MainScene 1", "Play Tut Home 1", "Play Tut MainScene 2", "Play Tut MainScene 3",
          "Play Tut MainScene 4", "Play Tut MainScene 5"})
        EXPECT_NE(run.output.find(played), std::string::npos) << played << "\n" << run.output;

    nlohmann::json saved;
    ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
    EXPECT_EQ(DictValue(saved["tutorialStep"], 0), 5);  // the main track
    EXPECT_EQ(DictValue(saved["tutorialStep"], 1), 1);  // the home building's track
    const nlohmann::json login = DictValue(saved["dailyQuestData"]["dailyQuestProgress"], 0);
    ASSERT_TRUE(login.is_object()) << saved["dailyQuestData"].dump();
    EXPECT_EQ(login["dailyProgress"], 1);  // the login stage is claimed
    EXPECT_EQ(saved["gold"], 30);          // the 10 of a new player and the login's 20

    std::string error;
    auto hand = engine::ReadPngFile(Shots() / "hand.png", error);
    auto blocked = engine::ReadPngFile(Shots() / "blocked.png", error);
    auto page = engine::ReadPngFile(Shots() / "page.png", error);
    auto quests = engine::ReadPngFile(Shots() / "quests.png", error);
    auto hud = engine::ReadPngFile(Shots() / "hud.png", error);
    ASSERT_TRUE(hand && blocked && page && quests && hud) << error;
    const int all = 640 * 360;
    // The salon's tap opened no panel; the page's dialog, the quest panel over its dimmed town
    // and the HUD's new buttons each change the town's frame.
    EXPECT_LT(ChangedPixels(*hand, *blocked), all / 20);
    EXPECT_GT(ChangedPixels(*hand, *page), all / 40);
    EXPECT_GT(ChangedPixels(*hand, *quests), all / 2);
    EXPECT_GT(ChangedPixels(*hand, *hud), all / 200);
}

}  // namespace
