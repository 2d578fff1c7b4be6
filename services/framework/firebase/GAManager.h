#pragma once
// GAManager: the analytics facade. Its static operations send events with typed parameters to
// the analytics client, and send nothing while the analytics service has not started
// successfully (FirebaseManager's success is the gate, checked at the moment of sending; what is
// dropped is not queued). Each answers whether the event was sent, so callers that must not lose
// one (the play-time checkpoints) try again later.
//
// As a scene singleton, at its first frame it subscribes its handlers to the ads manager's
// events and turns every advertising event into an analytics event; every impression also goes
// to the attribution service as a revenue record (AppsFlyerManager).
//
// Every event asked for is also recorded in memory per engine, sent or not, for tests and
// diagnostics (RecordedEvents).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "services/framework/ads/AdReportInfo.h"
#include "services/framework/utilities/singleton/SingletonComponent.h"

namespace Orvik::Firebase::Analytics {

/// One named, typed event parameter (text, 64-bit integer or double).
using Parameter = engine::services::AnalyticsParameter;

/// One event the game asked to send, as recorded.
struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
    /// True when the event passed the gate (the analytics service had started).
    bool sent = false;
};

/// The analytics facade.
class GAManager : public Orvik::Utilities::Singleton::SingletonComponent<GAManager> {
  public:
    /// Sends an event without parameters; true when sent.
    static bool LogEvent(const std::string& eventName);
    /// Sends an event with one text parameter; true when sent.
    static bool LogEvent(const std::string& eventName, const std::string& parameterName,
                         const std::string& parameterValue);
    /// Sends an event with one text parameter (a literal would otherwise pick the bool-like
    /// overloads); true when sent.
    static bool LogEvent(const std::string& eventName, const std::string& parameterName,
                         const char* parameterValue);
    /// Sends an event with one int parameter; true when sent.
    static bool LogEvent(const std::string& eventName, const std::string& parameterName,
                         int parameterValue);
    /// Sends an event with one 64-bit integer parameter; true when sent.
    static bool LogEvent(const std::string& eventName, const std::string& parameterName,
                         std::int64_t parameterValue);
    /// Sends an event with one double parameter; true when sent.
    static bool LogEvent(const std::string& eventName, const std::string& parameterName,
                         double parameterValue);
    /// Sends an event with an ordered parameter list; true when sent.
    static bool LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);

    /// Sends "checkpoint_" + path + "_" + checkpoint, each padded with "0" to two characters at
    /// least; true when sent.
    static bool Checkpoint(int path, int checkpoint);
    /// Checkpoint on path 0.
    static bool Checkpoint(int checkpoint);
    /// The event name of a checkpoint ("checkpoint_01_05" for path 1, id 5).
    static std::string CheckpointName(int path, int checkpoint);

    /// Sets a user property to a text; true when sent.
    static bool SetUserProperty(const std::string& name, const std::string& value);
    /// Sets a user property to a text (keeps a literal off the bool form); true when sent.
    static bool SetUserProperty(const std::string& name, const char* value);
    /// Sets a user property to an int in decimal; true when sent.
    static bool SetUserProperty(const std::string& name, int value);
    /// Sets a user property to a 64-bit integer in decimal; true when sent.
    static bool SetUserProperty(const std::string& name, std::int64_t value);
    /// Sets a user property to "True" or "False"; true when sent.
    static bool SetUserProperty(const std::string& name, bool value);

    /// "earn_virtual_currency" with the currency, the value (double) and the source.
    static bool VirtualCurrencyEarn(const std::string& currency, double value,
                                    const std::string& source);
    /// "spend_virtual_currency" with the currency, the value (double) and the item.
    static bool VirtualCurrencySpent(const std::string& currency, double value,
                                     const std::string& itemName);

    /// The user's country code as the AppLovin MAX back-end reports it; empty while it reports
    /// none (the impression events and the attribution records carry it).
    static std::string MaxCountryCode();

    /// True when events are sent now (the analytics service succeeded, or a test opened it).
    static bool IsStarted();
    /// Opens or closes the gate on the current engine whatever the service says (tests).
    static void SetStartedForTesting(bool started);
    /// Every event asked for on the current engine, in order, sent or not.
    static const std::vector<LoggedEvent>& RecordedEvents();
    /// Forgets the recorded events of the current engine.
    static void ClearRecordedEvents();

    /// First frame: subscribes the handlers to the ads manager's events.
    void OnFirstFrame() override;

    // --- Handlers of the ads manager's events ---
    void OnAppOpenAdImpression(Orvik::Ads::AdReportInfo info);    ///< App-open impression.
    void OnBannerAdImpression(Orvik::Ads::AdReportInfo info);     ///< Banner impression.
    void OnInterAdCall(std::string placement);                    ///< Interstitial asked for.
    void OnInterAdLoadFailed(Orvik::Ads::AdReportInfo info);      ///< Interstitial load failed.
    void OnInterAdLoadSuccess(Orvik::Ads::AdReportInfo info);     ///< Interstitial loaded.
    void OnInterAdShowFailed(Orvik::Ads::AdReportInfo info);      ///< Interstitial show failed.
    void OnInterAdShowSuccess(Orvik::Ads::AdReportInfo info);     ///< Interstitial shown.
    void OnInterAdClicked(Orvik::Ads::AdReportInfo info);         ///< Interstitial clicked.
    void OnInterAdImpression(Orvik::Ads::AdReportInfo info);      ///< Interstitial impression.
    void OnMRecAdImpression(Orvik::Ads::AdReportInfo info);       ///< Rectangle impression.
    void OnNativeAdLoadFailed(Orvik::Ads::AdReportInfo info);     ///< Native load failed.
    void OnNativeAdLoadSuccess(Orvik::Ads::AdReportInfo info);    ///< Native loaded.
    void OnNativeAdImpression(Orvik::Ads::AdReportInfo info);     ///< Native impression.
    void OnRewardedAdCall(std::string placement);                 ///< Rewarded asked for.
    void OnRewardedAdLoadFailed(Orvik::Ads::AdReportInfo info);   ///< Rewarded load failed.
    void OnRewardedAdLoadSuccess(Orvik::Ads::AdReportInfo info);  ///< Rewarded loaded.
    void OnRewardedAdShowFailed(Orvik::Ads::AdReportInfo info);   ///< Rewarded show failed.
    void OnRewardedAdShowSuccess(Orvik::Ads::AdReportInfo info);  ///< Rewarded shown.
    void OnRewardedAdClicked(Orvik::Ads::AdReportInfo info);      ///< Rewarded clicked.
    void OnRewardedAdImpression(Orvik::Ads::AdReportInfo info);   ///< Rewarded impression.
    /// "ad_rewarded_complete" (not subscribed: the ads manager's reward reaches the controller).
    void OnRewardedAdReceivedReward(Orvik::Ads::AdReportInfo info);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        SingletonComponent<GAManager>::VisitFields(v);
    }

  private:
    // The impression set of one format's event.
    static void LogImpression(const char* formatEvent, const Orvik::Ads::AdReportInfo& info);
};

}  // namespace Orvik::Firebase::Analytics
