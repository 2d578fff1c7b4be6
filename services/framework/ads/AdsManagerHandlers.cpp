// The ads manager's handlers of the back-ends' callback slots, connected format by format at the
// manager's start. Each handler logs "AdsManager:<its name>: <id>" (a warning for failures), does
// its bookkeeping (retry, reset, reload, skip) and then raises the format's event, so listeners
// of a load failure already see the unit loading again.

#include <utility>

#include "platform/data/Data.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/utilities/MainThreadDispatcher.h"

namespace Orvik::Ads {

using engine::Debug;

namespace {

// What a handler does before it raises its event.
enum class Step { None, Reset, Retry, Reload, Skip };

// A format's registry, lookup name and load operation (none for banner, MRec and native).
struct FormatOps {
    // Pointer to member, so one handler body reaches any format's registry through m.*f.registry
    // on the live manager.
    AdUnitRegistry AdsManager::*registry;
    // Only used in the text of the not-found exception, which for kInter begins
    // "AdsManager:GetInterAdUnitInfo: AdUnit ".
    const char* lookupOp;
    // Called with the unit id. Retry and Reload test it first, so a null entry turns the load part
    // of either step into nothing.
    void (*load)(const std::string&);
};

// Connected handlers keep a reference to these records, not a copy, so the records must stay at
// namespace scope. One built inside a set-up method would dangle as soon as that method returned.
const FormatOps kAppOpen{&AdsManager::appOpenAdUnitList, "GetAppOpenAdUnitInfo",
                         &AdsManager::LoadAppOpenAd};
// This format is only ever given the None and Skip steps, so its registry is not consulted here,
// and a failed load is logged and raised but not repeated. The same holds for kMRec and kNative.
const FormatOps kBanner{&AdsManager::bannerAdUnitList, "GetBannerAdUnitInfo", nullptr};
const FormatOps kInter{&AdsManager::interAdUnitList, "GetInterAdUnitInfo",
                       &AdsManager::LoadInterAd};
const FormatOps kMRec{&AdsManager::mRecAdUnitList, "GetMRecAdUnitInfo", nullptr};
const FormatOps kNative{&AdsManager::nativeAdUnitList, "GetNativeAdUnitInfo", nullptr};
const FormatOps kRewarded{&AdsManager::rewardedAdUnitList, "GetRewardedAdUnitInfo",
                          &AdsManager::LoadRewardedAd};

// Returns the manager's own record, so what Reset writes through it lands in the registry. An id
// the format does not hold throws AdUnitNotFound, which passes through Apply and the handler, so
// that report's event is not raised.
AdUnitInfo& LookupOrThrow(AdsManager& m, const FormatOps& f, const std::string& id) {
    if (AdUnitInfo* info = (m.*f.registry).Find(id))
        return *info;
    throw AdUnitNotFound(std::string("AdsManager:") + f.lookupOp + ": AdUnit " +
                         QuotedAdUnitId(id) + " not found");
}

// Runs to its end before the handler raises the event. Reset and Retry need the id to be in the
// registry and throw if it is not; None, Reload and Skip do no lookup here.
void Apply(AdsManager& m, Step step, const FormatOps& f, const std::string& id) {
    switch (step) {
        case Step::None:
            return;
        // A unit that loads after several failures goes back to 0 retries, so its next failure
        // starts a fresh series. isLoading is cleared here too, so listeners of the load success
        // find both fields already reset.
        case Step::Reset: {
            AdUnitInfo& info = LookupOrThrow(m, f, id);
            info.currentNumberOfRetries = 0;
            info.isLoading = false;
            return;
        }
        case Step::Retry:
            // The lookup comes first, so an unknown id throws before a load is requested, and the
            // attempt is already counted when the load operation runs.
            LookupOrThrow(m, f, id).CountAdRetryAttempt(false);
            if (f.load)
                f.load(id);
            return;
        // Follows a closed ad or, for interstitial and rewarded, a failed show. Neither is a
        // failed load, so the retry count is left alone.
        case Step::Reload:
            if (f.load)
                f.load(id);
            return;
        case Step::Skip:
            // Takes neither the format nor the id, so a click on a banner, medium rectangle or
            // native ad has the same effect whichever unit it came from.
            AdsManager::SkipAppOpenAdOnNextShowRequest();
            return;
    }
}

using Event = AdReportEvent AdsManager::*;

// "AdsManager:<name>: " unless the name carries its own separator.
std::string Prefix(const char* name) {
    // The id is appended straight after the result, so the separator has to come with the name:
    // "OnInterAdClicked: " gives "AdsManager:OnInterAdClicked: " and then the id.
    return std::string("AdsManager:") + name;
}

// Connects a handler for reports that carry only a unit id. The lambda outlives this call, so it
// owns its prefix and holds the manager through a Ref, while f is captured by reference and must
// be one of the records above.
void OnUnit(engine::Ref<AdsManager> self, AdEventCallbacks::UnitSlot& slot, const char* name,
            const FormatOps& f, Step step, Event event) {
    slot += [self, prefix = Prefix(name), &f, step, event](const std::string& id) {
        // The slot belongs to the back-end, which may outlive the manager, so the handle is
        // resolved anew at each report. Once the manager is gone the report is dropped before any
        // logging or bookkeeping.
        AdsManager* m = self.Get();
        if (!m)
            return;
        Debug::Log(prefix + id);
        // Has to stay ahead of Invoke. When an interstitial closes, the id is logged, LoadInterAd
        // is called with it, and only then is onInterAdClose raised.
        Apply(*m, step, f, id);
        (m->*event).Invoke(AdReportInfo(id));
    };
}

// The failure counterpart of OnUnit: the report handed to listeners carries the error as well as
// the id.
void OnError(engine::Ref<AdsManager> self,
             AdCallbackSlot<const std::string&, const AdErrorInfo&>& slot, const char* name,
             const FormatOps& f, Step step, Event event) {
    slot += [self, prefix = Prefix(name), &f, step, event](const std::string& id,
                                                           const AdErrorInfo& error) {
        AdsManager* m = self.Get();
        if (!m)
            return;
        Debug::LogWarning(prefix + id);
        // Both warnings, the id and then the error as JSON, are written before the bookkeeping, so
        // the failure is in the log even when the lookup in Apply throws.
        Debug::LogWarning(prefix + engine::ToJson(error));
        Apply(*m, step, f, id);
        (m->*event).Invoke(AdReportInfo(id, error));
    };
}

// An impression changes no unit state, so this takes neither a format record nor a step.
void OnImpression(engine::Ref<AdsManager> self,
                  AdCallbackSlot<const std::string&, const AdRevenueInfo&>& slot, const char* name,
                  bool logRecord, Event event) {
    slot += [self, prefix = Prefix(name), logRecord, event](const std::string& id,
                                                            const AdRevenueInfo& revenue) {
        AdsManager* m = self.Get();
        if (!m)
            return;
        Debug::Log(prefix + id);
        // Affects the log only; listeners get the revenue in either case. The set-up methods pass
        // false for interstitial and rewarded, and true for the other four formats.
        if (logRecord)
            Debug::Log(prefix + engine::ToJson(revenue));
        (m->*event).Invoke(AdReportInfo(id, revenue));
    };
}

}  // namespace

// Reaches the manager's stored reward action.
struct AdsManagerHandlers {
    static void OnReward(engine::Ref<AdsManager> self, const std::string& id) {
        AdsManager* m = self.Get();
        if (!m)
            return;
        const std::string prefix = "AdsManager:OnRewardedAdReceivedRewardEvent: ";
        Debug::Log(prefix + id);
        // One show pays once: the report takes the action, so a repeated report grants nothing.
        std::function<void()> action = std::move(m->rewardAdsAction_);
        // A moved-from std::function is left in an unspecified state, so only this assignment
        // guarantees that a repeated report finds no action. Clearing before the dispatch also
        // means an action that stores a new one does not have it wiped here.
        m->rewardAdsAction_ = nullptr;
        if (action)
            Orvik::Utilities::MainThreadDispatcher::Instance()->RunOnMainThread(std::move(action));
        else
            Debug::LogWarning(prefix + "no reward pending for " + QuotedAdUnitId(id) +
                              ", nothing granted");
        // Raised whether or not an action was pending, and from the thread that reported the
        // reward, so a listener cannot take it as proof that the action has run.
        m->onRewardedAdReceivedReward.Invoke(AdReportInfo(id));
    }
};

// Connects the back-ends that are in adsMediations at the time of the call; one added later gets
// no handlers from it. The other set-up methods work the same way and differ in their slots and
// steps.
void AdsManager::SetupAppOpenAdsEvents() {
    Debug::Log("AdsManager:SetupAppOpenAdsEvents");
    engine::Ref<AdsManager> self(this);
    for (const engine::Ref<AdsMediation>& ref : adsMediations) {
        AdsMediation* b = ref.Get();
        // Entries whose back-end is absent are passed over, so one empty reference does not keep
        // the rest from being connected.
        if (!b)
            continue;
        AdEventCallbacks& c = b->AppOpenCallbacks();
        const FormatOps& f = kAppOpen;
        OnUnit(self, c._onAdLoadedEvent, "OnAppOpenAdLoadSuccessEvent: ", f, Step::Reset,
               &AdsManager::onAppOpenAdLoadSuccess);
        // On a failure the attempt is counted, LoadAppOpenAd is called for the same id, and then
        // onAppOpenAdLoadFailed is raised.
        OnError(self, c._onAdLoadFailedEvent, "OnAppOpenAdLoadFailedEvent: ", f, Step::Retry,
                &AdsManager::onAppOpenAdLoadFailed);
        OnUnit(self, c._onAdDisplayedEvent, "OnAppOpenAdShowSuccessEvent: ", f, Step::None,
               &AdsManager::onAppOpenAdShowSuccess);
        OnError(self, c._onAdFailedToDisplayEvent, "OnAppOpenAdShowFailedEvent: ", f, Step::None,
                &AdsManager::onAppOpenAdShowFailed);
        OnUnit(self, c._onAdClickedEvent, "OnAppOpenAdClickedEvent: ", f, Step::None,
               &AdsManager::onAppOpenAdClicked);
        OnImpression(self, c._onAdImpressionEvent, "OnAppOpenAdImpressionEvent: ", true,
                     &AdsManager::onAppOpenAdImpression);
        OnUnit(self, c._onAdClosedEvent, "OnAppOpenAdCloseEvent: ", f, Step::Reload,
               &AdsManager::onAppOpenAdClose);
    }
}

void AdsManager::SetupBannerAdsEvents() {
    Debug::Log("AdsManager:SetupBannerAdsEvents");
    engine::Ref<AdsManager> self(this);
    for (const engine::Ref<AdsMediation>& ref : adsMediations) {
        AdsMediation* b = ref.Get();
        if (!b)
            continue;
        AdEventCallbacks& c = b->BannerCallbacks();
        const FormatOps& f = kBanner;
        OnUnit(self, c._onAdLoadedEvent, "OnBannerAdLoadSuccessEvent: ", f, Step::None,
               &AdsManager::onBannerAdLoadSuccess);
        OnError(self, c._onAdLoadFailedEvent, "OnBannerAdLoadFailedEvent: ", f, Step::None,
                &AdsManager::onBannerAdLoadFailed);
        // Of this format's events, only the click does any bookkeeping: it skips the app-open ad
        // on the next show request.
        OnUnit(self, c._onAdClickedEvent, "OnBannerAdClickedEvent: ", f, Step::Skip,
               &AdsManager::onBannerAdClicked);
        OnUnit(self, c._onAdExpandedEvent, "OnBannerAdExpandedEvent: ", f, Step::None,
               &AdsManager::onBannerAdExpanded);
        OnUnit(self, c._onAdCollapsedEvent, "OnBannerAdCollapsedEvent: ", f, Step::None,
               &AdsManager::onBannerAdCollapsed);
        OnImpression(self, c._onAdImpressionEvent, "OnBannerAdImpressionEvent: ", true,
                     &AdsManager::onBannerAdImpression);
    }
}

void AdsManager::SetupInterAdEvents() {
    Debug::Log("AdsManager:SetupInterAdEvents");
    engine::Ref<AdsManager> self(this);
    for (const engine::Ref<AdsMediation>& ref : adsMediations) {
        AdsMediation* b = ref.Get();
        if (!b)
            continue;
        AdEventCallbacks& c = b->InterCallbacks();
        const FormatOps& f = kInter;
        OnUnit(self, c._onAdLoadedEvent, "OnInterAdLoadSuccessEvent: ", f, Step::Reset,
               &AdsManager::onInterAdLoadSuccess);
        OnError(self, c._onAdLoadFailedEvent, "OnInterAdLoadFailedEvent: ", f, Step::Retry,
                &AdsManager::onInterAdLoadFailed);
        OnUnit(self, c._onAdDisplayedEvent, "OnInterShowSuccessEvent ", f, Step::None,
               &AdsManager::onInterAdShowSuccess);
        // A failed show requests a new ad just as a close does, without counting a retry.
        OnError(self, c._onAdFailedToDisplayEvent, "OnInterShowFailedEvent: ", f, Step::Reload,
                &AdsManager::onInterAdShowFailed);
        OnUnit(self, c._onAdClickedEvent, "OnInterAdClicked: ", f, Step::None,
               &AdsManager::onInterAdClicked);
        OnUnit(self, c._onAdClosedEvent, "OnInterAdClosedEvent: ", f, Step::Reload,
               &AdsManager::onInterAdClose);
        OnImpression(self, c._onAdImpressionEvent, "OnInterImpressionEvent: ", false,
                     &AdsManager::onInterAdImpression);
    }
}

void AdsManager::SetupMRecAdsEvents() {
    Debug::Log("AdsManager:SetupMRecAdsEvents");
    engine::Ref<AdsManager> self(this);
    for (const engine::Ref<AdsMediation>& ref : adsMediations) {
        AdsMediation* b = ref.Get();
        if (!b)
            continue;
        AdEventCallbacks& c = b->MRecCallbacks();
        const FormatOps& f = kMRec;
        OnUnit(self, c._onAdLoadedEvent, "OnMRecAdLoadSuccessEvent: ", f, Step::None,
               &AdsManager::onMRecAdLoadSuccess);
        // The failure is only passed on to listeners; no retry is counted and no load requested.
        OnError(self, c._onAdLoadFailedEvent, "OnMRecAdLoadFailedEvent: ", f, Step::None,
                &AdsManager::onMRecAdLoadFailed);
        OnUnit(self, c._onAdClickedEvent, "OnMRecAdClickEvent: ", f, Step::Skip,
               &AdsManager::onMRecAdClicked);
        OnUnit(self, c._onAdExpandedEvent, "OnMRecAdExpandedEvent: ", f, Step::None,
               &AdsManager::onMRecAdExpanded);
        OnUnit(self, c._onAdCollapsedEvent, "OnMRecAdCollapsedEvent: ", f, Step::None,
               &AdsManager::onMRecAdCollapsed);
        OnImpression(self, c._onAdImpressionEvent, "OnMRecAdImpressionEvent: ", true,
                     &AdsManager::onMRecAdImpression);
    }
}

void AdsManager::SetupNativeAdEvents() {
    Debug::Log("AdsManager:SetupNativeAdEvents");
    engine::Ref<AdsManager> self(this);
    for (const engine::Ref<AdsMediation>& ref : adsMediations) {
        AdsMediation* b = ref.Get();
        if (!b)
            continue;
        AdEventCallbacks& c = b->NativeCallbacks();
        const FormatOps& f = kNative;
        OnUnit(self, c._onAdLoadedEvent, "OnNativeAdLoadSuccessEvent: ", f, Step::None,
               &AdsManager::onNativeAdLoadSuccess);
        // Like the other formats without a load operation, native leaves any further attempt to
        // the listeners of this event.
        OnError(self, c._onAdLoadFailedEvent, "HandleNativeAdFailedToLoad: ", f, Step::None,
                &AdsManager::onNativeAdLoadFailed);
        OnUnit(self, c._onAdClickedEvent, "OnNativeAdClickedEvent: ", f, Step::Skip,
               &AdsManager::onNativeAdClicked);
        OnImpression(self, c._onAdImpressionEvent, "OnNativeAdImpressionEvent: ", true,
                     &AdsManager::onNativeAdImpression);
    }
}

void AdsManager::SetupRewardedAdEvents() {
    Debug::Log("AdsManager:SetupRewardedAdEvents");
    engine::Ref<AdsManager> self(this);
    for (const engine::Ref<AdsMediation>& ref : adsMediations) {
        AdsMediation* b = ref.Get();
        if (!b)
            continue;
        AdEventCallbacks& c = b->RewardedAdCallbacks();
        const FormatOps& f = kRewarded;
        OnUnit(self, c._onAdLoadedEvent, "OnRewardedAdLoadSuccessEvent: ", f, Step::Reset,
               &AdsManager::onRewardedAdLoadSuccess);
        OnError(self, c._onAdLoadFailedEvent, "OnRewardedAdLoadFailedEvent: ", f, Step::Retry,
                &AdsManager::onRewardedAdLoadFailed);
        OnUnit(self, c._onAdDisplayedEvent, "OnRewardedAdShowSuccessEvent: ", f, Step::None,
               &AdsManager::onRewardedAdShowSuccess);
        // The replacement ad is requested before listeners hear of the failed show. The pending
        // reward action is not touched by this step.
        OnError(self, c._onAdFailedToDisplayEvent, "OnRewardedAdShowFailedEvent: ", f, Step::Reload,
                &AdsManager::onRewardedAdShowFailed);
        OnUnit(self, c._onAdClickedEvent, "OnRewardedAdClickedEvent: ", f, Step::None,
               &AdsManager::onRewardedAdClicked);
        OnUnit(self, c._onAdClosedEvent, "OnRewardedAdClosedEvent: ", f, Step::Reload,
               &AdsManager::onRewardedAdClose);
        OnImpression(self, c._onAdImpressionEvent, "OnRewardedAdImpressionEvent: ", false,
                     &AdsManager::onRewardedAdImpression);
        // Connected directly because this slot also passes an AdReward, which OnUnit's handler
        // does not accept. Its contents are ignored: what is granted is the action stored in the
        // manager, and the raised report carries the id alone.
        c._onAdReceivedRewardEvent += [self](const std::string& id, const AdReward&) {
            AdsManagerHandlers::OnReward(self, id);
        };
    }
}

}  // namespace Orvik::Ads
