// Analytics as the real game sends it, read back from "analytics.jsonl" in the data folder: the
// opening's checkpoint and the building events once the analytics start succeeded, nothing when
// it failed; the gold panel pays nothing while no rewarded advertisement is ready and 100 gold
// when one is; a remote break period brings the break advertisement; every impression sends its
// set of events and one attribution record.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "platform/services/Services.h"

namespace {

using engine::services::AnalyticsRecord;

class AnalyticsEndToEndTest : public AppEndToEndTest {
  protected:
    // The services settings: the analytics section, then any others.
    void WriteServices(const std::string& analyticsSection, const std::string& others = "") {
        std::filesystem::create_directories(DataFolder());
        std::ofstream(DataFolder() / "SimulatedServices.json")
            << "{\"Analytics\": " << analyticsSection << others << "}\n";
    }
    // "service:name", with " placement=<text>" when the record has a placement.
    std::vector<std::string> Sent(std::vector<std::string>* errors) const {
        std::vector<std::string> out;
        for (const AnalyticsRecord& r :
             engine::services::ReadAnalyticsJournal(DataFolder() / "analytics.jsonl", errors)) {
            std::string line = r.service + ":" + r.name;
            for (const auto& p : r.parameters)
                if (const auto* text = std::get_if<std::string>(&p.value);
                    text && p.name == "placement")
                    line += " placement=" + *text;
            out.push_back(line);
        }
        return out;
    }
    nlohmann::json SavedRecord() const {
        std::ifstream in(DataFolder() / "UserData.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
};

// The tutorial, then "+" and the watch button: with no advertisement ready the NoVideo panel opens
// over the gold panel; both are closed, then the home building opens again.
const std::string kOpeningThenHomeAndGold = std::string("wait 11\n") + kTutorialHomeVisit +
                                            kTutorialAfterHome +
                                            "tap MoreGoldButton\n"
                                            "wait 1\n"
                                            "tap WatchButton\n"
                                            "wait 1\n"
                                            "tap NoVideoPanel/Base/CloseButton\n"
                                            "wait 1\n"
                                            "tap WatchAdClaimGoldPanel/Base/CloseButton\n"
                                            "wait 1\n"
                                            "tap HomeBuildingButton\n"
                                            "wait 3\n";

TEST_F(AnalyticsEndToEndTest, TheOpeningsCheckpointAndTheBuildingsReachTheJournal) {
    WriteServices(R"({"dependencies": {"mode": "Delayed", "delaySeconds": 0.5}})");
    RunResult run = Run("--size 640x360 --script " + Script(kOpeningThenHomeAndGold));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    std::vector<std::string> errors;
    const std::vector<std::string> sent = Sent(&errors);
    EXPECT_TRUE(errors.empty());
    // The opening's checkpoint, the tutorial's checkpoints once each, and every building opened.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "Analytics:checkpoint_01_01", "Analytics:open_building placement=Town",
                        "Analytics:checkpoint_01_21", "Analytics:open_building placement=Home",
                        "Analytics:checkpoint_01_31", "Analytics:checkpoint_01_05",
                        "Analytics:open_building placement=Town", "Analytics:checkpoint_01_22",
                        "Analytics:checkpoint_01_23", "Analytics:checkpoint_01_24",
                        "Analytics:checkpoint_01_12", "Analytics:checkpoint_01_13",
                        "Analytics:checkpoint_01_25", "Analytics:open_building placement=Home"}))
        << run.output;
    const nlohmann::json record = SavedRecord();
    ASSERT_TRUE(record.is_object());
    // 10 to start and 20 for the login quest; the watch button found no advertisement.
    EXPECT_EQ(record.value("gold", -1), 30);
    EXPECT_EQ(record["checkPoint"], nlohmann::json::array({1, 21, 31, 5, 22, 23, 24, 12, 13, 25}));
}

TEST_F(AnalyticsEndToEndTest, AFailedAnalyticsStartSendsNothingAndFailsRemoteSettings) {
    WriteServices(R"({"dependencyStatus": "UnavailableMissing"})");
    RunResult run = Run("--size 640x360 --script " + Script("wait 11\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("FirebaseManager: Could not resolve all Firebase dependencies: "
                              "UnavailableMissing"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("RemoteConfigManager init failed"), std::string::npos);
    EXPECT_EQ(run.output.find("RemoteConfigManager: InitializeRemoteConfig"), std::string::npos);
    EXPECT_TRUE(Sent(nullptr).empty());
    // A checkpoint not sent is not stored: a later run sends it.
    const nlohmann::json record = SavedRecord();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["checkPoint"], nlohmann::json::array());
}

// A remote break period of 10 s (development key) reaches the break timer, which starts when the
// tutorial ends: 7 s later the warning counts 3, 2, 1; with no advertisement ready a new period
// starts.
TEST_F(AnalyticsEndToEndTest, ARemoteBreakPeriodBringsTheWarningEarly) {
    WriteServices("{}");
    std::ofstream(DataFolder() / "RemoteConfig.json") << R"({"dev_break_ad_countdown": 10})";
    RunResult run = RunScript(std::string("wait 10\n") + kTutorialHomeVisit + kTutorialAfterHome +
                              "screenshot town\n"
                              "wait 6.5\n"
                              "expect-text Count 3\n"
                              "wait 1\n"
                              "expect-text Count 2\n"
                              "wait 1\n"
                              "expect-text Count 1\n"
                              "screenshot warning\n"
                              "wait 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t started = run.output.find("bat dau tinh thoi gian break ad");
    ASSERT_NE(started, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("reset thoi gian break ad", started), std::string::npos);
    std::string error;
    auto town = engine::ReadPngFile(Shots() / "town.png", error);
    auto warning = engine::ReadPngFile(Shots() / "warning.png", error);
    ASSERT_TRUE(town && warning) << error;
    EXPECT_GT(ChangedPixels(*town, *warning), 640 * 360 / 10);  // the panel covers the town
}

// True when every line of wanted appears in lines, in this order (others may come between).
bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    std::size_t at = 0;
    for (const std::string& line : lines)
        if (at < wanted.size() && line == wanted[at])
            ++at;
    return at == wanted.size();
}

// With the simulated MAX network filling the interstitial and rewarded units and a remote break
// period of 10 s: a break after the tutorial is shown and closed, then "+" and the watch
// button pay 100 gold for a rewarded advertisement; each impression sends its analytics set and
// one attribution record.
TEST_F(AnalyticsEndToEndTest, ABreakAndARewardedAdAreSentWithTheirRevenue) {
    WriteServices(R"({"dependencies": {"mode": "Delayed", "delaySeconds": 0.5}})", R"(,
        "AppLovinMax": {"units": {
          "2a6f0e9b4c8d1375": {"load": {"mode": "Immediate"}, "show": {}, "rewarded": true,
                               "revenue": 0.0015},
          "e05f8a3c6d91b274": {"load": {"mode": "Immediate"}, "show": {}, "revenue": 0.002}}})");
    std::ofstream(DataFolder() / "RemoteConfig.json") << R"({"dev_break_ad_countdown": 10})";
    RunResult run = Run("--size 640x360 --script " +
                        Script(std::string("wait 11\n") + kTutorialHomeVisit + kTutorialAfterHome +
                               // The first break is refused (too soon after the tutorial's
                               // own advertisement pacing); the next period's is shown.
                               "wait 19\n"
                               "wait 6\n"
                               "tap AdCloseButton\n"
                               "wait 1\n"
                               "tap MoreGoldButton\n"
                               "wait 1\n"
                               "tap WatchButton\n"
                               "wait 6\n"
                               "tap AdCloseButton\n"
                               "wait 2\n"
                               "expect-text Amount 130\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> errors;
    const std::vector<std::string> sent = Sent(&errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(InOrder(
        sent,
        {"Analytics:checkpoint_01_01", "Analytics:open_building placement=Town",
         "Analytics:ad_inter_call placement=Auto_Inter", "Analytics:ad_inter_show_success",
         "Analytics:ad_inter_impression", "Analytics:ad_impression",
         "Analytics:ad_impression_quendo_max placement=Auto_Inter",
         "Attribution:ad_revenue placement=Auto_Inter",
         "Analytics:ad_rewarded_call placement=Get_More_Coin", "Analytics:ad_rewarded_show_success",
         "Analytics:ad_rewarded_impression", "Analytics:ad_impression",
         "Analytics:ad_impression_quendo_max placement=Get_More_Coin",
         "Attribution:ad_revenue placement=Get_More_Coin"}))
        << ::testing::PrintToString(sent);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::string& l) { return l.rfind("Attribution:", 0) == 0; }),
              2);
    EXPECT_EQ(SavedRecord().value("gold", -1), 130);  // 10, the login quest's 20, the ad's 100
}

}  // namespace
