// The simulated analytics and attribution services: the journal's lines, the dependency check as
// scripted, and what the attribution library refuses before it started.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Services.h"
#include "support/EngineTest.h"

namespace engine::services {
namespace {

class AnalyticsClientTest : public engine::testing::EngineTest {
  protected:
    static std::vector<AnalyticsRecord> FileRecords(std::vector<std::string>* errors = nullptr) {
        return ReadAnalyticsJournal(Application::PersistentDataPath() / AnalyticsJournal::kFile,
                                    errors);
    }
    static std::string FileText() {
        std::ifstream in(Application::PersistentDataPath() / AnalyticsJournal::kFile);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Events and user properties reach the file one line each, with their parameters in order and
// their types kept (an integer stays an integer, a double with no fraction stays a double).
TEST_F(AnalyticsClientTest, JournalKeepsOrderAndTypes) {
    AnalyticsClient& client = AnalyticsClient::Instance();
    client.LogEvent(
        "ad_inter_impression",
        {{"value", 2.0}, {"ad_unit_name", std::string("u1")}, {"error_code", std::int64_t{3}}});
    client.SetUserProperty("user_sound_on", "True");
    EXPECT_EQ(FileText(),
              "{\"service\":\"Analytics\",\"kind\":\"event\",\"name\":\"ad_inter_impression\","
              "\"parameters\":{\"value\":2.0,\"ad_unit_name\":\"u1\",\"error_code\":3}}\n"
              "{\"service\":\"Analytics\",\"kind\":\"user_property\",\"name\":\"user_sound_on\","
              "\"parameters\":{\"value\":\"True\"}}\n");
    std::vector<std::string> errors;
    EXPECT_EQ(FileRecords(&errors), AnalyticsJournal::Instance().Records());
    EXPECT_TRUE(errors.empty());
}

// A journal that cannot be written keeps the records in memory and says so once.
TEST_F(AnalyticsClientTest, AnUnwritableJournalIsReportedOnce) {
    std::filesystem::create_directories(Application::PersistentDataPath() /
                                        AnalyticsJournal::kFile);  // a folder in its place
    AnalyticsClient::Instance().LogEvent("a");
    AnalyticsClient::Instance().LogEvent("b");
    EXPECT_EQ(AnalyticsJournal::Instance().Records().size(), 2u);
    EXPECT_EQ(log_->Count(LogLevel::Error), 1);
    EXPECT_TRUE(log_->ContainsFragment("AnalyticsJournal: could not append to"));
}

// Lines that are not records are reported by line number and skipped.
TEST_F(AnalyticsClientTest, JournalReaderReportsBadLines) {
    std::ofstream(Application::PersistentDataPath() / AnalyticsJournal::kFile)
        << "not json\n"
        << "{\"service\":\"Analytics\",\"kind\":\"party\",\"name\":\"x\"}\n"
        << "{\"service\":\"Analytics\",\"kind\":\"event\",\"name\":\"x\",\"parameters\":{\"a\":[1]}"
           "}\n"
        << "{\"service\":\"Attribution\",\"kind\":\"ad_revenue\",\"name\":\"ad_revenue\"}\n";
    std::vector<std::string> errors;
    const std::vector<AnalyticsRecord> records = FileRecords(&errors);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, AnalyticsRecordKind::AdRevenue);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("line 1: ", 0), 0u);
    EXPECT_EQ(errors[1], "line 2: unknown kind \"party\"");
    EXPECT_EQ(errors[2], "line 3: parameter \"a\" is not a text or a number");
}

// The dependency check answers as scripted, always at a delivery on the main thread.
TEST_F(AnalyticsClientTest, DependencyCheckAnswersAsScripted) {
    struct Case {
        const char* name;
        AnswerTiming timing;
        DependencyStatus status;
        int answeredAtFirstDelivery;
        int answeredAfterRelease;
    } cases[] = {
        {"immediate available", {}, DependencyStatus::Available, 1, 1},
        {"immediate missing", {}, DependencyStatus::UnavailableMissing, 1, 1},
        {"held", {AnswerMode::Delayed, 0, 1}, DependencyStatus::Available, 0, 1},
        {"never", {AnswerMode::Never, 0, 1}, DependencyStatus::Available, 0, 0},
        {"twice", {AnswerMode::Immediate, 0, 2}, DependencyStatus::Available, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalyticsClient& client = AnalyticsClient::Instance();
        client.SetScript({c.timing, c.status});
        int answered = 0;
        std::optional<DependencyStatus> got;
        client.CheckAndFixDependencies([&](DependencyStatus s) {
            ++answered;
            got = s;
        });
        EXPECT_EQ(answered, 0);
        ServiceHub::Current().Deliver();
        EXPECT_EQ(answered, c.answeredAtFirstDelivery);
        ServiceHub::Current().ReleaseHeld(AnalyticsClient::kService);
        ServiceHub::Current().Deliver();
        EXPECT_EQ(answered, c.answeredAfterRelease);
        if (answered)
            EXPECT_EQ(got, c.status);
        ServiceHub::Current().DropPending();
    }
}

// The settings file's section scripts the check; a bad status keeps the default with an error.
TEST_F(AnalyticsClientTest, SettingsSectionScriptsTheCheck) {
    const Json section = ParseJson(R"({"dependencies": {"mode": "Delayed", "delaySeconds": 0.5},
                                       "dependencyStatus": "UnavailableUpdating"})")
                             .value;
    const AnalyticsScript script = ReadAnalyticsScript(section);
    EXPECT_EQ(script.dependencies.mode, AnswerMode::Delayed);
    EXPECT_DOUBLE_EQ(script.dependencies.delaySeconds, 0.5);
    EXPECT_EQ(script.dependencyStatus, DependencyStatus::UnavailableUpdating);

    EXPECT_EQ(
        ReadAnalyticsScript(ParseJson(R"({"dependencyStatus": "Fine"})").value).dependencyStatus,
        DependencyStatus::Available);
    EXPECT_TRUE(log_->Contains(
        "SimulatedServices.json: Analytics.dependencyStatus: unknown status \"Fine\"; "
        "the setting is ignored"));
}

// The attribution library starts only with a key, once; revenue waits for its module; nothing
// refused reaches the journal.
TEST_F(AnalyticsClientTest, AttributionRefusesWhatComesTooEarly) {
    AttributionClient& client = AttributionClient::Instance();
    const AdRevenueData data{"Meta", MediationNetwork::ApplovinMax, "USD", 0.25};
    client.LogAdRevenue(data, {});
    client.SendEvent("install", {});
    client.Start("");
    EXPECT_FALSE(client.IsStarted());
    client.Start("KEY");
    client.Start("OTHER");
    EXPECT_EQ(client.State().devKey, "KEY");
    client.LogAdRevenue(data, {});  // module not started yet
    client.StartAdRevenue();
    client.LogAdRevenue(data, {{"country", ""}, {"placement", "Auto_Inter"}});
    const std::vector<AnalyticsRecord> records = AnalyticsJournal::Instance().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (AnalyticsRecord{"Attribution",
                                           AnalyticsRecordKind::AdRevenue,
                                           "ad_revenue",
                                           {{"monetization_network", std::string("Meta")},
                                            {"mediation_network", std::string("applovin_max_sdk")},
                                            {"currency", std::string("USD")},
                                            {"revenue", 0.25},
                                            {"country", std::string("")},
                                            {"placement", std::string("Auto_Inter")}}}));
}

}  // namespace
}  // namespace engine::services
