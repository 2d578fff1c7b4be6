/*
 * Brings up the attribution client and hands it ad revenue and events. StartService checks the
 * configuration, activates its scene object, waits, starts the revenue module and reports the
 * outcome through the base's success or failure handler. The static senders look up the live
 * service on each call and return early until it is initialized, so earlier calls are dropped, not
 * queued.
 */
#include "services/framework/appsflyer/AppsFlyerManager.h"

#include <utility>
#include <vector>

#include "platform/data/Data.h"
#include "services/framework/firebase/GAManager.h"

namespace Orvik::AF {

using engine::services::AttributionClient;
using engine::services::MediationNetwork;

namespace {

// Seconds between activating the configuration's object and starting the revenue module.
constexpr float kRevenueModuleDelay = 0.5f;

}  // namespace

AppsFlyerManager* AppsFlyerManager::Existing() {
    return engine::FindObjectOfType<AppsFlyerManager>(true).Get();
}

bool AppsFlyerManager::Started() {
    AppsFlyerManager* manager = Existing();
    // The null test comes first, so a scene without the service counts as not started.
    return manager && manager->IsInitialized();
}

engine::Routine AppsFlyerManager::StartService() {
    co_await SingletonServiceManager<AppsFlyerManager>::StartService();
    engine::Debug::Log("AppsFlyerManager: startSDK");
    engine::services::AttributionSettings* settings = _appsFlyerObjectScript.Get();
    if (!settings) {
        engine::Debug::LogError("AppsFlyerManager: _appsFlyerObjectScript is null");
        OnInitFailedHandler();
        co_return;
    }
    // Checked before the activation below, because activating the object is what starts the
    // library with this key.
    if (settings->devKey.empty()) {
        engine::Debug::LogError("AppsFlyerManager: missing dev key");
        OnInitFailedHandler();
        co_return;
    }
    settings->GetSceneObject().SetActive(true);
    co_await engine::WaitSeconds{kRevenueModuleDelay};
    AttributionClient& client = AttributionClient::Instance();
    client.StartAdRevenue();
    settings = _appsFlyerObjectScript.Get();  // the configuration may have died meanwhile
    // A configuration lost during the wait turns the debug flag off but does not fail the start.
    client.SetAdRevenueDebug(settings && settings->isDebug);
    OnInitSucceedHandler();
}

void AppsFlyerManager::MyLogAdRevenue(const Orvik::Ads::AdReportInfo& adReportInfo,
                                      MediationNetwork mediationNetwork) {
    if (!Started())
        return;
    // A report without revenue data still produces a record, filled from a default AdRevenueInfo,
    // instead of being skipped.
    const Orvik::Ads::AdRevenueInfo revenue =
        adReportInfo.adRevenueInfo.value_or(Orvik::Ads::AdRevenueInfo{});
    engine::services::AdRevenueData data;
    data.monetizationNetwork = revenue.AdSource;
    data.mediationNetwork = mediationNetwork;
    data.currency = revenue.Currency;
    data.revenue = revenue.Value;
    // A vector of pairs keeps this order both in the log line and in the call to the client.
    const std::vector<std::pair<std::string, std::string>> additional = {
        {"country", Orvik::Firebase::Analytics::GAManager::MaxCountryCode()},
        {"ad_unit", revenue.AdUnitName},
        {"ad_type", revenue.AdFormat},
        {"placement", revenue.Placement},
    };
    engine::Debug::Log(engine::Format(
        "{0}: Mote Network: {1}, Medi Network: {2}, Currency: {3}, "
        "Revenue: {4}",
        "AppsFlyerManager", data.monetizationNetwork,
        engine::services::MediationNetworkName(mediationNetwork), data.currency, data.revenue));
    std::string line = "AppsFlyerManager: Additional Parameter: ";
    // Each pair appends its own separator, so the line ends in a comma and a space: a placement of
    // "home" closes it with "placement: home, ".
    for (const auto& [key, value] : additional)
        line += key + ": " + value + ", ";
    engine::Debug::Log(line);
    AttributionClient::Instance().LogAdRevenue(data, additional);
}

void AppsFlyerManager::LogEvent(const std::string& eventName,
                                const std::map<std::string, std::string>& eventValues) {
    if (!Started())
        return;
    AttributionClient& client = AttributionClient::Instance();
    client.Log(eventName);
    client.SendEvent(eventName, eventValues);
}

}  // namespace Orvik::AF
