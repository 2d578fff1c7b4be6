// End to end: in the front of the home building the comb gives the first character a new hair
// style (kept in the saved record after quit), the paint tin let go over the small rug paints it,
// and the fruit bag let go over the bowl fills it with fruit.

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "AppRun.h"

namespace {

// The hair id saved for preset character 0, or -1 when the record holds none.
int SavedHairOfFirstCharacter(const std::filesystem::path& record) {
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded())
        return -1;
    for (const auto& character : json["characterAvailableChangeData"]["characterInfors"])
        if (character["characterID"] == 0)
            for (const auto& entry : character["clothingDict"]["dicts"])
                if (entry["Key"] == 9)  // CustomType::Hair
                    return entry["Value"].get<int>();
    return -1;
}

TEST_F(AppEndToEndTest, TheCombTheTinAndTheFruitBagChangeWhatTheyAreLetGoOver) {
    RunResult run =
        RunScript(std::string(kEnterHome) +
                  "screenshot before\n"
                  // The comb over the first character's head.
                  "press 732 174\nmove 740 300\nmove 780 450\nmove 810 600\nmove 825 720\n"
                  "wait 0.3\nmove 840 730\nwait 0.3\nrelease\nwait 1\n"
                  // The tin onto the rug.
                  "press 735 450\nmove 800 400\nmove 900 300\nmove 999 204\nwait 0.3\n"
                  "release\nwait 1\n"
                  "screenshot rug\n"
                  // The bag onto the bowl.
                  "press 1179 456\nmove 1250 380\nmove 1350 300\nmove 1428 231\nwait 0.3\n"
                  "release\nwait 1\n"
                  "screenshot fruit\n"
                  "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Drop_PlayTweenAnim OnEvent called"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("O_SpawnObject: spawned Fruit (Clone)"), std::string::npos)
        << run.output;

    std::string error;
    auto before = engine::ReadPngFile(Shots() / "before.png", error);
    auto rug = engine::ReadPngFile(Shots() / "rug.png", error);
    auto fruit = engine::ReadPngFile(Shots() / "fruit.png", error);
    ASSERT_TRUE(before && rug && fruit) << error;
    // The rug took another colour around the tin that stands on it now.
    EXPECT_GT(ChangedNear(*before, *rug, 315, 297, 12), 200);
    // The bowl holds fruit (and the bag that fell on it).
    EXPECT_GT(ChangedNear(*rug, *fruit, 476, 276, 12), 50);

    // The first character wore hair 1; the comb's new style is in the saved record.
    const int hair = SavedHairOfFirstCharacter(DataFolder() / "UserData.json");
    EXPECT_NE(hair, -1);
    EXPECT_NE(hair, 1);
}

}  // namespace
