// Advertising in the game executable as a player meets it: the app-open ad at the end of the
// opening and a rewarded ad that unlocks the salon, with the simulated MAX network answering from
// a worker thread and twice.

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "SavedLayout.h"
#include "platform/services/Services.h"

namespace {

class AdsEndToEndTest : public AppEndToEndTest {};

// The text parameter name of a journal record, or "(none)".
std::string TextOf(const engine::services::AnalyticsRecord& r, const std::string& name) {
    for (const auto& p : r.parameters)
        if (const auto* text = std::get_if<std::string>(&p.value); text && p.name == name)
            return *text;
    return "(none)";
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(AdsEndToEndTest, ARewardedAdAnsweredTwiceFromAWorkerUnlocksTheSalonOnce) {
    std::filesystem::create_directories(DataFolder());
    // The sample's answers, except that the rewarded unit's load and close come from a worker
    // thread, twice each: the reward reaches the game twice.
    std::ofstream(DataFolder() / "SimulatedServices.json") << R"({"AppLovinMax": {
        "countryCode": "VN",
        "default": {"load": {"mode": "Delayed", "delaySeconds": 1}},
        "units": {"4be9d0c27a1f3856": {"load": {"mode": "Immediate"}},
                  "2a6f0e9b4c8d1375": {"load": {"mode": "WorkerThread", "times": 2},
                                       "close": {"mode": "WorkerThread", "times": 2}}}}})";
    RunResult run = RunScript(
        "wait 6\n"
        "screenshot app-open\n"
        "wait 5\n"
        "tap AdCloseButton\n"
        "wait 1\n"
        // The first game's tutorial, after which the whole town answers.
        + std::string(kTutorialHomeVisit) + kTutorialAfterHome +
        "screenshot town\n"
        "tap SalonBuildingButton\n"
        "wait 1\n"
        "screenshot rewarded\n"
        "wait 5\n"
        "tap AdCloseButton\n"
        "wait 2\n"
        "screenshot unlocked\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("AdsMediation: MAX SDK Initialized"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("AdsManager:OnAppOpenAdCloseEvent: 7c1e5a90b3d24f68"),
              std::string::npos)
        << run.output;
    // Both rewards arrived; the second found nothing left to pay.
    EXPECT_EQ(Count(run.output, "AdsManager:OnRewardedAdReceivedRewardEvent: 2a6f0e9b4c8d1375\n"),
              2)
        << run.output;
    EXPECT_EQ(Count(run.output, "no reward pending for \"2a6f0e9b4c8d1375\""), 1) << run.output;

    nlohmann::json saved;
    ASSERT_NO_FATAL_FAILURE(ReadSavedRecord(DataFolder(), saved));
    EXPECT_EQ(saved["unlockedMaps"], nlohmann::json::array({"MapHome", "MapSalon"}));

    // Analytics: the app-open impression, the rewarded impression set sent once with the MAX
    // client's scripted country, and one attribution revenue record an impression.
    std::vector<std::string> errors;
    const auto journal =
        engine::services::ReadAnalyticsJournal(DataFolder() / "analytics.jsonl", &errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    int appOpenImpressions = 0, rewardedImpressions = 0, attribution = 0;
    for (const auto& r : journal) {
        appOpenImpressions += r.name == "ad_appopen_impression";
        rewardedImpressions += r.name == "ad_rewarded_impression";
        if (r.service == "Attribution") {
            ++attribution;
            EXPECT_EQ(TextOf(r, "country"), "VN");
        }
        if (r.name == "ad_impression_quendo_max") {
            EXPECT_EQ(TextOf(r, "ad_platform"), "AppLovin");
            EXPECT_EQ(TextOf(r, "country_code"), "VN");
        }
    }
    EXPECT_EQ(appOpenImpressions, 1);
    EXPECT_EQ(rewardedImpressions, 1);
    EXPECT_EQ(attribution, 2);

    std::string error;
    auto appOpen = engine::ReadPngFile(Shots() / "app-open.png", error);
    auto town = engine::ReadPngFile(Shots() / "town.png", error);
    auto rewarded = engine::ReadPngFile(Shots() / "rewarded.png", error);
    auto unlocked = engine::ReadPngFile(Shots() / "unlocked.png", error);
    ASSERT_TRUE(appOpen && town && rewarded && unlocked) << error;
    const int all = 640 * 360;
    // Each full-screen ad covers the town; once unlocked the salon's badge is gone and its
    // colours are bright again, a small part of the frame.
    EXPECT_GT(ChangedPixels(*appOpen, *town), all / 2);
    EXPECT_GT(ChangedPixels(*rewarded, *town), all / 2);
    EXPECT_GT(ChangedPixels(*town, *unlocked), all / 200);
    EXPECT_LT(ChangedPixels(*town, *unlocked), all / 4);
}

}  // namespace
