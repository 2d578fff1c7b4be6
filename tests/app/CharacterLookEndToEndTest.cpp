// The characters of the home building as a player sees them: they come in dressed in their
// presets' looks, and their looks, colours and held cup are written to the saved record, from
// which the next run dresses them again.

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

#include "AppRun.h"

namespace {

const char* kEnterHome =
    "wait 10\n"
    "tap HomeBuildingButton\n"
    "wait 3\n"
    "screenshot home-dressed\n";
// The first game's tutorial goes on in town, so the next game can enter the home building again.
const std::string kFirstGame = std::string(kEnterHome) +
                               "tap BackButton\n"
                               "wait 3\n" +
                               kTutorialAfterHome + "quit\n";
const std::string kNextGame = std::string(kEnterHome) + "quit\n";

/// How many times text occurs in output.
int Count(const std::string& output, const std::string& text) {
    int n = 0;
    for (std::size_t at = output.find(text); at != std::string::npos;
         at = output.find(text, at + text.size()))
        ++n;
    return n;
}

/// "Slot:id" of a saved clothing map, by slot name.
std::map<std::string, int> ClothingOf(const nlohmann::json& record) {
    std::map<std::string, int> out;
    for (const auto& entry : record["clothingDict"]["dicts"])
        out[entry["Key"].is_string() ? entry["Key"].get<std::string>()
                                     : std::to_string(entry["Key"].get<int>())] =
            entry["Value"].get<int>();
    return out;
}

TEST_F(AppEndToEndTest, TheHomeCharactersWearTheirPresetsAndTheLooksAreSaved) {
    RunResult run = Run("--size 640x360 --screenshot-dir " + Quote(Shots().string()) +
                        " --script " + Script(kFirstGame));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Su dung du lieu ban dau"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Left Hand: Cup (Clone) CharacterName: Character2 CharacterID: 2"),
              std::string::npos)
        << run.output;
    std::string error;
    ASSERT_TRUE(engine::ReadPngFile(Shots() / "home-dressed.png", error)) << error;

    std::ifstream file(DataFolder() / "UserData.json");
    ASSERT_TRUE(file) << "no saved record";
    nlohmann::json saved = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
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
        EXPECT_EQ(ClothingOf(record), expected[i].clothing);
        EXPECT_EQ(record["bodySize"], expected[i].size);
        EXPECT_EQ(record["bodyColorID"], expected[i].bodyColor);
        EXPECT_EQ(record["hairColorID"], expected[i].hairColor);
        EXPECT_EQ(record["leftHandObj"], expected[i].left);
        EXPECT_EQ(record["rightHandObj"], expected[i].right);
    }

    // The next run dresses them from the saved looks; only the character bar's three spare
    // presets, never dressed in the room, still take the catalogue's.
    RunResult again = Run("--size 640x360 --screenshot-dir " + Quote(Shots().string()) +
                          " --script " + Script(kNextGame));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("[error]"), std::string::npos) << again.output;
    EXPECT_EQ(Count(again.output, "Su dung du lieu da luu."), 3) << again.output;
    EXPECT_EQ(Count(again.output, "Su dung du lieu ban dau"), 3) << again.output;
}

}  // namespace
