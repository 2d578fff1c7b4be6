/*
 * Turns typed calls and ad callbacks into analytics events along one path. The LogEvent overloads
 * and the currency operations wrap their values as parameters and end in Send, which checks the
 * gate, forwards the event when it is open and records it either way. User properties pass the
 * same gate but leave no record. The record and the test gate live in an engine module, so sending
 * needs a current engine. OnFirstFrame ties the handlers to the ads manager, and the impression
 * handlers meet in LogImpression.
 */
#include "services/framework/firebase/GAManager.h"

#include <cstdio>
#include <utility>

#include "platform/data/Data.h"
#include "platform/services/Services.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/appsflyer/AppsFlyerManager.h"
#include "services/framework/firebase/FirebaseManager.h"
#include "services/framework/firebase/GACommonEvents.h"

namespace Orvik::Firebase::Analytics {

using Orvik::Ads::AdReportInfo;
using Orvik::Ads::AdsManager;

namespace {

// Per-engine state, so a fresh engine (a new run, a new test) starts with nothing recorded.
class AnalyticsRecord : public engine::EngineModule {
  public:
    explicit AnalyticsRecord(engine::Engine&) {}
    // Empty leaves the decision to the service; a set value overrides it, false included.
    std::optional<bool> testGate;  // set by tests: rules over the service's state
    // Grows by one entry with each Send made under an engine, until ClearRecordedEvents empties
    // it.
    std::vector<LoggedEvent> events;
};

// Null without a current engine, so each caller tests the pointer before using it.
AnalyticsRecord* Record() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? &engine->GetModule<AnalyticsRecord>() : nullptr;
}

// The service is looked up afresh on each call, so the gate follows its present state. A service
// that does not exist counts as closed, and asking does not create one.
bool GateOpen(const AnalyticsRecord& record) {
    if (record.testGate)
        return *record.testGate;
    const FirebaseManager* firebase = FirebaseManager::Existing();
    return firebase && firebase->IsInitialized();
}

bool Send(const std::string& eventName, std::vector<Parameter> parameters) {
    AnalyticsRecord* record = Record();
    if (!record)
        return false;
    // The gate is read once, so the client call, the recorded flag and the returned answer agree.
    const bool sent = GateOpen(*record);
    if (sent)
        engine::services::AnalyticsClient::Instance().LogEvent(eventName, parameters);
    // This must follow the client call: the parameters are moved into the record here, and moving
    // them earlier would leave the client an emptied list.
    record->events.push_back({eventName, std::move(parameters), sent});
    return sent;
}

// The width is a minimum and not a limit: 5 gives "05", 12 gives "12" and 123 gives "123". A minus
// sign counts towards the width, so -5 stays "-5".
std::string Padded(int value) {
    // A 32-bit int takes at most 11 characters with its sign, 12 with the terminating zero, so the
    // text is not cut.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::vector<Parameter> UnitOnly(const AdReportInfo& info) {
    return {{"ad_unit_name", info.adUnitId}};
}

// A report without error information still gives all three parameters, filled from a default
// AdErrorInfo, so failure events keep the same shape.
std::vector<Parameter> UnitAndError(const AdReportInfo& info) {
    const Orvik::Ads::AdErrorInfo error = info.errorInfo.value_or(Orvik::Ads::AdErrorInfo{});
    return {{"ad_unit_name", info.adUnitId},
            {"error_code", static_cast<std::int64_t>(error.Code)},
            {"error_msg", error.Message}};
}

}  // namespace

// --- Static operations -------------------------------------------------------------------------

bool GAManager::LogEvent(const std::string& eventName) {
    return Send(eventName, {});
}

bool GAManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                         const std::string& parameterValue) {
    return Send(eventName, {{parameterName, parameterValue}});
}

bool GAManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                         const char* parameterValue) {
    // Null becomes an empty text, because building a std::string from a null pointer is undefined.
    return Send(eventName, {{parameterName, std::string(parameterValue ? parameterValue : "")}});
}

bool GAManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                         int parameterValue) {
    // The cast selects the parameter's 64-bit integer form, and the value stays the same.
    return Send(eventName, {{parameterName, static_cast<std::int64_t>(parameterValue)}});
}

bool GAManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                         std::int64_t parameterValue) {
    return Send(eventName, {{parameterName, parameterValue}});
}

bool GAManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                         double parameterValue) {
    return Send(eventName, {{parameterName, parameterValue}});
}

bool GAManager::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    return Send(eventName, parameters);
}

// Numbers above 99 keep all their digits: path 3 with checkpoint 120 gives "checkpoint_03_120".
std::string GAManager::CheckpointName(int path, int checkpoint) {
    return "checkpoint_" + Padded(path) + "_" + Padded(checkpoint);
}

// The event has no parameters: path and checkpoint are in its name, so each pair is an event of
// its own.
bool GAManager::Checkpoint(int path, int checkpoint) {
    return LogEvent(CheckpointName(path, checkpoint));
}

bool GAManager::Checkpoint(int checkpoint) {
    // The zero path is written out too, so Checkpoint(7) sends "checkpoint_00_07".
    return Checkpoint(0, checkpoint);
}

// The other overloads end here, which keeps the gate check in one place. A property refused by the
// gate is not recorded anywhere, so false is the caller's one sign that it must be set again.
bool GAManager::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsRecord* record = Record();
    if (!record || !GateOpen(*record))
        return false;
    engine::services::AnalyticsClient::Instance().SetUserProperty(name, value);
    return true;
}

bool GAManager::SetUserProperty(const std::string& name, const char* value) {
    // The explicit std::string selects the text overload; passing the pointer on would call this
    // same overload without end. Null becomes an empty text.
    return SetUserProperty(name, std::string(value ? value : ""));
}

bool GAManager::SetUserProperty(const std::string& name, int value) {
    return SetUserProperty(name, std::to_string(value));
}

bool GAManager::SetUserProperty(const std::string& name, std::int64_t value) {
    return SetUserProperty(name, std::to_string(value));
}

bool GAManager::SetUserProperty(const std::string& name, bool value) {
    return SetUserProperty(name, std::string(engine::BoolText(value)));
}

// The event name and parameter keys are fixed here, and the amount goes on as given, whatever its
// sign.
bool GAManager::VirtualCurrencyEarn(const std::string& currency, double value,
                                    const std::string& source) {
    return Send("earn_virtual_currency",
                {{"virtual_currency_name", currency}, {"value", value}, {"source", source}});
}

// Differs from earning in the event name and in its last key, which is item_name instead of
// source.
bool GAManager::VirtualCurrencySpent(const std::string& currency, double value,
                                     const std::string& itemName) {
    return Send("spend_virtual_currency",
                {{"virtual_currency_name", currency}, {"value", value}, {"item_name", itemName}});
}

// The client is looked up on each call, so one created later is found by the next impression.
std::string GAManager::MaxCountryCode() {
    // The MAX client's configuration; empty before the MAX back-end made its client.
    auto* max = engine::services::ServiceHub::Current().FindClient<engine::services::MaxClient>();
    return max ? max->CountryCode() : std::string();
}

// The answer holds for the moment of the call only; a later send works out the gate again.
bool GAManager::IsStarted() {
    AnalyticsRecord* record = Record();
    return record && GateOpen(*record);
}

// Once set, the override stays for the life of the engine's record: a further call can flip it,
// but none here hands the decision back to the service.
void GAManager::SetStartedForTesting(bool started) {
    if (AnalyticsRecord* record = Record())
        record->testGate = started;
}

// The reference leads to the live list, so later sends show up in it and may move its entries.
// Copy what must outlast the next send or clear.
const std::vector<LoggedEvent>& GAManager::RecordedEvents() {
    // Static, so the reference returned without an engine stays valid after the call.
    static const std::vector<LoggedEvent> none;
    AnalyticsRecord* record = Record();
    return record ? record->events : none;
}

void GAManager::ClearRecordedEvents() {
    if (AnalyticsRecord* record = Record())
        record->events.clear();
}

// --- Subscription ------------------------------------------------------------------------------

void GAManager::OnFirstFrame() {
    // The ads manager owns the listeners; each reaches this object through a checked handle.
    engine::Ref<GAManager> self(this);
    // Wraps a handler as a listener that calls it while the manager lives and drops the event
    // afterwards. The inner lambda copies the handle and the member pointer, so it needs nothing
    // from this function once it has returned.
    auto report = [self](void (GAManager::*handler)(AdReportInfo)) {
        return [self, handler](AdReportInfo info) {
            if (GAManager* manager = self.Get())
                (manager->*handler)(std::move(info));
        };
    };
    // The same wrapper for events that bring a placement text in place of a report.
    auto call = [self](void (GAManager::*handler)(std::string)) {
        return [self, handler](std::string placement) {
            if (GAManager* manager = self.Get())
                (manager->*handler)(std::move(placement));
        };
    };
    // A handler with the wrong argument type fails to compile in report or call, but one of the
    // right type under the wrong event does not, so check both names of a pair when editing this
    // list.
    AdsManager::AddAppOpenAdImpressionListener(report(&GAManager::OnAppOpenAdImpression));
    AdsManager::AddBannerAdImpressionListener(report(&GAManager::OnBannerAdImpression));
    AdsManager::AddInterAdCallListener(call(&GAManager::OnInterAdCall));
    AdsManager::AddInterAdLoadFailedListener(report(&GAManager::OnInterAdLoadFailed));
    AdsManager::AddInterAdLoadSuccessListener(report(&GAManager::OnInterAdLoadSuccess));
    AdsManager::AddInterAdShowFailedListener(report(&GAManager::OnInterAdShowFailed));
    AdsManager::AddInterAdShowSuccessListener(report(&GAManager::OnInterAdShowSuccess));
    AdsManager::AddInterAdClickedListener(report(&GAManager::OnInterAdClicked));
    AdsManager::AddInterAdImpressionListener(report(&GAManager::OnInterAdImpression));
    AdsManager::AddMRecAdImpressionListener(report(&GAManager::OnMRecAdImpression));
    AdsManager::AddNativeAdLoadFailedListener(report(&GAManager::OnNativeAdLoadFailed));
    AdsManager::AddNativeAdLoadSuccessListener(report(&GAManager::OnNativeAdLoadSuccess));
    AdsManager::AddNativeAdImpressionListener(report(&GAManager::OnNativeAdImpression));
    AdsManager::AddRewardedAdCallListener(call(&GAManager::OnRewardedAdCall));
    AdsManager::AddRewardedAdLoadFailedListener(report(&GAManager::OnRewardedAdLoadFailed));
    AdsManager::AddRewardedAdLoadSuccessListener(report(&GAManager::OnRewardedAdLoadSuccess));
    AdsManager::AddRewardedAdShowFailedListener(report(&GAManager::OnRewardedAdShowFailed));
    AdsManager::AddRewardedAdShowSuccessListener(report(&GAManager::OnRewardedAdShowSuccess));
    AdsManager::AddRewardedAdClickedListener(report(&GAManager::OnRewardedAdClicked));
    AdsManager::AddRewardedAdImpressionListener(report(&GAManager::OnRewardedAdImpression));
}

// --- Handlers ----------------------------------------------------------------------------------

void GAManager::LogImpression(const char* formatEvent, const AdReportInfo& info) {
    // A report without revenue information falls back to default values, and its impression events
    // still go out.
    const Orvik::Ads::AdRevenueInfo r = info.adRevenueInfo.value_or(Orvik::Ads::AdRevenueInfo{});
    std::vector<Parameter> six = {
        {"ad_platform", r.AdPlatform}, {"ad_source", r.AdSource}, {"ad_unit_name", r.AdUnitName},
        {"ad_format", r.AdFormat},     {"value", r.Value},        {"currency", r.Currency}};
    LogEvent(formatEvent, six);
    // The match is exact, so an empty or differently spelled platform also gets the general event.
    // A banner impression from "admob" asks for two events, ad_banner_impression and
    // ad_impression_quendo_max; from another platform it asks for three.
    if (r.AdPlatform != "admob")
        LogEvent("ad_impression", six);
    // The additions go into a copy, after the earlier events have been sent with the six shared
    // parameters.
    std::vector<Parameter> max = six;
    max.push_back({"placement", r.Placement});
    // The parameter is present even when the country code is still empty.
    max.push_back({"country_code", MaxCountryCode()});
    LogEvent(GACommonEvents::ad_impression_quendo_max, max);
    // This stands outside the gate: the report is handed over whether or not the events above were
    // sent.
    Orvik::AF::AppsFlyerManager::MyLogAdRevenue(info,
                                                engine::services::MediationNetwork::ApplovinMax);
}

// Defines a member function that logs its own name and then runs Body, which uses the parameter
// name given in Arg. The log text comes from #Handler, so renaming a handler changes its log line.
// A comma in Body must stand inside parentheses, or the preprocessor takes it as the start of
// another argument.
#define ORVIK_GA_HANDLER(Handler, Arg, Body)                      \
    void GAManager::Handler(Arg) {                                \
        engine::Debug::Log("GAManager:" + std::string(#Handler)); \
        Body;                                                     \
    }

// Impression handlers go through LogImpression and so ask for several events, while the others ask
// for one. OnInterAdCall, for example, logs "GAManager:OnInterAdCall" and then sends ad_inter_call
// with the placement.
ORVIK_GA_HANDLER(OnAppOpenAdImpression, AdReportInfo info,
                 LogImpression(GACommonEvents::ad_appopen_impression, info))
ORVIK_GA_HANDLER(OnBannerAdImpression, AdReportInfo info,
                 LogImpression(GACommonEvents::ad_banner_impression, info))
ORVIK_GA_HANDLER(OnInterAdCall, std::string placement,
                 LogEvent(GACommonEvents::ad_inter_call, "placement", placement))
ORVIK_GA_HANDLER(OnInterAdLoadFailed, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_inter_load_fail, UnitAndError(info)))
ORVIK_GA_HANDLER(OnInterAdLoadSuccess, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_inter_load_success, UnitOnly(info)))
ORVIK_GA_HANDLER(OnInterAdShowSuccess, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_inter_show_success, UnitOnly(info)))
ORVIK_GA_HANDLER(OnInterAdClicked, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_inter_click, UnitOnly(info)))
ORVIK_GA_HANDLER(OnInterAdImpression, AdReportInfo info,
                 LogImpression(GACommonEvents::ad_inter_impression, info))
ORVIK_GA_HANDLER(OnMRecAdImpression, AdReportInfo info,
                 LogImpression(GACommonEvents::ad_mrec_impression, info))
ORVIK_GA_HANDLER(OnNativeAdLoadFailed, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_native_load_fail, UnitOnly(info)))
ORVIK_GA_HANDLER(OnNativeAdLoadSuccess, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_native_load_success, UnitOnly(info)))
ORVIK_GA_HANDLER(OnNativeAdImpression, AdReportInfo info,
                 LogImpression(GACommonEvents::ad_native_impression, info))
ORVIK_GA_HANDLER(OnRewardedAdCall, std::string placement,
                 LogEvent(GACommonEvents::ad_rewarded_call, "placement", placement))
ORVIK_GA_HANDLER(OnRewardedAdLoadFailed, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_rewarded_load_fail, UnitAndError(info)))
ORVIK_GA_HANDLER(OnRewardedAdLoadSuccess, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_rewarded_load_success, UnitOnly(info)))
ORVIK_GA_HANDLER(OnRewardedAdShowFailed, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_rewarded_show_fail, UnitAndError(info)))
ORVIK_GA_HANDLER(OnRewardedAdShowSuccess, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_rewarded_show_success, UnitOnly(info)))
ORVIK_GA_HANDLER(OnRewardedAdClicked, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_rewarded_click, UnitOnly(info)))
ORVIK_GA_HANDLER(OnRewardedAdImpression, AdReportInfo info,
                 LogImpression(GACommonEvents::ad_rewarded_impression, info))
ORVIK_GA_HANDLER(OnRewardedAdReceivedReward, AdReportInfo info,
                 LogEvent(GACommonEvents::ad_rewarded_complete, UnitOnly(info)))

#undef ORVIK_GA_HANDLER

// The interstitial show-failure handler logs a shorter name than its own.
void GAManager::OnInterAdShowFailed(AdReportInfo info) {
    // Written out because the macro would log the full handler name,
    // "GAManager:OnInterAdShowFailed".
    engine::Debug::Log("GAManager:OnInterShowFailed");
    LogEvent(GACommonEvents::ad_inter_show_fail, UnitAndError(info));
}

}  // namespace Orvik::Firebase::Analytics
