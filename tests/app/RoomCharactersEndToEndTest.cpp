// End to end: on a first visit to the home building the player picks up each of the room's three
// characters and sets it down elsewhere; the room stays where it is (no press falls through to
// the floor and pans the camera), and the saved layout keeps every character where it was set
// down.

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

// Each character pressed where it stands and carried over the floor, the camera in the middle of
// its rail (reference-screen points).
const char* const kScript =
    "wait 10\n"
    "tap HomeBuildingButton\n"
    "wait 3\n"
    "screenshot room\n"
    "press 841 539\nmove 820 480\nmove 790 380\nmove 760 300\nwait 0.3\nrelease\nwait 1\n"
    "press 1050 500\nmove 1080 420\nmove 1120 320\nmove 1150 240\nwait 0.3\nrelease\nwait 1\n"
    "press 525 400\nmove 650 380\nmove 800 320\nmove 950 250\nwait 0.3\nrelease\nwait 1\n"
    "screenshot moved\n"
    "quit\n";

TEST_F(AppEndToEndTest, EveryCharacterOfTheRoomCanBePickedUpAndSetDownElsewhere) {
    const RunResult run = RunCleanScript(kScript);
    const auto room = Screenshot("room"), moved = Screenshot("moved");
    ASSERT_TRUE(room && moved);
    // The room did not scroll: the picture on the back wall is where it was.
    EXPECT_EQ(ChangedNear(*room, *moved, 160, 75, 10), 0);

    const nlohmann::json layout = SavedHomeLayout(DataFolder());
    ASSERT_TRUE(layout.is_object()) << run.output;
    const nlohmann::json& characters = layout["characterInMap"];
    ASSERT_EQ(characters.size(), 3u) << layout.dump(1);
    // Where each character stands when nobody moved it (the room's scale included).
    const float start[3][2] = {{-0.9f, -1.3f}, {0.9f, -1.7f}, {-2.6f, -3.0f}};
    for (const auto& character : characters) {
        SCOPED_TRACE(character.dump());
        const int id = character["characterID"].get<int>();
        ASSERT_TRUE(id >= 0 && id < 3);
        const float dx = character["position"]["x"].get<float>() - start[id][0];
        const float dz = character["position"]["z"].get<float>() - start[id][1];
        EXPECT_GT(std::hypot(dx, dz), 0.5f) << "character " << id << " was not carried";
    }
}

}  // namespace
