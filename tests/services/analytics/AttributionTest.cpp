// Attribution: the start from the configuration component, and revenue records only after it.

#include <string>
#include <vector>

#include "AnalyticsRig.h"

namespace analytics_testing {
namespace {

using engine::services::AttributionClient;
using Orvik::Ads::AdReportInfo;
using Orvik::Ads::AdRevenueInfo;
using Orvik::Utilities::ManagerStatus;

// Runs the attribution manager on the shared rig, with one fixed impression whose fields can be
// traced into the revenue record and the log lines.
class AttributionTest : public AnalyticsRig {
  protected:
    // The source "AdMob" and the platform "admob" differ only in case, so the expected record can
    // show which of the two it is filled from.
    static AdReportInfo Impression() {
        AdRevenueInfo r;
        r.AdPlatform = "admob";
        r.AdSource = "AdMob";
        r.AdUnitName = "u2";
        r.AdFormat = "INTER";
        r.Value = 0.5;
        r.Currency = "USD";
        r.Placement = "Auto_Inter";
        return AdReportInfo("u2", r);
    }
};

TEST_F(AttributionTest, AStartWithoutConfigurationOrKeyFails) {
    struct Case {
        const char* name;
        bool withSettings;
        const char* devKey;
        const char* error;
    } cases[] = {
        {"no configuration", false, "DEVKEY", "AppsFlyerManager: _appsFlyerObjectScript is null"},
        {"empty key", true, "", "AppsFlyerManager: missing dev key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so no manager, configuration or client state from the first
        // failure reaches the second.
        FreshEngine();
        AppsFlyerManager* manager = MakeAttribution(c.withSettings, c.devKey);
        // One second is twice the delay after which a good start succeeds, so a manager that is
        // not initialized now has failed and is not just waiting.
        StepSeconds(1.0);
        // Both rows log the start before their error: the configuration and the key are checked
        // inside it, not before it.
        EXPECT_TRUE(log_->Contains("AppsFlyerManager: startSDK"));
        EXPECT_TRUE(log_->Contains(c.error));
        EXPECT_EQ(manager->GetManagerStatus(), ManagerStatus::Finished);
        EXPECT_FALSE(manager->IsInitialized());
        EXPECT_FALSE(AttributionClient::Instance().IsStarted());
        // Called directly, without the ad events in between, to show that the revenue method
        // itself refuses to record after a failed start.
        AppsFlyerManager::MyLogAdRevenue(Impression(),
                                         engine::services::MediationNetwork::ApplovinMax);
        EXPECT_TRUE(Journal().empty());
    }
}

// Activating the configuration starts the library with its key; 0.5 s later the revenue module
// starts with the debug flag and the service succeeds.
TEST_F(AttributionTest, TheServiceSucceedsHalfASecondAfterTheLibraryStarted) {
    // The last argument is the debug flag, which must come out again as adRevenueDebug once the
    // revenue module starts.
    AppsFlyerManager* manager = MakeAttribution(true, "DEVKEY", true);
    // One frame is enough to start the library; only the manager's success and the revenue module
    // wait longer.
    Step();
    const AttributionClient& client = AttributionClient::Instance();
    EXPECT_TRUE(client.IsStarted());
    EXPECT_EQ(client.State().devKey, "DEVKEY");
    // Together with the next step this brackets the delay: at about 0.45 s nothing has happened
    // yet, at about 0.55 s both have started.
    StepSeconds(0.45);
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(client.State().adRevenueStarted);
    StepSeconds(0.1);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(client.State().adRevenueStarted);
    EXPECT_TRUE(client.State().adRevenueDebug);
}

// An impression before the attribution service succeeded gives no revenue record; after it, one
// record even while analytics is still closed, always naming AppLovin MAX as mediation.
TEST_F(AttributionTest, RevenueRecordsPassTheAttributionGateOnly) {
    MakeFirebase(DependencyStatus::Available, true);  // analytics stays starting
    MakeFacade();
    MakeAttribution(true);
    // No frame has run yet, so the attribution service cannot have succeeded and the impression
    // leaves no trace.
    ads_->onInterAdImpression.Invoke(Impression());
    EXPECT_TRUE(Journal().empty());
    // Past the half second, so attribution is open now, while the held Firebase answer keeps
    // analytics closed.
    StepSeconds(0.6);
    // Cleared so that the log lines checked below can only come from the second impression.
    log_->Clear();
    ads_->onInterAdImpression.Invoke(Impression());
    // The whole journal is compared: one revenue record, no analytics event from the same
    // impression, and nothing made up for the one before.
    EXPECT_EQ(Journal(), std::vector<std::string>{"Attribution/ad_revenue/ad_revenue"});
    // The monetization network is the impression's source, AdMob, not its platform, admob. The
    // country has no source in the report and is sent as empty text.
    const std::vector<AnalyticsParameter> expected = {
        {"monetization_network", std::string("AdMob")},
        {"mediation_network", std::string("applovin_max_sdk")},
        {"currency", std::string("USD")},
        {"revenue", 0.5},
        {"country", std::string("")},
        {"ad_unit", std::string("u2")},
        {"ad_type", std::string("INTER")},
        {"placement", std::string("Auto_Inter")}};
    EXPECT_EQ(AnalyticsJournal::Instance().Records()[0].parameters, expected);
    EXPECT_TRUE(
        log_->Contains("AppsFlyerManager: Mote Network: AdMob, Medi Network: "
                       "applovin_max_sdk, Currency: USD, Revenue: 0.5"));
    // The empty country still takes its place, which gives "country: , ", and the list ends with a
    // separator.
    EXPECT_TRUE(
        log_->Contains("AppsFlyerManager: Additional Parameter: country: , ad_unit: u2, "
                       "ad_type: INTER, placement: Auto_Inter, "));
}

}  // namespace
}  // namespace analytics_testing
