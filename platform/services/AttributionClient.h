#pragma once
// AttributionClient: the simulated install-attribution library, one per engine on its ServiceHub.
// The library starts when the scene object of its configuration component (AttributionSettings:
// the account's dev key and a debug flag) becomes active; its ad-revenue module then starts on
// request. Revenue records (monetisation and mediation network, currency, revenue and the
// additional text parameters in order) and events are appended to the AnalyticsJournal
// ("analytics.jsonl") as service "Attribution": a revenue record is kind "ad_revenue" named
// "ad_revenue" with the parameters "monetization_network", "mediation_network", "currency",
// "revenue" (double), then the additional ones. What arrives before the library started, or a
// revenue record before its module started, is refused with a warning and not journalled. The
// library's own log lines read "Attribution: <text>". Main thread. No network.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/AnalyticsJournal.h"

namespace engine::services {

class ServiceHub;

/// The mediation networks a revenue record may name.
enum class MediationNetwork : int {
    GoogleAdMob = 0,  ///< AdMob mediation.
    IronSource = 1,   ///< ironSource mediation.
    ApplovinMax = 2,  ///< AppLovin MAX mediation.
    Custom = 3,       ///< Any other mediation.
};

/// The network's name in a revenue record ("applovin_max_sdk", ...).
const char* MediationNetworkName(MediationNetwork network);

/// One advertising-revenue record.
struct AdRevenueData {
    std::string monetizationNetwork;  ///< The network that filled the impression.
    MediationNetwork mediationNetwork = MediationNetwork::ApplovinMax;  ///< The mediation.
    std::string currency;                                               ///< Currency of revenue.
    double revenue = 0;  ///< The impression's revenue.
};

/// What the library was asked, for tests.
struct AttributionState {
    bool started = false;           ///< The library was started.
    std::string devKey;             ///< The key it was started with.
    bool adRevenueStarted = false;  ///< The ad-revenue module was started.
    bool adRevenueDebug = false;    ///< The module's debug flag.
    std::vector<std::string> log;   ///< The library's own log lines, in order.
};

/// The simulated attribution library.
class AttributionClient {
  public:
    /// The service's name in log lines and the journal.
    static constexpr const char* kService = "Attribution";

    /// A client on hub.
    explicit AttributionClient(ServiceHub& hub);
    /// The current engine's client (main thread); throws std::logic_error without an engine.
    static AttributionClient& Instance();

    /// Starts the library with devKey (its configuration does this when activated); an empty
    /// key or a second start is refused with a warning.
    void Start(const std::string& devKey);
    /// True once started.
    bool IsStarted() const { return state_.started; }
    /// Starts the ad-revenue module (refused before the library started).
    void StartAdRevenue();
    /// Sets the ad-revenue module's debug flag.
    void SetAdRevenueDebug(bool debug);
    /// Sends a revenue record with its additional parameters in order (journalled when the
    /// module started).
    void LogAdRevenue(const AdRevenueData& data,
                      const std::vector<std::pair<std::string, std::string>>& additional);
    /// Sends an event with text values (journalled when started).
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
    /// Writes text to the library's own log.
    void Log(const std::string& text);
    /// What the library was asked so far.
    const AttributionState& State() const { return state_; }

  private:
    ServiceHub& hub_;
    AttributionState state_;
};

/// The attribution library's configuration: activating its scene object starts the library.
class AttributionSettings : public Component {
  public:
    /// Editor-set: the account's dev key.
    std::string devKey;
    /// Editor-set: the ad-revenue module's debug flag.
    bool isDebug = false;

    /// Starts the library with devKey unless it started already.
    void OnActivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("devKey", devKey);
        v("isDebug", isDebug);
    }
};

}  // namespace engine::services
