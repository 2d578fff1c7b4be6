/*
 * Routes ad requests to the back-end registered for each ad unit and decides whether and when they
 * go through. A request finds the unit's AdUnitInfo by id in its format's registry and asks the
 * back-end held there; tables of member pointers let formats share one body. Full-screen shows are
 * queued on the main-thread dispatcher when ready; otherwise, if the back-end has nothing ready, a
 * load starts, which waits out the unit's retry delay and checks consent. Unlock times and a skip
 * flag, shared by the formats, space the ads apart. StartService sets up the events before it
 * activates the back-ends.
 */
#include "services/framework/ads/AdsManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>

#include "platform/services/Services.h"
#include "services/framework/ump/ConsentFlow.h"
#include "services/framework/utilities/MainThreadDispatcher.h"

namespace Orvik::Ads {

using engine::Debug;

namespace {

// Now on the fixed-step clock, in the unlock times' precision.
float Now() {
    // Unlock times are compared with this value, so whoever sets them must count on the same
    // clock.
    return static_cast<float>(engine::Time::FixedTime());
}

// "Orvik::Ads::MaxMediation": the back-end's namespace and class.
std::string FullTypeName(const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, so it is copied into the string and then
    // given to free, which accepts the null of a failure. On failure the raw name is used, such as
    // N5Orvik3Ads12MaxMediationE.
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return name;
}

// The old record is removed first, so its failure count and loading mark do not carry over to the
// new one. With an empty id nothing is added.
void Replace(AdUnitRegistry& registry, const std::string& adUnitId, const AdUnitInfo& info) {
    registry.Remove(adUnitId);
    if (!adUnitId.empty())
        registry.Add(adUnitId, info);
}

void Queue(std::function<void()> action) {
    Orvik::Utilities::MainThreadDispatcher::Instance()->RunOnMainThread(std::move(action));
}

}  // namespace

std::string QuotedAdUnitId(const std::string& adUnitId) {
    return "\"" + adUnitId + "\"";
}

// --- Registries, unlock times, skip flag ---

void AdsManager::AddNewAppOpenAdUnitInfo(const std::string& id, const AdUnitInfo& info) {
    // The six adders share Replace and differ only in the registry they write to.
    Replace(Instance()->appOpenAdUnitList, id, info);
}
void AdsManager::AddNewBannerAdUnitInfo(const std::string& id, const AdUnitInfo& info) {
    Replace(Instance()->bannerAdUnitList, id, info);
}
void AdsManager::AddNewInterAdUnitInfo(const std::string& id, const AdUnitInfo& info) {
    Replace(Instance()->interAdUnitList, id, info);
}
void AdsManager::AddNewMRecAdUnitInfo(const std::string& id, const AdUnitInfo& info) {
    Replace(Instance()->mRecAdUnitList, id, info);
}
void AdsManager::AddNewNativeAdUnitInfo(const std::string& id, const AdUnitInfo& info) {
    Replace(Instance()->nativeAdUnitList, id, info);
}
void AdsManager::AddNewRewardedAdUnitInfo(const std::string& id, const AdUnitInfo& info) {
    Replace(Instance()->rewardedAdUnitList, id, info);
}

void AdsManager::SetTimeToUnlockAppOpenAd(float time) {
    // Like the three setters below, a plain overwrite: old and new times are not compared, so a
    // later call may also move the unlock earlier.
    Instance()->timeToUnlockAppOpenAd = time;
}
void AdsManager::SetTimeToUnlockInterAd(float time) {
    Instance()->timeToUnlockInterAd = time;
}
void AdsManager::SetTimeToUnlockBreakAd(float time) {
    Instance()->timeToUnlockBreakAd = time;
}
void AdsManager::SetTimeToUnlockRewardedAd(float time) {
    Instance()->timeToUnlockRewardedAd = time;
}
float AdsManager::GetTimeToUnlockAppOpenAd() {
    return Instance()->timeToUnlockAppOpenAd;
}
float AdsManager::GetTimeToUnlockInterAd() {
    return Instance()->timeToUnlockInterAd;
}
float AdsManager::GetTimeToUnlockBreakAd() {
    return Instance()->timeToUnlockBreakAd;
}
float AdsManager::GetTimeToUnlockRewardedAd() {
    return Instance()->timeToUnlockRewardedAd;
}
void AdsManager::SkipAppOpenAdOnNextShowRequest() {
    // The flag lasts until the next ShowAppOpenAd that finds its unit and back-end, which clears
    // it whether or not an ad shows. Accepted interstitial, break and rewarded shows set it too.
    Instance()->skipAppOpenAdOnNextShowRequest = true;
}
bool AdsManager::IsSkipAppOpenAdOnNextShowRequest() {
    return Instance()->skipAppOpenAdOnNextShowRequest;
}

// Throws where AskReady answers false. The reference points into the registry and holds only as
// long as the record stays; Internal_Load therefore searches again after its wait.
AdUnitInfo& AdsManager::Lookup(AdUnitRegistry& registry, const char* operation,
                               const std::string& adUnitId) {
    if (AdUnitInfo* info = registry.Find(adUnitId))
        return *info;
    throw AdUnitNotFound(std::string("AdsManager:") + operation + ": AdUnit " +
                         QuotedAdUnitId(adUnitId) + " not found");
}

// A record can outlive its back-end, hence a second check with its own text. The operation given
// is the lookup's name, so the message names the lookup and not the public method that was called.
AdsMediation& AdsManager::MediationOf(const AdUnitInfo& info, const char* operation,
                                      const std::string& adUnitId) {
    if (AdsMediation* mediation = info.adsMediation.Get())
        return *mediation;
    throw AdUnitNotFound(std::string("AdsManager:") + operation + ": AdUnit " +
                         QuotedAdUnitId(adUnitId) + " has no ad mediation");
}

// --- Readiness ---

namespace {

// One readiness query's registry, texts and back-end question.
struct ReadinessQuery {
    // Pointers to members let one constant table serve whichever manager is passed in, with no
    // instance needed when the table is built.
    AdUnitRegistry AdsManager::*registry;
    // Appears only in log texts; nothing is called by it.
    const char* lookupOp;
    const char* emptyWarning;
    bool (AdsMediation::*query)(const std::string&);
};

// The shared steps of the readiness queries; timeTest gets now.
bool AskReady(AdsManager& manager, const ReadinessQuery& q, const std::string& adUnitId,
              const std::function<bool(float now)>& timeTest) {
    // An empty id is only a warning, while an unknown id or a lost back-end below is logged as an
    // error. None of the three throws.
    if (adUnitId.empty()) {
        Debug::LogWarning(q.emptyWarning);
        return false;
    }
    AdUnitInfo* info = (manager.*q.registry).Find(adUnitId);
    if (!info) {
        // Not ready rather than an error that ends the caller: the opening must go on.
        Debug::LogError(std::string("AdsManager:") + q.lookupOp + ": AdUnit " +
                        QuotedAdUnitId(adUnitId) + " not found");
        return false;
    }
    AdsMediation* mediation = info->adsMediation.Get();
    if (!mediation) {
        Debug::LogError(std::string("AdsManager:") + q.lookupOp + ": AdUnit " +
                        QuotedAdUnitId(adUnitId) + " has no ad mediation");
        return false;
    }
    // The time test comes last and only for an ad the back-end has ready. A false result therefore
    // does not tell a missing ad from a locked one; the show methods ask the back-end again to
    // find out.
    if (!(mediation->*q.query)(adUnitId))
        return false;
    return timeTest(Now());
}

// The query is virtual, so a call through the base-class pointer still runs the override of the
// actual back-end.
const ReadinessQuery kAppOpenReady{&AdsManager::appOpenAdUnitList, "GetAppOpenAdUnitInfo",
                                   "AdsManager:IsAppOpenAdReady: ad unit id is null or empty",
                                   &AdsMediation::IsAppOpenAdReady};
// Used for interstitials and break ads alike: both draw on the interstitial registry and differ
// only in the unlock time tested.
const ReadinessQuery kInterReady{&AdsManager::interAdUnitList, "GetInterAdUnitInfo",
                                 "AdsManager:IsInterAdReady: ad unit id is null or empty",
                                 &AdsMediation::IsInterAdReady};
const ReadinessQuery kRewardedReady{&AdsManager::rewardedAdUnitList, "GetRewardedAdUnitInfo",
                                    "AdsManager:IsRewardedAdReady: ad unit id is null or empty",
                                    &AdsMediation::IsRewardedAdReady};
}  // namespace

bool AdsManager::IsAppOpenAdReady(const std::string& appOpenAdUnitId) {
    AdsManager& m = *Instance();
    return AskReady(m, kAppOpenReady, appOpenAdUnitId, [&m](float now) {
        // Inclusive, unlike the other three tests: with an unlock time of 30, an app-open ad can
        // be ready at exactly 30, an interstitial only after it. The skip flag is read but not
        // cleared, so asking does not use it up.
        return now >= m.timeToUnlockAppOpenAd && !m.skipAppOpenAdOnNextShowRequest;
    });
}

bool AdsManager::IsInterAdReady(const std::string& adUnitId) {
    AdsManager& m = *Instance();
    return AskReady(m, kInterReady, adUnitId,
                    [&m](float now) { return now > m.timeToUnlockInterAd; });
}

bool AdsManager::IsBreakAdReady(const std::string& adUnitId) {
    AdsManager& m = *Instance();
    return AskReady(m, kInterReady, adUnitId,
                    [&m](float now) { return now > m.timeToUnlockBreakAd; });
}

bool AdsManager::IsRewardedAdReady(const std::string& adUnitId) {
    AdsManager& m = *Instance();
    return AskReady(m, kRewardedReady, adUnitId,
                    [&m](float now) { return now > m.timeToUnlockRewardedAd; });
}

// --- Loads ---

// What differs between the three load routines.
struct AdLoadKind {
    AdUnitRegistry AdsManager::*registry;
    const char* lookupOp;
    const char* name;
    // Picks the log level for an empty id and changes nothing else.
    bool emptyIsError;
    bool logStart;
    bool (AdsMediation::*ready)(const std::string&);
    engine::Routine (AdsMediation::*load)(std::string);
};

// One body for three formats. The id is taken by value because the coroutine can outlive the
// caller's string; kind may be a pointer because the tables it is given last for the whole
// program. Each early end takes the loading mark back, apart from the one that found it already
// set.
engine::Routine AdsManager::Internal_Load(const AdLoadKind* kind, std::string adUnitId) {
    const AdLoadKind& load = *kind;
    AdUnitInfo& info = Lookup(this->*load.registry, load.lookupOp, adUnitId);
    const std::string prefix = std::string("AdsManager:") + load.name + ": ";
    if (info.isLoading) {
        Debug::LogWarning(prefix + "Ad " + QuotedAdUnitId(adUnitId) + " on loading");
        co_return;
    }
    // Set before the retry wait, so requests made during the wait are turned away as well. Once
    // the back-end's load starts, this routine leaves the mark alone;
    // AdUnitInfo::CountAdRetryAttempt clears it.
    info.isLoading = true;
    if (adUnitId.empty()) {
        const std::string text = prefix + "ad unit id is null or empty";
        if (load.emptyIsError)
            Debug::LogError(text);
        else
            Debug::LogWarning(text);
        info.isLoading = false;
        co_return;
    }
    if (load.logStart)
        Debug::Log(prefix + "start to load");
    engine::Ref<AdsMediation> mediation = info.adsMediation;
    // A ready ad ends the request: AdmobMediation's full-screen loads destroy the held ad first,
    // so loading now would throw away one that could be shown.
    if (!mediation || (mediation.Get()->*load.ready)(adUnitId)) {
        if (!mediation)
            Debug::LogError(prefix + "AdUnit " + QuotedAdUnitId(adUnitId) + " has no ad mediation");
        info.isLoading = false;
        co_return;
    }
    // The delay grows with failures: none gives 0, three give 8 seconds, and seven under the
    // default cap of 5 give 32. The info reference is not used after this line, since the record
    // may be replaced or removed during the wait.
    co_await engine::WaitSeconds{static_cast<float>(info.GetAdRetryDelay())};
    // The registry may have changed during the wait: find the record again.
    AdUnitInfo* now = (this->*load.registry).Find(adUnitId);
    // Asked after the wait, so the consent that counts is the one in force when the request would
    // go out.
    if (!CanRequestAds()) {
        Debug::LogWarning(prefix + "ads may not be requested without consent, " +
                          QuotedAdUnitId(adUnitId) + " not loaded");
        // A record removed meanwhile has no mark to clear. Its absence alone does not stop a load,
        // as the back-end was taken before the wait.
        if (now)
            now->isLoading = false;
        co_return;
    }
    // The wait may also have outlasted the back-end, which is held only by engine reference.
    AdsMediation* live = mediation.Get();
    if (!live) {
        if (now)
            now->isLoading = false;
        co_return;
    }
    Debug::Log(prefix + "loading " + adUnitId);
    // For AdMob the awaited routine ends when the request is made, not when it is answered.
    co_await (live->*load.load)(adUnitId);
}

namespace {
// The two booleans are emptyIsError and logStart: app-open alone skips the start log, and rewarded
// alone reports an empty id as a warning.
const AdLoadKind kAppOpenLoad{&AdsManager::appOpenAdUnitList,
                              "GetAppOpenAdUnitInfo",
                              "Internal_LoadAppOpenAd",
                              true,
                              false,
                              &AdsMediation::IsAppOpenAdReady,
                              &AdsMediation::LoadAppOpenAd};
const AdLoadKind kInterLoad{
    &AdsManager::interAdUnitList,  "GetInterAdUnitInfo",      "Internal_LoadInterAd", true, true,
    &AdsMediation::IsInterAdReady, &AdsMediation::LoadInterAd};
const AdLoadKind kRewardedLoad{&AdsManager::rewardedAdUnitList,
                               "GetRewardedAdUnitInfo",
                               "Internal_LoadRewardedAd",
                               false,
                               true,
                               &AdsMediation::IsRewardedAdReady,
                               &AdsMediation::LoadRewardedAd};
}  // namespace

void AdsManager::LoadAppOpenAd(const std::string& adUnitId) {
    AdsManager* m = Instance();
    // The routine runs on the manager and the caller gets no result back, not even whether the
    // request was turned away.
    m->StartRoutine(m->Internal_Load(&kAppOpenLoad, adUnitId));
}

void AdsManager::LoadInterAd(const std::string& adUnitId) {
    AdsManager* m = Instance();
    m->StartRoutine(m->Internal_Load(&kInterLoad, adUnitId));
}

void AdsManager::LoadRewardedAd(const std::string& adUnitId) {
    AdsManager* m = Instance();
    m->StartRoutine(m->Internal_Load(&kRewardedLoad, adUnitId));
}

// --- Shows ---

bool AdsManager::ShowAppOpenAd(const std::string& adUnitId, std::function<void()> preShowAction) {
    AdsManager* m = Instance();
    // An unknown id or a lost back-end throws from these two lookups, before the skip flag is
    // touched.
    AdUnitInfo& info = Lookup(m->appOpenAdUnitList, "GetAppOpenAdUnitInfo", adUnitId);
    engine::Ref<AdsMediation> mediation(&MediationOf(info, "GetAppOpenAdUnitInfo", adUnitId));
    if (IsAppOpenAdReady(adUnitId)) {
        Debug::Log("AdsManager:ShowAppOpenAd: " + QuotedAdUnitId(adUnitId) + " ready to show");
        // The true returned below means queued, not displayed. The caller's action runs in the
        // same queued step just before the show, and the back-end is looked at only afterwards, as
        // it may be gone by then.
        Queue([preShowAction = std::move(preShowAction), mediation, adUnitId] {
            if (preShowAction)
                preShowAction();
            if (AdsMediation* live = mediation.Get())
                live->ShowAppOpenAd(adUnitId);
        });
        // Cleared only after the readiness test has read it. Once an interstitial has set it, the
        // first app-open request returns false and the second is judged normally.
        m->skipAppOpenAdOnNextShowRequest = false;
        return true;
    }
    Debug::Log("AdsManager:ShowAppOpenAd: " + QuotedAdUnitId(adUnitId) + "  not ready");
    m->skipAppOpenAdOnNextShowRequest = false;
    // Asks the back-end, not the manager: an ad held back by the unlock time or the skip flag is
    // already loaded and needs no new load.
    if (!mediation->IsAppOpenAdReady(adUnitId))
        LoadAppOpenAd(adUnitId);
    return false;
}

bool AdsManager::ShowFullScreen(const char* operation, const std::string& placement,
                                const std::string& adUnitId, std::function<void()> preShowAction,
                                bool breakAd) {
    Debug::Log(std::string("AdsManager:") + operation);
    // Raised before the lookup and the readiness test, so it counts requests, including those that
    // show nothing or end in an exception.
    onInterAdCall.Invoke(placement);
    AdUnitInfo& info = Lookup(interAdUnitList, "GetInterAdUnitInfo", adUnitId);
    engine::Ref<AdsMediation> mediation(&MediationOf(info, "GetInterAdUnitInfo", adUnitId));
    const bool ready = breakAd ? IsBreakAdReady(adUnitId) : IsInterAdReady(adUnitId);
    if (ready) {
        Debug::Log(std::string("AdsManager:ShowInterAd: ") + QuotedAdUnitId(adUnitId) +
                   " ready to show");
        // Set when the show is accepted, so the next app-open request is refused even if the
        // queued step finds the back-end gone.
        skipAppOpenAdOnNextShowRequest = true;
        Queue([preShowAction = std::move(preShowAction), mediation, adUnitId, placement] {
            if (preShowAction)
                preShowAction();
            if (AdsMediation* live = mediation.Get())
                live->ShowInterAd(adUnitId, placement);
        });
        return true;
    }
    Debug::Log("AdsManager:ShowInterAd: " + QuotedAdUnitId(adUnitId) + " not ready");
    // An ad merely locked by time starts no load, because the back-end still has it ready.
    if (!mediation->IsInterAdReady(adUnitId))
        LoadInterAd(adUnitId);
    return false;
}

bool AdsManager::ShowInterAd(const std::string& placement, const std::string& adUnitId,
                             std::function<void()> preShowAction) {
    // The false passed last selects the interstitial unlock time rather than the break one.
    return Instance()->ShowFullScreen("ShowInterAd", placement, adUnitId, std::move(preShowAction),
                                      false);
}

bool AdsManager::ShowBreakAd(const std::string& placement, const std::string& adUnitId,
                             std::function<void()> preShowAction) {
    // The break show speaks as the interstitial one: same log texts, same call event.
    return Instance()->ShowFullScreen("ShowInterAd", placement, adUnitId, std::move(preShowAction),
                                      true);
}

bool AdsManager::ShowRewardedAd(const std::string& placement, const std::string& adUnitId,
                                std::function<void()> successAction,
                                std::function<void()> preShowAction) {
    AdsManager* m = Instance();
    Debug::Log("AdsManager:ShowRewardedAd");
    m->onRewardedAdCall.Invoke(placement);
    AdUnitInfo& info = Lookup(m->rewardedAdUnitList, "GetRewardedAdUnitInfo", adUnitId);
    engine::Ref<AdsMediation> mediation(&MediationOf(info, "GetRewardedAdUnitInfo", adUnitId));
    if (IsRewardedAdReady(adUnitId)) {
        Debug::Log("AdsManager:ShowRewardedAd: ready to show");
        m->skipAppOpenAdOnNextShowRequest = true;
        // One slot for the whole manager: a newly accepted show replaces the action of an earlier
        // one, while a refused show leaves it. It is filled before the show is queued, so it is in
        // place when the ad runs.
        m->rewardAdsAction_ = std::move(successAction);
        Queue([preShowAction = std::move(preShowAction), mediation, adUnitId, placement] {
            if (preShowAction)
                preShowAction();
            if (AdsMediation* live = mediation.Get())
                live->ShowRewardedAd(adUnitId, placement);
        });
        return true;
    }
    Debug::Log("AdsManager:ShowRewardedAd: " + QuotedAdUnitId(adUnitId) + " not ready");
    // Passes the ad unit id, whereas onRewardedAdCall above passes the placement.
    m->onRewardedAdNotAvailable.Invoke(adUnitId);
    // The reference is read again because the listeners just called may have destroyed the
    // back-end.
    if (AdsMediation* live = mediation.Get(); live && !live->IsRewardedAdReady(adUnitId))
        LoadRewardedAd(adUnitId);
    return false;
}

namespace {

// Banner and rectangle shows: log, empty-id warning, lookup, then the back-end's routine.
void ShowStrip(AdsManager& m, const char* format, AdUnitRegistry& registry, const char* lookupOp,
               const std::string& adUnitId, bool isShow,
               engine::Routine (AdsMediation::*show)(std::string, bool)) {
    Debug::Log(engine::Format(std::string("{0}:") + format + ": {1}", "AdsManager", isShow));
    if (adUnitId.empty()) {
        Debug::LogWarning(std::string("AdsManager:") + format + ": ad unit id is null or empty");
        return;
    }
    AdUnitInfo* info = registry.Find(adUnitId);
    // An unknown id throws, though an empty one only warned above.
    if (!info)
        throw AdUnitNotFound(std::string("AdsManager:") + lookupOp + ": AdUnit " +
                             QuotedAdUnitId(adUnitId) + " not found");
    AdsMediation* mediation = info->adsMediation.Get();
    if (!mediation)
        throw AdUnitNotFound(std::string("AdsManager:") + lookupOp + ": AdUnit " +
                             QuotedAdUnitId(adUnitId) + " has no ad mediation");
    // Consent is needed only to show. Hiding goes through without it, so a strip can still be
    // taken down after consent is withdrawn.
    if (isShow && !AdsManager::CanRequestAds()) {
        Debug::LogWarning(std::string("AdsManager:") + format +
                          ": ads may not be requested without consent");
        return;
    }
    // The back-end's function is called before StartRoutine gets its result.
    // AdmobMediation::ShowMRec is no coroutine, so its exception comes straight out to the caller
    // of AdsManager::ShowMRec, for showing and hiding alike.
    m.StartRoutine((mediation->*show)(adUnitId, isShow));
}

}  // namespace

void AdsManager::ShowBanner(const std::string& adUnitId, bool isShow) {
    AdsManager* m = Instance();
    ShowStrip(*m, "ShowBanner", m->bannerAdUnitList, "GetBannerAdUnitInfo", adUnitId, isShow,
              &AdsMediation::ShowBanner);
}

void AdsManager::ShowMRec(const std::string& adUnitId, bool isShow) {
    AdsManager* m = Instance();
    ShowStrip(*m, "ShowMRec", m->mRecAdUnitList, "GetMRecAdUnitInfo", adUnitId, isShow,
              &AdsMediation::ShowMRec);
}

void AdsManager::ShowNativeAd(engine::Ref<NativeAdView> adView, const std::string& nativeAdUnitId,
                              std::function<void()> onLoaded, std::function<void()> onLoadFailed) {
    AdsManager* m = Instance();
    // There is no separate branch for an empty id: an id without a record throws, empty or not.
    AdUnitInfo& info = Lookup(m->nativeAdUnitList, "GetNativeAdUnitInfo", nativeAdUnitId);
    AdsMediation& mediation = MediationOf(info, "GetNativeAdUnitInfo", nativeAdUnitId);
    // Without consent, onLoadFailed runs before this call returns, so the caller must be ready for
    // it at once.
    if (!CanRequestAds()) {
        Debug::LogWarning("AdsManager:ShowNativeAd: ads may not be requested without consent");
        if (onLoadFailed)
            onLoadFailed();
        return;
    }
    m->StartRoutine(mediation.LoadNativeAd(std::move(adView), nativeAdUnitId, std::move(onLoaded),
                                           std::move(onLoadFailed)));
}

// --- Back-end services ---

void AdsManager::OnAdsMediationReady(AdsMediation& mediation) {
    // Applied to a reference, typeid yields the actual back-end class, because AdsMediation has
    // virtual methods.
    Debug::Log(engine::Format("{0}:OnAdsMediationReady: {1} init succeed", "AdsManager",
                              FullTypeName(typeid(mediation))));
    Instance()->onAdsMediationReady.Invoke(engine::Ref<AdsMediation>(&mediation));
}

AdsManager* AdsManager::Existing() {
    // Gives null when no manager is found, which lets the two getters below answer with defaults.
    return engine::FindObjectOfType<AdsManager>(true).Get();
}

engine::WaitRealSeconds AdsManager::WaitInterval() {
    AdsManager* m = Existing();
    // StartService fills waitInterval_; until then, or with no manager, callers get one second.
    if (m && m->waitInterval_)
        return *m->waitInterval_;
    return engine::WaitRealSeconds{1.0f};
}

std::string AdsManager::CurrencyCode() {
    AdsManager* m = Existing();
    return m ? m->currencyCode : std::string("USD");
}

bool AdsManager::CanRequestAds() {
    // Asked afresh on each call, so a changed answer counts from the next request on.
    return engine::services::ConsentClient::Instance().CanRequestAds();
}

// --- Start ---

engine::Routine AdsManager::StartService() {
    co_await SingletonServiceManager<AdsManager>::StartService();
    // Set before the list check, so WaitInterval follows readyCheckInterval even when the start
    // ends early.
    waitInterval_ = engine::WaitRealSeconds{readyCheckInterval};
    // With no back-ends configured, the start stops here: no events are set up and consent is not
    // waited for.
    if (adsMediations.empty()) {
        Debug::LogError("AdsManager: adsMediations is empty");
        co_return;
    }
    // The events are set up before the back-ends are activated below, so what a back-end raises on
    // activation does not come ahead of them.
    SetupAppOpenAdsEvents();
    SetupBannerAdsEvents();
    SetupInterAdEvents();
    SetupMRecAdsEvents();
    SetupNativeAdEvents();
    SetupRewardedAdEvents();
    // The end of this wait is not taken as consent: loads, banner and rectangle shows and native
    // requests ask CanRequestAds themselves.
    co_await Orvik::UMP::ConsentFlow::WaitConsentFlowComplete();
    for (const engine::Ref<AdsMediation>& mediation : adsMediations)
        if (AdsMediation* live = mediation.Get())
            live->GetSceneObject().SetActive(true);
}

// --- Listener adders ---

void AdsManager::AddAdsMediationReadyListener(std::function<void(AdsMediation&)> listener) {
    AdsManager* manager = Instance();
    // The event carries an engine reference while the listener wants a plain one, so the wrapper
    // unpacks it and skips a back-end that is gone by then.
    manager->onAdsMediationReady.AddListener(
        manager, [listener = std::move(listener)](engine::Ref<AdsMediation> mediation) {
            if (AdsMediation* live = mediation.Get())
                listener(*live);
        });
}

// Writes the body of one adder: the second argument is the event member, the third the listener
// type, and the manager itself is handed to AddListener along with the listener. A new event of
// this kind needs a line in the list below beside its declaration in the class.
#define ORVIK_ADS_ADDER(Adder, event, Listener)                   \
    void AdsManager::Adder(Listener listener) {                   \
        AdsManager* manager = Instance();                         \
        manager->event.AddListener(manager, std::move(listener)); \
    }

// The three string listeners differ in what they receive: the two Call events pass the placement,
// the NotAvailable one the ad unit id.
ORVIK_ADS_ADDER(AddAdsManagerReadyListener, onAdsManagerReady, std::function<void()>)
ORVIK_ADS_ADDER(AddAppOpenAdLoadFailedListener, onAppOpenAdLoadFailed, AdReportListener)
ORVIK_ADS_ADDER(AddAppOpenAdLoadSuccessListener, onAppOpenAdLoadSuccess, AdReportListener)
ORVIK_ADS_ADDER(AddAppOpenAdShowFailedListener, onAppOpenAdShowFailed, AdReportListener)
ORVIK_ADS_ADDER(AddAppOpenAdShowSuccessListener, onAppOpenAdShowSuccess, AdReportListener)
ORVIK_ADS_ADDER(AddAppOpenAdClickedListener, onAppOpenAdClicked, AdReportListener)
ORVIK_ADS_ADDER(AddAppOpenAdImpressionListener, onAppOpenAdImpression, AdReportListener)
ORVIK_ADS_ADDER(AddAppOpenAdCloseListener, onAppOpenAdClose, AdReportListener)
ORVIK_ADS_ADDER(AddBannerAdLoadFailedListener, onBannerAdLoadFailed, AdReportListener)
ORVIK_ADS_ADDER(AddBannerAdLoadSuccessListener, onBannerAdLoadSuccess, AdReportListener)
ORVIK_ADS_ADDER(AddBannerAdClickedListener, onBannerAdClicked, AdReportListener)
ORVIK_ADS_ADDER(AddBannerAdExpandedListener, onBannerAdExpanded, AdReportListener)
ORVIK_ADS_ADDER(AddBannerAdCollapsedListener, onBannerAdCollapsed, AdReportListener)
ORVIK_ADS_ADDER(AddBannerAdImpressionListener, onBannerAdImpression, AdReportListener)
ORVIK_ADS_ADDER(AddInterAdCallListener, onInterAdCall, std::function<void(std::string)>)
ORVIK_ADS_ADDER(AddInterAdLoadFailedListener, onInterAdLoadFailed, AdReportListener)
ORVIK_ADS_ADDER(AddInterAdLoadSuccessListener, onInterAdLoadSuccess, AdReportListener)
ORVIK_ADS_ADDER(AddInterAdShowFailedListener, onInterAdShowFailed, AdReportListener)
ORVIK_ADS_ADDER(AddInterAdShowSuccessListener, onInterAdShowSuccess, AdReportListener)
ORVIK_ADS_ADDER(AddInterAdClickedListener, onInterAdClicked, AdReportListener)
ORVIK_ADS_ADDER(AddInterAdImpressionListener, onInterAdImpression, AdReportListener)
ORVIK_ADS_ADDER(AddInterAdCloseListener, onInterAdClose, AdReportListener)
ORVIK_ADS_ADDER(AddMRecAdLoadFailedListener, onMRecAdLoadFailed, AdReportListener)
ORVIK_ADS_ADDER(AddMRecAdLoadSuccessListener, onMRecAdLoadSuccess, AdReportListener)
ORVIK_ADS_ADDER(AddMRecAdClickedListener, onMRecAdClicked, AdReportListener)
ORVIK_ADS_ADDER(AddMRecAdExpandedListener, onMRecAdExpanded, AdReportListener)
ORVIK_ADS_ADDER(AddMRecAdCollapsedListener, onMRecAdCollapsed, AdReportListener)
ORVIK_ADS_ADDER(AddMRecAdImpressionListener, onMRecAdImpression, AdReportListener)
ORVIK_ADS_ADDER(AddNativeAdLoadFailedListener, onNativeAdLoadFailed, AdReportListener)
ORVIK_ADS_ADDER(AddNativeAdLoadSuccessListener, onNativeAdLoadSuccess, AdReportListener)
ORVIK_ADS_ADDER(AddNativeAdClickedListener, onNativeAdClicked, AdReportListener)
ORVIK_ADS_ADDER(AddNativeAdImpressionListener, onNativeAdImpression, AdReportListener)
ORVIK_ADS_ADDER(AddRewardedAdCallListener, onRewardedAdCall, std::function<void(std::string)>)
ORVIK_ADS_ADDER(AddRewardedAdNotAvailableListener, onRewardedAdNotAvailable,
                std::function<void(std::string)>)
ORVIK_ADS_ADDER(AddRewardedAdLoadFailedListener, onRewardedAdLoadFailed, AdReportListener)
ORVIK_ADS_ADDER(AddRewardedAdLoadSuccessListener, onRewardedAdLoadSuccess, AdReportListener)
ORVIK_ADS_ADDER(AddRewardedAdShowFailedListener, onRewardedAdShowFailed, AdReportListener)
ORVIK_ADS_ADDER(AddRewardedAdShowSuccessListener, onRewardedAdShowSuccess, AdReportListener)
ORVIK_ADS_ADDER(AddRewardedAdClickedListener, onRewardedAdClicked, AdReportListener)
ORVIK_ADS_ADDER(AddRewardedAdImpressionListener, onRewardedAdImpression, AdReportListener)
ORVIK_ADS_ADDER(AddRewardedAdReceivedRewardListener, onRewardedAdReceivedReward, AdReportListener)
ORVIK_ADS_ADDER(AddRewardedAdCloseListener, onRewardedAdClose, AdReportListener)

#undef ORVIK_ADS_ADDER

}  // namespace Orvik::Ads
