/*
 * Holds the state of a simulated attribution library and passes what it accepts to the hub's
 * AnalyticsJournal. Calls are gated in order: Start opens SendEvent and StartAdRevenue, and
 * StartAdRevenue opens LogAdRevenue. A call made too early is dropped with a warning, not queued
 * for later. The state has no mutex, so the calls belong on one thread.
 */
#include "platform/services/AttributionClient.h"

#include "platform/services/ServiceHub.h"

namespace engine::services {

const char* MediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::GoogleAdMob:
            return "google_admob";
        case MediationNetwork::IronSource:
            return "ironsource_sdk";
        case MediationNetwork::ApplovinMax:
            return "applovin_max_sdk";
        case MediationNetwork::Custom:
            return "custom_mediation";
    }
    return "custom_mediation";
}

AttributionClient::AttributionClient(ServiceHub& hub) : hub_(hub) {}

AttributionClient& AttributionClient::Instance() {
    return ServiceHub::Current().Client<AttributionClient>();
}

void AttributionClient::Start(const std::string& devKey) {
    // A refused empty key leaves the state untouched, so a later start with a real key still
    // works.
    if (devKey.empty()) {
        Debug::LogWarning("Attribution: start refused: no dev key");
        return;
    }
    if (state_.started) {
        Debug::LogWarning("Attribution: started already; a second start is ignored");
        return;
    }
    state_.started = true;
    state_.devKey = devKey;
    // Log compares against this exact text to print it even with debug off; change both together.
    Log("started");
}

void AttributionClient::StartAdRevenue() {
    if (!state_.started) {
        Debug::LogWarning("Attribution: the ad-revenue module needs the started library");
        return;
    }
    state_.adRevenueStarted = true;
}

void AttributionClient::SetAdRevenueDebug(bool debug) {
    state_.adRevenueDebug = debug;
}

void AttributionClient::LogAdRevenue(
    const AdRevenueData& data, const std::vector<std::pair<std::string, std::string>>& additional) {
    // This flag alone is enough, because StartAdRevenue sets it only once the library has started.
    if (!state_.adRevenueStarted) {
        Debug::LogWarning(
            "Attribution: a revenue record before the ad-revenue module started "
            "was refused");
        return;
    }
    AnalyticsRecord record{kService, AnalyticsRecordKind::AdRevenue, "ad_revenue", {}};
    record.parameters.push_back({"monetization_network", data.monetizationNetwork});
    record.parameters.push_back(
        {"mediation_network", std::string(MediationNetworkName(data.mediationNetwork))});
    record.parameters.push_back({"currency", data.currency});
    record.parameters.push_back({"revenue", data.revenue});
    // Added after the four fixed parameters. An additional "currency" would replace the fixed one
    // in the journal line, where names are object keys.
    for (const auto& [key, value] : additional)
        record.parameters.push_back({key, value});
    hub_.Client<AnalyticsJournal>().Append(std::move(record));
}

void AttributionClient::SendEvent(const std::string& name,
                                  const std::map<std::string, std::string>& values) {
    if (!state_.started) {
        Debug::LogWarning("Attribution: an event before the library started was refused");
        return;
    }
    AnalyticsRecord record{kService, AnalyticsRecordKind::Event, name, {}};
    // The map iterates in key order, so values given as "b" then "a" are journalled as "a", "b".
    for (const auto& [key, value] : values)
        record.parameters.push_back({key, value});
    hub_.Client<AnalyticsJournal>().Append(std::move(record));
}

void AttributionClient::Log(const std::string& text) {
    // Kept in the state whether or not the line is printed.
    state_.log.push_back(text);
    if (state_.adRevenueDebug || text == "started")
        Debug::Log("Attribution: " + text);
}

void AttributionSettings::OnActivate() {
    AttributionClient& client = AttributionClient::Instance();
    // Checking first lets a second configuration activate without Start's warning. An empty devKey
    // still reaches Start, which refuses it.
    if (!client.IsStarted())
        client.Start(devKey);
}

}  // namespace engine::services
