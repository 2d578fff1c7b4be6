// End to end: the home building's characters are written into the saved record, whether the
// player leaves the building or quits inside it, and the next visit restores them.

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

void ExpectEveryCharacterWithAllFields(const nlohmann::json& layout) {
    ASSERT_TRUE(layout.is_object()) << layout.dump(1);
    const nlohmann::json& characters = layout["characterInMap"];
    ASSERT_EQ(characters.size(), 3u) << layout.dump(1);
    for (const auto& character : characters) {
        SCOPED_TRACE(character.dump());
        for (const char* field : {"userChar", "characterID", "position", "angle", "animType",
                                  "currentAnim", "parentIndex"})
            EXPECT_TRUE(character.contains(field)) << field;
        EXPECT_TRUE(character["position"].contains("x"));
    }
    // The designer's three presets, in scene order.
    EXPECT_EQ(characters[0]["characterID"], 0);
    EXPECT_EQ(characters[1]["characterID"], 1);
    EXPECT_EQ(characters[2]["characterID"], 2);
}

TEST_F(AppEndToEndTest, LeavingTheHomeBuildingSavesItsCharactersAndTheNextVisitRestoresThem) {
    // The first game's tutorial goes on in town before the building answers again.
    const std::string leave = std::string(kEnterHome) +
                              "tap BackButton\n"
                              "wait 3\n" +
                              kTutorialAfterHome +
                              "tap HomeBuildingButton\n"
                              "wait 3\n"
                              "screenshot restored\n"
                              "tap BackButton\n"
                              "wait 3\n"
                              "quit\n";
    RunResult run = RunScript(leave);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    // The second visit builds the characters from the saved layout.
    EXPECT_NE(run.output.find("usercharacter:False"), std::string::npos) << run.output;
    ExpectEveryCharacterWithAllFields(SavedHomeLayout(DataFolder()));
}

TEST_F(AppEndToEndTest, QuittingInsideTheHomeBuildingSavesItsCharacters) {
    RunResult run = Run("--size 640x360 --script " + Script(std::string(kEnterHome) + "quit\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    ExpectEveryCharacterWithAllFields(SavedHomeLayout(DataFolder()));
}

}  // namespace
