// The character animation bar as a player sees it: a cup given to the standing character in the
// home building brings up the bar with the cup's clips, the switch button turns it to the
// emotions, a swipe turns to the second page, the wave plays, and the locked clip opens for a
// rewarded advertisement watched to its end and is kept in the saved record.

#include <nlohmann/json.hpp>

#include <fstream>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

const std::string kAnimationBarGame =
    "wait 6\n"
    "wait 5\n"
    "tap AdCloseButton\n"
    "wait 1\n"
    "tap HomeBuildingButton\n"
    "wait 3\n"
    "press 715 675\n"
    "move 760 640\n"
    "move 820 580\n"
    "move 880 540\n"
    "move 900 525\n"
    "move 907 519\n"
    "release\n"
    "wait 1\n"
    "screenshot cup\n"
    "tap AnimSwitchButton\n"
    "wait 0.5\n"
    "screenshot open\n"
    "press 1713 111\n"
    "move 1680 111\n"
    "move 1620 111\n"
    "move 1560 111\n"
    "release\n"
    "wait 0.5\n"
    "screenshot page2\n"
    "tap ClipEmoWave\n"
    "wait 0.6\n"
    "screenshot clip\n"
    "wait 1\n"
    "tap ClipEmoLove\n"
    "wait 6\n"
    "tap AdCloseButton\n"
    "wait 1\n"
    "tap ClipEmoLove\n"
    "wait 1.5\n"
    "tap BackButton\n"
    "wait 3\n"
    "quit\n";

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(AppEndToEndTest, TheAnimationBarSwitchesTurnsPlaysAndUnlocksAClipForAnAdvertisement) {
    UseShippedServices();
    RunResult run = RunScript(kAnimationBarGame);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    std::string error;
    auto cup = engine::ReadPngFile(Shots() / "cup.png", error);
    ASSERT_TRUE(cup) << error;
    auto open = engine::ReadPngFile(Shots() / "open.png", error);
    ASSERT_TRUE(open) << error;
    auto page2 = engine::ReadPngFile(Shots() / "page2.png", error);
    ASSERT_TRUE(page2) << error;
    auto clip = engine::ReadPngFile(Shots() / "clip.png", error);
    ASSERT_TRUE(clip) << error;
    // The bar in the bottom right corner shows other clips, then turns its strip; the character
    // raises its arms.
    EXPECT_GT(ChangedNear(*cup, *open, 530, 323, 40), 1000);
    EXPECT_GT(ChangedNear(*open, *page2, 530, 323, 40), 1000);
    EXPECT_GT(ChangedNear(*page2, *clip, 278, 150, 60), 300);

    // The wave plays once; the locked clip only after its advertisement, once.
    EXPECT_EQ(Count(run.output, "Play Animation - EmoWave - "), 1) << run.output;
    EXPECT_EQ(Count(run.output, "Play Animation - EmoLove - "), 1) << run.output;
    EXPECT_EQ(Count(run.output, "next tab"), 1) << run.output;

    nlohmann::json saved;
    ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
    EXPECT_EQ(saved["characterAnimationUnlocked"], nlohmann::json::array({"EmoLove"}))
        << saved.dump(1);
}

}  // namespace
