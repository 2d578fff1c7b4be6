// The game executable run headless with input scripts, as `make play` runs it without a display:
// the opening, the town and a building come up as a player would see them, screenshots come out
// at the asked size, and script or command-line mistakes fail the run with their reason.

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "SavedLayout.h"

namespace {

TEST_F(AppEndToEndTest, OpeningThenTheHomeBuildingAndBackToTown) {
    RunResult run = RunScript(
        "wait 1\n"
        "screenshot loading\n"
        "wait 9\n"
        "expect-text Amount 10\n"
        // The tutorial: in and back, two pages, the login claim, its last step.
        + std::string(kTutorialHomeVisit) + kTutorialAfterHome +
        "screenshot town\n"
        "tap HomeBuildingButton\n"
        "wait 3\n"
        "screenshot home\n"
        "tap BackButton\n"
        "wait 3\n"
        "screenshot back\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Input script line 4: Amount reads '10'"), std::string::npos)
        << run.output;

    std::string error;
    auto loading = engine::ReadPngFile(Shots() / "loading.png", error);
    auto town = engine::ReadPngFile(Shots() / "town.png", error);
    auto home = engine::ReadPngFile(Shots() / "home.png", error);
    auto back = engine::ReadPngFile(Shots() / "back.png", error);
    ASSERT_TRUE(loading && town && home && back) << error;
    EXPECT_EQ(town->width, 640);
    EXPECT_EQ(town->height, 360);
    EXPECT_GT(town->DistinctColors(), 20);  // a scene and a UI, not a blank frame
    const int all = 640 * 360;
    // The loading screen covers the town; the building's room replaces the town; back in town
    // the frame is the town's again.
    EXPECT_GT(ChangedPixels(*loading, *town), all / 2);
    EXPECT_GT(ChangedPixels(*town, *home), all / 2);
    EXPECT_LT(ChangedPixels(*town, *back), all / 50);
}

TEST_F(AppEndToEndTest, TheTownsBuildingsComingSoonLockedAndHome) {
    RunResult run =
        RunScript("wait 10\n"
                  // The tutorial: in and back, two pages, the login claim, its last step.
                  + std::string(kTutorialHomeVisit) + kTutorialAfterHome +
                  "screenshot town\n"
                  "tap ComingSoonBuildingButton\n"
                  "wait 1\n"
                  "tap SalonBuildingButton\n"
                  "wait 1\n"
                  "screenshot no-video\n"
                  "tap NoVideoPanel/Base/CloseButton\n"
                  "wait 1\n"
                  "tap HomeBuildingButton\n"
                  "wait 3\n"
                  "screenshot home\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    // Only the home building was entered; the salon stays locked without an advertisement.
    EXPECT_NE(run.output.find("Load map: MapHome"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Load map: MapSalon"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Load map: MapPark"), std::string::npos) << run.output;

    nlohmann::json saved;
    ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
    EXPECT_EQ(saved["unlockedMaps"], nlohmann::json::array({"MapHome"}));

    std::string error;
    auto town = engine::ReadPngFile(Shots() / "town.png", error);
    auto noVideo = engine::ReadPngFile(Shots() / "no-video.png", error);
    auto home = engine::ReadPngFile(Shots() / "home.png", error);
    ASSERT_TRUE(town && noVideo && home) << error;
    EXPECT_GT(town->DistinctColors(), 20);
    const int all = 640 * 360;
    EXPECT_GT(ChangedPixels(*town, *noVideo), all / 2);  // the panel and its dimmed backdrop
    EXPECT_GT(ChangedPixels(*town, *home), all / 2);
}

TEST_F(AppEndToEndTest, TheDevelopersSceneOpensByName) {
    RunResult run = Run("--frames 10 --scene DebugTools");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Fixed Time: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("OrthoCameraBounds: Camera này không phải Orthographic!"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    RunResult unknown = Run("--frames 1 --scene NoSuchScene");
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.output.find("townlet: the scene 'NoSuchScene' could not be loaded"),
              std::string::npos)
        << unknown.output;
}

// Where each text first appears in the output, in the order given; npos for a missing one.
std::vector<std::size_t> Positions(const std::string& output,
                                   const std::vector<std::string>& texts) {
    std::vector<std::size_t> at;
    for (const std::string& text : texts)
        at.push_back(output.find(text));
    return at;
}

TEST_F(AppEndToEndTest, AdvertisingStartsAfterConsentAndHearsPauseAndResume) {
    RunResult run = Run("--script " + Script("wait 10\npause\nwait 1\nresume\nwait 1\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const std::vector<std::string> inOrder = {
        "AdsManager:SetupAppOpenAdsEvents",
        "AdsManager:SetupBannerAdsEvents",
        "AdsManager:SetupInterAdEvents",
        "AdsManager:SetupMRecAdsEvents",
        "AdsManager:SetupNativeAdEvents",
        "AdsManager:SetupRewardedAdEvents",
        "ConsentFlow:OnFinished",
        "AdsManager:OnAdsMediationReady: Orvik::Ads::MaxMediation init succeed",
        "MySimpleAdController: Load max ad",
        "MySimpleAdController:OnApplicationPause: True",
        "MySimpleAdController:OnApplicationPause: False",
    };
    const std::vector<std::size_t> at = Positions(run.output, inOrder);
    for (std::size_t i = 0; i < at.size(); ++i) {
        ASSERT_NE(at[i], std::string::npos) << inOrder[i] << "\n" << run.output;
        if (i > 0)
            EXPECT_LT(at[i - 1], at[i]) << inOrder[i - 1] << " before " << inOrder[i];
    }
    // The opening asked for the app-open ad; nothing was loaded, so none was shown.
    EXPECT_NE(run.output.find("AdsManager:Internal_LoadAppOpenAd: loading"), std::string::npos);
    EXPECT_EQ(run.output.find("ready to show"), std::string::npos) << run.output;
}

TEST_F(AppEndToEndTest, AFailedCheckFailsTheRun) {
    RunResult run = Run("--script " + Script("wait 10\nexpect-text Amount 999\n"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(
        run.output.find("Input script line 2: expect-text Amount: expected '999', found '10'"),
        std::string::npos)
        << run.output;
}

TEST_F(AppEndToEndTest, BadScriptsAndOptionsAreRefusedBeforeStarting) {
    RunResult script = Run("--script " + Script("wait 1\nfly away\n"));
    EXPECT_EQ(script.exitCode, 2);
    EXPECT_NE(script.output.find("script.txt: line 2: unknown command 'fly'"), std::string::npos)
        << script.output;
    RunResult option = Run("--frames many");
    EXPECT_EQ(option.exitCode, 2);
    EXPECT_NE(option.output.find("townlet: option '--frames' needs a frame count (0 or more)"),
              std::string::npos)
        << option.output;
}

TEST_F(AppEndToEndTest, HeadlessWithoutScriptRunsItsFramesAndQuits) {
    RunResult run = Run("--frames 5 --offline");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Townlet ran 5 frames"), std::string::npos) << run.output;
}

TEST_F(AppEndToEndTest, TheDemoShowsACharacterWithItsFaceInTheHomeBuilding) {
    RunResult run = RunDemo();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("is not drawn"), std::string::npos) << run.output;

    std::string error;
    auto shot = engine::ReadPngFile(Shots() / "home-character-rig.png", error);
    ASSERT_TRUE(shot) << error;
    int skin = 0, eyes = 0;
    for (int y = 0; y < shot->height; ++y)
        for (int x = 0; x < shot->width; ++x) {
            const std::uint32_t p = shot->At(x, y);
            const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xFF),
                      b = static_cast<int>((p >> 8) & 0xFF);
            // Lit skin is warmer and brighter than the floor and the walls; the pupils are the
            // only near-black pixels of the room.
            skin += r > 200 && g > 160 && r - b > 50;
            eyes += r < 70 && g < 60 && b < 60;
        }
    EXPECT_GT(skin, 200);
    EXPECT_GT(eyes, 6);
}

}  // namespace

TEST_F(AppEndToEndTest, TheDemoTapsTheLampPansTheRoomAndOpensTheToyBoxForItsGold) {
    RunResult run = RunDemo();
    // The script's own check: the gold counter reads 1 after the toy box opened (and a fed
    // character paid one).
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Amount reads '1'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nPointerDown3\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nPointerUp5\n"), std::string::npos) << run.output;

    std::string error;
    auto tap = engine::ReadPngFile(Shots() / "home-tap.png", error);
    ASSERT_TRUE(tap) << error;
    auto pan = engine::ReadPngFile(Shots() / "home-pan.png", error);
    ASSERT_TRUE(pan) << error;
    ASSERT_EQ(tap->width, pan->width);
    ASSERT_EQ(tap->height, pan->height);
    // The room's plain walls and floor look alike where they moved: a quarter of the view changes.
    EXPECT_GT(ChangedPixels(*tap, *pan), tap->width * tap->height / 4);

    nlohmann::json saved;
    ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
    // The toy box took the 10 gold there was and the fed character paid 1; the login quest paid
    // its 20 afterwards, the character editor's hat took 10 and the gold panel's rewarded
    // advertisement paid 100.
    EXPECT_EQ(saved["gold"], 111);
    EXPECT_EQ(saved["itemInBuilding"], nlohmann::json::array({1}));
}
