// End to end: in the home building a hat goes onto a character's head, a cup onto its left hand
// (it ends in the right, the hand it prefers) and a cookie onto its head, where it is eaten; the
// character's saved look then carries the hat.

#include <fstream>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

TEST_F(AppEndToEndTest, AHatIsWornACupHeldAndACookieEaten) {
    RunResult run =
        RunScript(std::string(kEnterHome) +
                  "screenshot before\n"
                  "press 610 672\nmove 650 690\nmove 700 710\nmove 760 700\nmove 831 680\n"
                  "release\n"
                  "wait 1\n"
                  "screenshot hat\n"
                  "press 715 675\nmove 760 640\nmove 820 580\nmove 880 540\nmove 900 525\n"
                  "move 907 519\n"
                  "release\n"
                  "wait 1\n"
                  "screenshot cup\n"
                  "press 963 622\nmove 940 640\nmove 900 660\nmove 860 675\nmove 831 680\n"
                  "release\n"
                  "wait 3\n"
                  "screenshot eaten\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    // The hat is worn; the cup is taken by the left hand and passed to the right.
    const std::size_t worn = run.output.find("\nuse item\n");
    const std::size_t hand = run.output.find("\nhand\n", worn);
    const std::size_t left = run.output.find("\nleft\n", hand);
    const std::size_t right = run.output.find("\nright\n", left);
    EXPECT_NE(worn, std::string::npos) << run.output;
    EXPECT_NE(hand, std::string::npos) << run.output;
    EXPECT_NE(left, std::string::npos) << run.output;
    EXPECT_NE(right, std::string::npos) << run.output;
    // The cookie meets the character's request for food.
    EXPECT_NE(run.output.find("Meet the requirements for request: Food"), std::string::npos)
        << run.output;

    std::string error;
    auto before = engine::ReadPngFile(Shots() / "before.png", error);
    auto hat = engine::ReadPngFile(Shots() / "hat.png", error);
    auto cup = engine::ReadPngFile(Shots() / "cup.png", error);
    auto eaten = engine::ReadPngFile(Shots() / "eaten.png", error);
    ASSERT_TRUE(before && hat && cup && eaten) << error;
    // The hat left its place at the back and sits on the head.
    EXPECT_GT(ChangedNear(*before, *hat, 204, 136, 5), 10);
    EXPECT_GT(ChangedNear(*before, *hat, 274, 95, 10), 30);
    // The cup left its place and is in the character's right hand (the left of the picture).
    EXPECT_GT(ChangedNear(*hat, *cup, 239, 136, 3), 5);
    EXPECT_GT(ChangedNear(*hat, *cup, 254, 184, 8), 10);
    // The cookie is gone from the floor.
    EXPECT_GT(ChangedNear(*cup, *eaten, 321, 153, 3), 5);

    // After quit the first character's saved look carries the hat (slot 10, id 1).
    nlohmann::json saved;
    ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
    int hatId = -1;
    for (const auto& record : saved["characterAvailableChangeData"]["characterInfors"])
        if (record["characterID"] == 0)
            for (const auto& entry : record["clothingDict"]["dicts"])
                if (entry["Key"] == 10)
                    hatId = entry["Value"].get<int>();
    EXPECT_EQ(hatId, 1);
}

}  // namespace
