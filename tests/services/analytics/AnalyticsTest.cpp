// Analytics: the checkpoint names, the gate of FirebaseManager's success, the ad handlers and the
// impression set, user properties, and the start chain into remote settings.

#include <string>
#include <vector>

#include "AnalyticsRig.h"
#include "services/framework/firebase/RemoteConfigManager.h"

namespace analytics_testing {
namespace {

using Orvik::Ads::AdErrorInfo;
using Orvik::Ads::AdReportInfo;
using Orvik::Ads::AdRevenueInfo;
using Orvik::Firebase::RemoteConfig::RemoteConfigManager;
using Orvik::Utilities::ManagerStatus;
using P = std::vector<AnalyticsParameter>;

// Makes the value an explicit std::string, just as the integer below is spelled std::int64_t{3},
// so an expected parameter is built from the intended type and not from a character pointer.
std::string S(const char* text) {
    return text;
}

// Empty on purpose: the engine, log and journal helpers come from AnalyticsRig, and this name only
// groups the tests below into their own suite.
class AnalyticsTest : public AnalyticsRig {};

TEST_F(AnalyticsTest, CheckpointNamesPadBothNumbersToTwoDigits) {
    // Opens the gate directly, so the test needs neither a FirebaseManager nor a frame step.
    GAManager::SetStartedForTesting(true);
    EXPECT_TRUE(GAManager::Checkpoint(1, 5));
    // Two digits are a minimum width, not a limit: 5 becomes 05, while 123 keeps all three digits.
    EXPECT_TRUE(GAManager::Checkpoint(1, 123));
    // With a single argument the number lands in the second place and the first is written as 00,
    // so 7 gives checkpoint_00_07.
    EXPECT_TRUE(GAManager::Checkpoint(7));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Analytics/event/checkpoint_01_05",
                                                   "Analytics/event/checkpoint_01_123",
                                                   "Analytics/event/checkpoint_00_07"}));
}

// Nothing is sent (nor queued) before the start succeeded or after it failed; the handlers still
// write their log lines.
TEST_F(AnalyticsTest, TheGateIsTheAnalyticsStartsSuccess) {
    // Each row fixes how the dependency check answers, whether the held answer is let go, whether
    // events may then be sent, and the manager's log line for that state.
    struct Case {
        const char* name;
        DependencyStatus status;
        bool release;
        bool sent;
        const char* line;
    } cases[] = {
        {"still starting", DependencyStatus::Available, false, false,
         "FirebaseManager: Firebase dependencies checking starting..."},
        {"succeeded", DependencyStatus::Available, true, true,
         "FirebaseManager: Firebase dependencies checking done"},
        {"failed", DependencyStatus::UnavailableMissing, true, false,
         "FirebaseManager: Could not resolve all Firebase dependencies: UnavailableMissing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is compared as a whole below, so each case needs a new engine without the
        // records of the case before.
        FreshEngine();
        // The second argument holds the answer back, which leaves the manager starting until
        // ReleaseHeld is called.
        MakeFirebase(c.status, true);
        MakeFacade();
        // Logged while the answer is still held in all three cases. In the succeeded case the
        // journal below has no "early" entry, which shows that a refused event is dropped and not
        // sent later.
        GAManager::LogEvent("early");
        if (c.release)
            engine::services::ServiceHub::Current().ReleaseHeld();
        Step(2);
        // The return value reports whether the event passed the gate, so callers can tell a
        // refused event from a sent one.
        EXPECT_EQ(GAManager::LogEvent("open_building", "placement", "MapHome"), c.sent);
        // The handler runs whether the gate is open or closed. Its log line is therefore expected
        // in all three cases, but its ad_inter_call record only in the succeeded one.
        ads_->onInterAdCall.Invoke("Auto_Inter");
        EXPECT_TRUE(log_->Contains(c.line));
        EXPECT_TRUE(log_->Contains("GAManager:OnInterAdCall"));
        EXPECT_EQ(Journal(), c.sent ? (std::vector<std::string>{"Analytics/event/open_building",
                                                                "Analytics/event/ad_inter_call"})
                                    : std::vector<std::string>{});
    }
}

// A library that answers the check twice starts the service once.
TEST_F(AnalyticsTest, ASecondDependencyAnswerIsIgnored) {
    // The 2 in the script makes the client answer the check twice, both times with Available.
    AnalyticsClient::Instance().SetScript(
        {{AnswerMode::Immediate, 0, 2}, DependencyStatus::Available});
    int succeeded = 0;
    FirebaseManager* firebase = Make("Firebase")->AddComponent<FirebaseManager>();
    // Attached before the first step, so the counter sees the first success and would reach 2 if
    // the second answer started the service again.
    firebase->AddOnInitSucceedListener([&] { ++succeeded; });
    Step(3);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(firebase->IsInitialized());
    EXPECT_TRUE(log_->Contains("FirebaseManager: a second dependency answer was ignored"));
}

// Every subscribed ad-manager event, its log line and what it sends.
TEST_F(AnalyticsTest, EachAdEventHasItsHandler) {
    GAManager::SetStartedForTesting(true);
    MakeFacade();
    const AdReportInfo unit("u1");
    // The failure carries a code, a message and a detail text. Only the first two appear in the
    // expected parameters, so the detail is not sent.
    const AdReportInfo failure("u1", AdErrorInfo{3, "no fill", "detail"});
    const P unitOnly = {{"ad_unit_name", S("u1")}};
    // Parameters are compared in order and by type: unit name first, then the code as a 64-bit
    // integer, then the message.
    const P withError = {
        {"ad_unit_name", S("u1")}, {"error_code", std::int64_t{3}}, {"error_msg", S("no fill")}};
    AdsManager& m = *ads_;
    // Each row pairs one manager event with its handler's log name, the event sent and its
    // parameters. The two ad calls carry a placement text, the others a report. The native load
    // failure is raised with the same error report as the interstitial and rewarded ones but sends
    // the unit name alone.
    struct Case {
        const char* handler;
        // The closures capture by reference, which is fine because the manager reference and both
        // reports outlive the loop that runs them.
        std::function<void()> raise;
        const char* event;
        P parameters;
    } cases[] = {
        {"OnInterAdCall",
         [&] { m.onInterAdCall.Invoke("Back_To_Town"); },
         "ad_inter_call",
         {{"placement", S("Back_To_Town")}}},
        {"OnInterAdLoadFailed", [&] { m.onInterAdLoadFailed.Invoke(failure); },
         "ad_inter_load_fail", withError},
        {"OnInterAdLoadSuccess", [&] { m.onInterAdLoadSuccess.Invoke(unit); },
         "ad_inter_load_success", unitOnly},
        {"OnInterShowFailed", [&] { m.onInterAdShowFailed.Invoke(failure); }, "ad_inter_show_fail",
         withError},
        {"OnInterAdShowSuccess", [&] { m.onInterAdShowSuccess.Invoke(unit); },
         "ad_inter_show_success", unitOnly},
        {"OnInterAdClicked", [&] { m.onInterAdClicked.Invoke(unit); }, "ad_inter_click", unitOnly},
        {"OnRewardedAdCall",
         [&] { m.onRewardedAdCall.Invoke("Get_More_Coin"); },
         "ad_rewarded_call",
         {{"placement", S("Get_More_Coin")}}},
        {"OnRewardedAdLoadFailed", [&] { m.onRewardedAdLoadFailed.Invoke(failure); },
         "ad_rewarded_load_fail", withError},
        {"OnRewardedAdLoadSuccess", [&] { m.onRewardedAdLoadSuccess.Invoke(unit); },
         "ad_rewarded_load_success", unitOnly},
        {"OnRewardedAdShowFailed", [&] { m.onRewardedAdShowFailed.Invoke(failure); },
         "ad_rewarded_show_fail", withError},
        {"OnRewardedAdShowSuccess", [&] { m.onRewardedAdShowSuccess.Invoke(unit); },
         "ad_rewarded_show_success", unitOnly},
        {"OnRewardedAdClicked", [&] { m.onRewardedAdClicked.Invoke(unit); }, "ad_rewarded_click",
         unitOnly},
        {"OnNativeAdLoadFailed", [&] { m.onNativeAdLoadFailed.Invoke(failure); },
         "ad_native_load_fail", unitOnly},
        {"OnNativeAdLoadSuccess", [&] { m.onNativeAdLoadSuccess.Invoke(unit); },
         "ad_native_load_success", unitOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        c.raise();
        EXPECT_TRUE(log_->Contains(std::string("GAManager:") + c.handler));
        const auto records = AnalyticsJournal::Instance().Records();
        // back() on an empty vector is undefined, so an event that sent nothing has to stop the
        // test here.
        ASSERT_FALSE(records.empty());
        // Records pile up over the cases, since the engine is not renewed, so only the newest one
        // belongs to the event just raised.
        EXPECT_EQ(records.back().name, c.event);
        EXPECT_EQ(records.back().parameters, c.parameters);
    }
    // The reward reaches the ad controller only: nothing here listens to it.
    const std::size_t before = AnalyticsJournal::Instance().Records().size();
    m.onRewardedAdReceivedReward.Invoke(unit);
    EXPECT_EQ(AnalyticsJournal::Instance().Records().size(), before);
}

// An impression sends its format's event, "ad_impression" unless the platform is exactly
// "admob", and the MAX event with placement and country; each with its parameters in order.
TEST_F(AnalyticsTest, TheImpressionSet) {
    GAManager::SetStartedForTesting(true);
    MakeFacade();
    // The platform comparison is case-sensitive. "admob" gives two events, while "Admob" gives
    // three because it counts as a different platform and adds ad_impression.
    struct Case {
        const char* platform;
        std::function<void(const AdReportInfo&)> raise;
        std::vector<std::string> events;
    } cases[] = {
        {"admob",
         [&](const AdReportInfo& i) { ads_->onRewardedAdImpression.Invoke(i); },
         {"ad_rewarded_impression", "ad_impression_quendo_max"}},
        {"AppLovin",
         [&](const AdReportInfo& i) { ads_->onInterAdImpression.Invoke(i); },
         {"ad_inter_impression", "ad_impression", "ad_impression_quendo_max"}},
        {"Admob",
         [&](const AdReportInfo& i) { ads_->onNativeAdImpression.Invoke(i); },
         {"ad_native_impression", "ad_impression", "ad_impression_quendo_max"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        // The journal keeps the records of earlier cases, so this count is the index of the first
        // record this case adds.
        const std::size_t before = AnalyticsJournal::Instance().Records().size();
        AdRevenueInfo r;
        r.AdPlatform = c.platform;
        r.AdSource = "Meta";
        r.AdUnitName = "u9";
        // The format text stays REWARDED even when an interstitial or native impression is raised.
        // The event name must therefore follow from which manager event fired, not from this
        // field.
        r.AdFormat = "REWARDED";
        r.Value = 0.0125;
        r.Currency = "USD";
        r.Placement = "Get_More_Coin";
        c.raise(AdReportInfo("u9", r));
        // The six parameters shared by the format event and ad_impression, in the order in which
        // they are sent.
        const P six = {
            {"ad_platform", S(c.platform)}, {"ad_source", S("Meta")}, {"ad_unit_name", S("u9")},
            {"ad_format", S("REWARDED")},   {"value", 0.0125},        {"currency", S("USD")}};
        P max = six;
        max.push_back({"placement", S("Get_More_Coin")});
        // The revenue record above sets no country, and the parameter is still sent, with empty
        // text, instead of being left out.
        max.push_back({"country_code", S("")});
        const auto records = AnalyticsJournal::Instance().Records();
        // A fatal check, because the loop below indexes up to before + events.size() - 1 and would
        // read past the end if a record were missing.
        ASSERT_EQ(records.size(), before + c.events.size());
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_EQ(records[before + i].name, c.events[i]);
            // Only the last event takes the eight parameters. With three events, indexes 0 and 1
            // compare with six and index 2 with max.
            EXPECT_EQ(records[before + i].parameters, i + 1 == c.events.size() ? max : six);
        }
    }
}

// An impression report without its revenue record sends empty texts and a zero value.
TEST_F(AnalyticsTest, AnImpressionWithoutRevenueSendsEmptyValues) {
    GAManager::SetStartedForTesting(true);
    MakeFacade();
    ads_->onBannerAdImpression.Invoke(AdReportInfo("u3"));
    const auto records = AnalyticsJournal::Instance().Records();
    // An empty platform is not "admob", so ad_impression is sent as well and the banner impression
    // yields three records.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].name, "ad_banner_impression");
    // Even the unit name is empty although the report was made for u3: these parameters come from
    // the revenue record, not from the report's own unit.
    EXPECT_EQ(records[0].parameters, (P{{"ad_platform", S("")},
                                        {"ad_source", S("")},
                                        {"ad_unit_name", S("")},
                                        {"ad_format", S("")},
                                        {"value", 0.0},
                                        {"currency", S("")}}));
    // The third record is the MAX event, recognised by the country code at its end.
    EXPECT_EQ(records[2].parameters.back(), (AnalyticsParameter{"country_code", S("")}));
}

TEST_F(AnalyticsTest, UserPropertiesAreTextAndPassTheGate) {
    // The gate is still closed here, so the call returns false. The count of three below confirms
    // that this value is not kept and sent once the gate opens.
    EXPECT_FALSE(GAManager::SetUserProperty("user_sound_on", true));
    GAManager::SetStartedForTesting(true);
    EXPECT_TRUE(GAManager::SetUserProperty("user_sound_on", true));
    EXPECT_TRUE(GAManager::SetUserProperty("user_level", 12));
    EXPECT_TRUE(GAManager::SetUserProperty("count_rewarded_ad_viewed", "3"));
    const auto records = AnalyticsJournal::Instance().Records();
    ASSERT_EQ(records.size(), 3u);
    // A property is journalled under its own name with a single "value" parameter. The bool true
    // becomes the text True, with a capital.
    EXPECT_EQ(records[0], (AnalyticsRecord{"Analytics",
                                           AnalyticsRecordKind::UserProperty,
                                           "user_sound_on",
                                           {{"value", S("True")}}}));
    // The integer 12 arrives as text, not as a number.
    EXPECT_EQ(records[1].parameters, (P{{"value", S("12")}}));
}

// The designer binding: success activates the inactive remote settings, so they start; failure
// fails them without starting them.
TEST_F(AnalyticsTest, TheStartChainIntoRemoteSettings) {
    for (DependencyStatus status :
         {DependencyStatus::Available, DependencyStatus::UnavailableOther}) {
        SCOPED_TRACE(engine::services::DependencyStatusName(status));
        // The two outcomes exclude each other, so each starts from a new engine with its own
        // scripted answer.
        FreshEngine();
        AnalyticsClient::Instance().SetScript({{}, status});
        // Both listeners point at component id 2, which sits on an inactive object. It cannot
        // start by itself, and only the manager's outcome decides what happens to it.
        Build(R"({"objects": [
          {"name": "FirebaseManager", "components": [{"type": "FirebaseManager", "fields": {
              "onInitSucceed": [{"target": 2, "method": "OnFirebaseAvailable"}],
              "onInitFailed": [{"target": 2, "method": "OnFirebaseUnavailable"}]}}]},
          {"name": "RemoteConfigManager", "active": false,
           "components": [{"type": "RemoteConfigManager", "id": 2}]}]})");
        Step(3);
        const bool available = status == DependencyStatus::Available;
        // The argument includes inactive objects. In the failing case the remote settings are
        // never activated, and a search of active objects alone would not find them.
        auto remote = engine::FindObjectOfType<RemoteConfigManager>(true);
        ASSERT_TRUE(remote);
        EXPECT_EQ(FirebaseManager::Existing()->IsInitialized(), available);
        EXPECT_EQ(remote->GetSceneObject().ActiveSelf(), available);
        // The log line shows that the start really ran, which the active flag alone would not
        // prove.
        EXPECT_EQ(log_->Contains("RemoteConfigManager: InitializeRemoteConfig"), available);
        if (!available) {
            // Finished together with IsInitialized() being false is how a failed manager looks:
            // its start is over, but it did not succeed.
            EXPECT_EQ(remote->GetManagerStatus(), ManagerStatus::Finished);
            EXPECT_FALSE(remote->IsInitialized());
            EXPECT_TRUE(log_->Contains("RemoteConfigManager init failed"));
        }
    }
}

}  // namespace
}  // namespace analytics_testing
