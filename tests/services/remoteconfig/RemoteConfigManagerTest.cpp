/*
 * Launches the remote config service against a scripted client and checks the settings, the saved
 * file and the log it leaves. A successful launch sets defaults, fetches, activates, copies each
 * value into GameSettings and saves them; a failed one leaves settings and file as they were.
 * Server values, answer mode and build kind must be set before Launch, which runs the whole
 * exchange. The last two tests use a client that keeps the callbacks, so that an answer can arrive
 * after the service's object is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RemoteConfigTest.h"

namespace {

using namespace remoteconfig_testing;
using Orvik::Firebase::RemoteConfig::FetchFailureReason;
using Orvik::Firebase::RemoteConfig::LastFetchStatus;
using Orvik::Firebase::RemoteConfig::TaskStatus;
using Orvik::Utilities::ManagerStatus;
using Script = RemoteConfigLocalClient::FetchScript;

// The server answer used by the success cases: development keys and plain keys side by side.
const char* kServer = R"({
  "dev_inter_ad_countdown": 33, "inter_ad_countdown": 99,
  "dev_appopen_ad_countdown": 4294967316, "appopen_ad_countdown": 7,
  "dev_break_ad_on_off": false, "break_ad_on_off": true,
  "check_internet_connection": false})";

// Builds the log line expected for one field. The key carries the "dev_" prefix while the field
// name does not. The source is RemoteValue when the server sent that key, and StaticValue when it
// did not: the defaults are registered under plain names, so they do not cover a "dev_" key.
std::string Update(const std::string& key, const std::string& type, const std::string& field,
                   const std::string& source) {
    return "RemoteConfigManager:UpdateFieldValue: " + key + " \n " + type + " " + field + " - " +
           source;
}

TEST_F(RemoteConfigTest, AnalyticsSuccessStartsTheServiceWhichCopiesTheRemoteValuesAndSaves) {
    client_->SetServerValues(engine::ParseJson(kServer).value);
    RemoteConfigManager& manager = Launch();

    EXPECT_TRUE(manager.IsInitialized());
    // Finished is also the status after a failed start, so only IsInitialized tells success from
    // failure.
    EXPECT_EQ(manager.GetManagerStatus(), ManagerStatus::Finished);
    EXPECT_EQ(client_->FetchCount(), 1);
    // A zero expiration means that no cached answer is fresh enough, so each launch asks the
    // server.
    EXPECT_EQ(client_->LastCacheExpiration(), engine::TimeSpan::Zero());
    // The order matters, as the whole list is compared. The update line is logged before the value
    // is parsed, so the out-of-range app-open value gets two lines: the update and then the
    // rejection. The rejection does not stop the fields after it.
    const std::vector<std::string> expected = {
        "RemoteConfigManager:OnEnable",
        "RemoteSettings is starting...",
        "RemoteConfigManager: InitializeRemoteConfig",
        "RemoteConfigManager: RemoteConfig configured and ready!",
        "RemoteConfigManager: Fetching data...",
        "RemoteConfigManager:FetchComplete: Fetch completed successfully!",
        "RemoteConfigManager:FetchComplete: Remote data loaded and ready (last fetch time "
        "05/01/2024 03:20:30).",
        "RemoteConfigManager:ParseData",
        Update("dev_inter_ad_countdown", "Int32", "inter_ad_countdown", "RemoteValue"),
        Update("dev_appopen_ad_countdown", "Int32", "appopen_ad_countdown", "RemoteValue"),
        "RemoteConfigManager:UpdateFieldValue: dev_appopen_ad_countdown: \"4294967316\" is not "
        "a valid Int32; appopen_ad_countdown keeps its value",
        Update("dev_inter_ad_countdown_after_reward", "Int32", "inter_ad_countdown_after_reward",
               "StaticValue"),
        Update("dev_inter_ad_countdown_after_aoa", "Int32", "inter_ad_countdown_after_aoa",
               "StaticValue"),
        Update("dev_check_internet_connection", "Boolean", "check_internet_connection",
               "StaticValue"),
        Update("dev_can_update_inter_ad_countdown_after_reward", "Boolean",
               "can_update_inter_ad_countdown_after_reward", "StaticValue"),
        Update("dev_can_update_inter_ad_countdown_after_aoa", "Boolean",
               "can_update_inter_ad_countdown_after_aoa", "StaticValue"),
        Update("dev_break_ad_countdown", "Int32", "break_ad_countdown", "StaticValue"),
        Update("dev_warning_break_ad_countdown", "Int32", "warning_break_ad_countdown",
               "StaticValue"),
        Update("dev_break_ad_on_off", "Boolean", "break_ad_on_off", "RemoteValue"),
        "RemoteConfigManager:FetchComplete: Update GameSettings values successfully",
        "RemoteSettings init succeed",
        "RemoteSettings was finished",
    };
    EXPECT_EQ(ServiceLines(), expected);
    // One line, every field, the development keys applied (2^32 + 20 is out of an int's range:
    // the designer's 30 stays).
    EXPECT_EQ(ReadText(SettingsFile()),
              R"({"inter_ad_countdown":33,"appopen_ad_countdown":30,)"
              R"("inter_ad_countdown_after_reward":90,"inter_ad_countdown_after_aoa":45,)"
              R"("check_internet_connection":true,)"
              R"("can_update_inter_ad_countdown_after_reward":true,)"
              R"("can_update_inter_ad_countdown_after_aoa":true,"break_ad_countdown":120,)"
              R"("warning_break_ad_countdown":3,"break_ad_on_off":false})");
}

// The settings expected after a launch in the given environment, with the same server answer for
// each case.
struct BuildCase {
    const char* environment;
    int interAdCountdown;
    int appOpenCountdown;
    bool breakAds;
    bool checkInternet;
};

class RemoteConfigBuildTest : public RemoteConfigTest,
                              public ::testing::WithParamInterface<BuildCase> {};

// A development build reads only "dev_" keys; a production build only the plain ones.
TEST_P(RemoteConfigBuildTest, TheBuildKindPicksTheKeys) {
    const BuildCase& c = GetParam();
    // The build kind must be set before Launch, because the key prefix is chosen while the service
    // copies the values.
    SetBuild(c.environment);
    client_->SetServerValues(engine::ParseJson(kServer).value);
    Launch();
    const GameSettings* settings = GameSettings::Instance();
    EXPECT_EQ(settings->inter_ad_countdown, c.interAdCountdown);
    // In Development the server sends 4294967316, which is 2^32 + 20. Cut down to 32 bits it would
    // become 20, so finding 30 shows that it was rejected and not truncated.
    EXPECT_EQ(settings->appopen_ad_countdown, c.appOpenCountdown);
    EXPECT_EQ(settings->break_ad_on_off, c.breakAds);
    EXPECT_EQ(settings->check_internet_connection, c.checkInternet);
    // Keys the server does not know keep the designer's value.
    EXPECT_EQ(settings->break_ad_countdown, 120);
}

// With "dev_" keys the countdown is 33, and check_internet_connection stays true because the
// server has only its plain key. With plain keys the countdown is 99, the app-open value 7 fits,
// and the internet check becomes false.
INSTANTIATE_TEST_SUITE_P(Builds, RemoteConfigBuildTest,
                         ::testing::Values(BuildCase{"Development", 33, 30, false, true},
                                           BuildCase{"Production", 99, 7, true, false}));

// No server values are set here. The defaults are handed over before the fetch, so they can be
// checked whatever the fetch returns.
TEST_F(RemoteConfigTest, TheDefaultsAreTheCurrentSettingsUnderTheirPlainNames) {
    Launch();
    const auto defaults = client_->Defaults();
    ASSERT_EQ(defaults.size(), 10u);
    // std::get throws if the variant holds another type, so these lines also check that integers
    // are passed as 64-bit values and switches as bool.
    EXPECT_EQ(std::get<std::int64_t>(defaults.at("inter_ad_countdown")), 25);
    EXPECT_EQ(std::get<std::int64_t>(defaults.at("break_ad_countdown")), 120);
    EXPECT_EQ(std::get<bool>(defaults.at("break_ad_on_off")), true);
    EXPECT_EQ(defaults.count("dev_inter_ad_countdown"), 0u);
}

// One fetch outcome and the log lines that follow "Fetching data...". The name becomes part of the
// test's name, so it must be a valid identifier part and unique.
struct FailureCase {
    const char* name;
    std::optional<Script> script;  // none: no server data at all (no network)
    std::vector<std::string> lines;
};

class RemoteConfigFailureTest : public RemoteConfigTest,
                                public ::testing::WithParamInterface<FailureCase> {};

// Every fetch outcome but success fails the service and leaves the settings and the file alone.
TEST_P(RemoteConfigFailureTest, FailsAndKeepsTheSettings) {
    const FailureCase& c = GetParam();
    // The scripted failures still have server values behind them. A copy made by mistake would set
    // the countdown to 33, so the 25 checked below shows that nothing was copied.
    if (c.script) {
        client_->SetServerValues(engine::ParseJson(kServer).value);
        client_->ScriptFetch(c.script);
    }
    RemoteConfigManager& manager = Launch();

    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(manager.GetManagerStatus(), ManagerStatus::Finished);
    std::vector<std::string> lines = ServiceLines();
    // Erasing five lines from a shorter list would be undefined behaviour, so the test stops here
    // first.
    ASSERT_GE(lines.size(), 5u);
    lines.erase(lines.begin(), lines.begin() + 5);  // activation up to "Fetching data..."
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(GameSettings::Instance()->inter_ad_countdown, 25);
    EXPECT_TRUE(GameSettings::Instance()->break_ad_on_off);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

// These two lines end the service's start on each failing path, including the one where it never
// begins fetching. The second is logged after a success as well.
const std::string kFailed = "RemoteSettings init failed";
const std::string kFinished = "RemoteSettings was finished";

// The place of the reason differs. For a faulted task the unknown or throttled line comes after
// the service has reported its failure, while the pending line comes before it. Pending also shows
// that a task which ran to completion is not enough: the last fetch status must be a success too.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoteConfigFailureTest,
    ::testing::Values(
        FailureCase{"NoNetwork",
                    std::nullopt,
                    {"RemoteConfigManager:FetchComplete: Fetch encountered an error.", kFailed,
                     kFinished, "RemoteConfigManager: Fetch failed for unknown reason"}},
        FailureCase{
            "Canceled",
            Script{TaskStatus::Canceled, LastFetchStatus::Failure, FetchFailureReason::Invalid, {}},
            {"RemoteConfigManager:FetchComplete: Fetch canceled.", kFailed, kFinished}},
        FailureCase{
            "Throttled",
            Script{TaskStatus::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled,
                   engine::DateTime(2024, 5, 1, 4, 0, 0, 0, engine::DateTimeKind::Utc)},
            {"RemoteConfigManager:FetchComplete: Fetch encountered an error.", kFailed, kFinished,
             "RemoteConfigManager: Fetch throttled until 05/01/2024 04:00:00"}},
        FailureCase{"Pending",
                    Script{TaskStatus::RanToCompletion,
                           LastFetchStatus::Pending,
                           FetchFailureReason::Invalid,
                           {}},
                    {"RemoteConfigManager:FetchComplete: Fetch completed successfully!",
                     "RemoteConfigManager: Latest Fetch call still pending.", kFailed, kFinished}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Launch(false) makes the analytics start fail. The service's object stays inactive, so its
// OnEnable line is absent and only the two closing lines are logged, although the server has
// values to give.
TEST_F(RemoteConfigTest, AFailedAnalyticsStartFailsTheServiceWithoutStartingIt) {
    client_->SetServerValues(engine::ParseJson(kServer).value);
    RemoteConfigManager& manager = Launch(false);
    EXPECT_FALSE(manager.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(ServiceLines(), (std::vector<std::string>{kFailed, kFinished}));
    EXPECT_EQ(client_->FetchCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

// The saved copy applies at the next launch as soon as the settings are first read.
TEST_F(RemoteConfigTest, TheSavedFileAppliesAtTheNextLaunchBeforeAnyFetch) {
    client_->SetServerValues(engine::ParseJson(kServer).value);
    Launch();
    // Read before the asset is reloaded, so the log line below can be compared with exactly what
    // the first launch wrote.
    const std::string saved = ReadText(SettingsFile());

    // Next launch: the asset is loaded afresh from the designer's data.
    engine::AssetStore::Current().Unload(typeid(GameSettings), "GameSettings");
    // The first launch logged the same OnEnable line, so the log is emptied to make sure the one
    // found below comes from the reload.
    log_->Clear();
    // This first read loads the asset and applies the file. The service is not launched again, so
    // the values cannot come from a fetch.
    const GameSettings* settings = GameSettings::Instance();
    EXPECT_TRUE(log_->Contains("GameSettings:OnEnable"));
    EXPECT_TRUE(log_->Contains("LoadFromPersistentData: File content: " + saved));
    EXPECT_EQ(settings->inter_ad_countdown, 33);
    EXPECT_EQ(settings->appopen_ad_countdown, 30);  // the out-of-range remote value was not taken
    EXPECT_FALSE(settings->break_ad_on_off);
    EXPECT_EQ(settings->break_ad_countdown, 120);
}

// A later failure neither changes the values the saved copy gave nor rewrites the copy.
TEST_F(RemoteConfigTest, AFailureKeepsTheSavedCopy) {
    // The file holds just two fields. The missing break_ad_countdown must keep the designer's 120,
    // and since a save writes every field, a rewrite would show up as a longer text in the last
    // check.
    const std::string saved = R"({"inter_ad_countdown":50,"break_ad_on_off":false})";
    WriteText(SettingsFile(), saved);
    // No server values are set, so this fetch fails as it does without a network.
    Launch();
    EXPECT_FALSE(manager_->IsInitialized());
    EXPECT_EQ(GameSettings::Instance()->inter_ad_countdown, 50);
    EXPECT_FALSE(GameSettings::Instance()->break_ad_on_off);
    EXPECT_EQ(GameSettings::Instance()->break_ad_countdown, 120);
    EXPECT_EQ(ReadText(SettingsFile()), saved);
}

// A server value that is not of the field's type is reported and skipped; the rest applies.
TEST_F(RemoteConfigTest, ABadRemoteValueKeepsItsFieldAndTheUpdateGoesOn) {
    client_->SetServerValues(engine::ParseJson(
                                 R"({"dev_inter_ad_countdown": "soon", "dev_break_ad_countdown": 60,
            "dev_break_ad_on_off": "maybe"})")
                                 .value);
    RemoteConfigManager& manager = Launch();
    // A value that cannot be parsed does not fail the service; only the fetch outcome decides
    // that.
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(
        log_->Contains("RemoteConfigManager:UpdateFieldValue: dev_inter_ad_countdown: "
                       "\"soon\" is not a valid Int32; inter_ad_countdown keeps its value"));
    EXPECT_EQ(GameSettings::Instance()->inter_ad_countdown, 25);
    EXPECT_TRUE(GameSettings::Instance()->break_ad_on_off);
    // This field is updated after the bad countdown, so the change from 120 to 60 shows that the
    // loop went on.
    EXPECT_EQ(GameSettings::Instance()->break_ad_countdown, 60);
}

// The real service answers on its own threads: the update still lands on the main thread.
TEST_F(RemoteConfigTest, AnswersFromWorkerThreadsAreHandledOnTheMainThread) {
    client_->SetAnswers({engine::services::AnswerMode::WorkerThread});
    // The server's answer comes from a file here instead of SetServerValues. The designer's value
    // is 3, so 9 can only have come from the fetch.
    WriteText(ServerFile(), R"({"dev_warning_break_ad_countdown": 9})");
    RemoteConfigManager& manager = Launch();
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(GameSettings::Instance()->warning_break_ad_countdown, 9);
    // The save is the last step of the update, so finding the value in the file shows that the
    // whole chain ran, not just the copy into the settings.
    EXPECT_NE(ReadText(SettingsFile()).find(R"("warning_break_ad_countdown":9)"),
              std::string::npos);
}

// A client answering every request twice: the service still fetches, updates and reports once.
TEST_F(RemoteConfigTest, AClientAnsweringTwiceIsTakenOnce) {
    client_->SetAnswers({engine::services::AnswerMode::Immediate, 0, 2});
    client_->SetServerValues(engine::ParseJson(kServer).value);
    RemoteConfigManager& manager = Launch();
    EXPECT_TRUE(manager.IsInitialized());
    // A second answer to the defaults request must not start a second fetch.
    EXPECT_EQ(client_->FetchCount(), 1);
    int succeeded = 0, ignored = 0;
    for (const std::string& line : log_->Texts()) {
        // Each comparison adds 1 when the line matches and 0 otherwise.
        succeeded += line == "RemoteSettings init succeed";
        ignored += line == "RemoteConfigManager: a second answer to one request was ignored";
    }
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(ignored, 3);  // defaults, fetch and activation each answered twice
    EXPECT_EQ(GameSettings::Instance()->inter_ad_countdown, 33);
}

// Holds every continuation until the test releases it.
class HeldClient : public Orvik::Firebase::RemoteConfig::RemoteConfigClient {
  public:
    // Empty until the service makes the request, so the tests can poll it as a condition to see
    // how far the service has got.
    std::function<void()> defaultsDone;
    std::function<void(Orvik::Firebase::RemoteConfig::FetchTask)> fetchDone;
    int fetches = 0;
    void SetDefaultsAsync(Orvik::Firebase::RemoteConfig::ConfigDefaults,
                          std::function<void()> done) override {
        defaultsDone = std::move(done);
    }
    void FetchAsync(engine::TimeSpan,
                    std::function<void(Orvik::Firebase::RemoteConfig::FetchTask)> done) override {
        // Counted when the request is made, not when it is answered, so a fetch that should not
        // have started is noticed even if nobody answers it.
        ++fetches;
        fetchDone = std::move(done);
    }
    Orvik::Firebase::RemoteConfig::ConfigInfo Info() const override {
        // Reports a successful fetch. If a late answer were not dropped, the service would
        // therefore go on to activate, copy and save, and the checks would see it.
        return {LastFetchStatus::Success, FetchFailureReason::Invalid, {}, {}};
    }
    // Activation is answered at once, because the tests only need to hold the two requests before
    // it.
    void ActivateAsync(std::function<void(bool)> done) override { done(true); }
    Orvik::Firebase::RemoteConfig::ConfigValue GetValue(const std::string&) const override {
        return {"1", Orvik::Firebase::RemoteConfig::ValueSource::RemoteValue};
    }
};

// An answer that arrives after the service's object is gone is dropped, not run on a dead object.
TEST_F(RemoteConfigTest, AnswersAfterTheObjectIsDestroyedAreDropped) {
    // The test shares ownership of the client, so the stored callback outlives the service's
    // object.
    auto held = std::make_shared<HeldClient>();
    Orvik::Firebase::RemoteConfig::RemoteConfigClient::SetCurrent(held);
    // With false as the second argument the test steps the frames itself, so it can stop at the
    // moment a request is waiting.
    Launch(true, false);
    // At most ten frames are stepped, so a request that is never made fails the assertion below
    // instead of hanging the test. The assertion also prevents a call to an empty std::function.
    for (int i = 0; i < 10 && !held->defaultsDone; ++i)
        Step();
    ASSERT_TRUE(held->defaultsDone);

    // The object dies (at the end of the frame), then the defaults answer arrives.
    engine::Destroy(&manager_->GetSceneObject());
    Step();
    held->defaultsDone();
    // Extra frames let any work queued for the main thread run before the test checks that nothing
    // happened.
    Step(3);
    EXPECT_EQ(held->fetches, 0);
    EXPECT_FALSE(log_->Contains("RemoteConfigManager: Fetching data..."));
}

TEST_F(RemoteConfigTest, AFetchAnswerAfterTheObjectIsDestroyedIsDropped) {
    auto held = std::make_shared<HeldClient>();
    Orvik::Firebase::RemoteConfig::RemoteConfigClient::SetCurrent(held);
    Launch(true, false);
    for (int i = 0; i < 10 && !held->fetchDone; ++i) {
        // The defaults answer has to be given while the object is alive, or the service would
        // never reach its fetch. std::exchange empties the slot before the call, so a later pass
        // of the loop does not answer the same request again.
        if (held->defaultsDone)
            std::exchange(held->defaultsDone, nullptr)();
        Step();
    }
    ASSERT_TRUE(held->fetchDone);

    engine::Destroy(&manager_->GetSceneObject());
    Step();
    // The object is gone by now, so the content of the task does not matter and a default one will
    // do.
    held->fetchDone({});
    Step(3);
    // Matching the prefix rules out each outcome line at once, whether it reports completion,
    // cancellation or an error.
    EXPECT_FALSE(log_->ContainsFragment("RemoteConfigManager:FetchComplete"));
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

}  // namespace
