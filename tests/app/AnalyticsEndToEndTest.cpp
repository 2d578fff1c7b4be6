// Analytics as the real game sends it, read back from "analytics.jsonl" in the data folder: the
// opening's checkpoint and the building events once the analytics start succeeded, nothing when
// it failed; the gold panel pays nothing while no rewarded advertisement is ready.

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
    void WriteServices(const std::string& analyticsSection) {
        std::filesystem::create_directories(DataFolder());
        std::ofstream(DataFolder() / "SimulatedServices.json")
            << "{\"Analytics\": " << analyticsSection << "}\n";
    }
    std::vector<std::string> Sent(std::vector<std::string>* errors) const {
        std::vector<std::string> out;
        for (const AnalyticsRecord& r :
             engine::services::ReadAnalyticsJournal(DataFolder() / "analytics.jsonl", errors)) {
            std::string line = r.service + ":" + r.name;
            for (const auto& p : r.parameters)
                if (const auto* text = std::get_if<std::string>(&p.value))
                    line += " " + p.name + "=" + *text;
            out.push_back(line);
        }
        return out;
    }
    nlohmann::json SavedRecord() const {
        std::ifstream in(DataFolder() / "UserData.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
};

const char* kOpeningThenHomeAndGold =
    "wait 11\n"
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
    EXPECT_EQ(sent, (std::vector<std::string>{"Analytics:checkpoint_01_01",
                                              "Analytics:open_building placement=Town",
                                              "Analytics:open_building placement=Home"}))
        << run.output;
    const nlohmann::json record = SavedRecord();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record.value("gold", -1), 10);  // the watch button found no advertisement
    EXPECT_EQ(record["checkPoint"], nlohmann::json::array({1}));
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

}  // namespace
