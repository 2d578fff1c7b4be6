// The characters of the home building as a player sees them: they come in dressed in their
// presets' looks, and their looks, colours and held cup are written to the saved record, from
// which the next run dresses them again.

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

const std::string kEnterHomeDressed = std::string(kEnterHome) + "screenshot home-dressed\n";
// The first game's tutorial goes on in town, so the next game can enter the home building again.
const std::string kFirstGame = kEnterHomeDressed +
                               "tap BackButton\n"
                               "wait 3\n" +
                               kTutorialAfterHome + "quit\n";
const std::string kNextGame = kEnterHomeDressed + "quit\n";

/// How many times text occurs in output.
int Count(const std::string& output, const std::string& text) {
    int n = 0;
    for (std::size_t at = output.find(text); at != std::string::npos;
         at = output.find(text, at + text.size()))
        ++n;
    return n;
}

TEST_F(AppEndToEndTest, TheHomeCharactersWearTheirPresetsAndTheLooksAreSaved) {
    RunResult run = RunScript(kFirstGame);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Su dung du lieu ban dau"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Left Hand: Cup (Clone) CharacterName: Character2 CharacterID: 2"),
              std::string::npos)
        << run.output;
    std::string error;
    ASSERT_TRUE(engine::ReadPngFile(Shots() / "home-dressed.png", error)) << error;

    nlohmann::json saved;
    ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
    const nlohmann::json& presets = saved["characterAvailableChangeData"]["characterInfors"];
    ASSERT_EQ(presets.size(), 3u) << presets.dump(1);
    struct Expected {
        std::map<std::string, int> clothing;
        int size, bodyColor, hairColor, left, right;
    };
    // Slots are saved by their numbers: Dress 6, Hair 9, Hat 10, Pant 12, Shirt 13, Emotion 18.
    const std::vector<Expected> expected = {
        {{{"9", 1}, {"13", 1}, {"12", 1}, {"18", 0}}, 0, 2, 0, -1, -1},
        {{{"9", 2}, {"6", 1}, {"10", 1}, {"18", 0}}, 1, 6, 2, -1, -1},
        {{{"9", 4}, {"13", 2}, {"12", 2}, {"10", 2}, {"18", 1}}, 0, 9, 3, 0, -1},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const nlohmann::json& record = presets[i];
        SCOPED_TRACE("preset " + std::to_string(i) + ": " + record.dump());
        EXPECT_EQ(record["characterID"], static_cast<int>(i));
        EXPECT_EQ(SavedClothingOf(record), expected[i].clothing);
        EXPECT_EQ(record["bodySize"], expected[i].size);
        EXPECT_EQ(record["bodyColorID"], expected[i].bodyColor);
        EXPECT_EQ(record["hairColorID"], expected[i].hairColor);
        EXPECT_EQ(record["leftHandObj"], expected[i].left);
        EXPECT_EQ(record["rightHandObj"], expected[i].right);
    }

    // The next run dresses them from the saved looks; only the character bar's three spare
    // presets, never dressed in the room, still take the catalogue's.
    RunResult again = RunScript(kNextGame);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("[error]"), std::string::npos) << again.output;
    EXPECT_EQ(Count(again.output, "Su dung du lieu da luu."), 3) << again.output;
    EXPECT_EQ(Count(again.output, "Su dung du lieu ban dau"), 3) << again.output;
}

}  // namespace
