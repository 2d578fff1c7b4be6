#pragma once
// AdsManager: the single entry of every advertising request, a scene singleton service whose
// operations are static and act on its one instance.
//
// It keeps a registry per format (ad unit id -> AdUnitInfo naming the back-end), an unlock time per
// full-screen format on the fixed-step clock and the app-open skip flag; it queues every
// full-screen show and every reward grant on MainThreadDispatcher; it loads app-open, interstitial
// and rewarded units on request and again after a close, a failed load (with the unit's retry
// delay) and a failed show; and it turns every back-end callback into a per-format event carrying
// an AdReportInfo. Its start connects its handlers to every back-end, waits for the consent flow
// and then activates the back-ends. Its own start never reports: status stays Starting.
//
// Ads are asked of a back-end (loads, banner and rectangle shows, native loads) only while the
// consent library says that ads may be requested; otherwise the request logs a warning and ends.
//
// A unit id missing from its registry: readiness queries log the key-not-found text as an error
// and answer false; every other lookup throws AdUnitNotFound with that text (the engine logs it
// at the routine or callback boundary and the game goes on).
//
// Sections: registries and unlock times; readiness, loads and shows; back-end services; listener
// adders; fields; the handlers (AdsManagerHandlers.cpp).

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/ads/AdReportInfo.h"
#include "services/framework/ads/AdUnitInfo.h"
#include "services/framework/ads/AdsMediation.h"
#include "services/framework/utilities/ListSerializedDictionary.h"
#include "services/framework/utilities/SingletonServiceManager.h"

namespace Orvik::Ads {

class NativeAdView;
struct AdLoadKind;

/// A registry of one format: ad unit id to its bookkeeping.
using AdUnitRegistry = Orvik::Utilities::ListSerializedDictionary<std::string, AdUnitInfo>;
/// A per-format event of the manager.
using AdReportEvent = engine::Event<AdReportInfo>;
/// A listener of a per-format event.
using AdReportListener = std::function<void(AdReportInfo)>;

/// The key-not-found error of a registry lookup ("AdsManager:<op>: AdUnit \"<id>\" not found").
class AdUnitNotFound : public std::out_of_range {
  public:
    /// An error with this text.
    explicit AdUnitNotFound(const std::string& text) : std::out_of_range(text) {}
};

/// The ads manager.
class AdsManager : public Orvik::Utilities::SingletonServiceManager<AdsManager> {
  public:
    // --- Registries ---
    /// Replaces the app-open unit's record; an empty id only removes.
    static void AddNewAppOpenAdUnitInfo(const std::string& adUnitId, const AdUnitInfo& info);
    /// Replaces the banner unit's record; an empty id only removes.
    static void AddNewBannerAdUnitInfo(const std::string& adUnitId, const AdUnitInfo& info);
    /// Replaces the interstitial unit's record; an empty id only removes.
    static void AddNewInterAdUnitInfo(const std::string& adUnitId, const AdUnitInfo& info);
    /// Replaces the medium rectangle unit's record; an empty id only removes.
    static void AddNewMRecAdUnitInfo(const std::string& adUnitId, const AdUnitInfo& info);
    /// Replaces the native unit's record; an empty id only removes.
    static void AddNewNativeAdUnitInfo(const std::string& adUnitId, const AdUnitInfo& info);
    /// Replaces the rewarded unit's record; an empty id only removes.
    static void AddNewRewardedAdUnitInfo(const std::string& adUnitId, const AdUnitInfo& info);

    // --- Unlock times (seconds on the fixed-step clock) and the skip flag ---
    /// Sets the app-open unlock time.
    static void SetTimeToUnlockAppOpenAd(float time);
    /// Sets the interstitial unlock time.
    static void SetTimeToUnlockInterAd(float time);
    /// Sets the break-ad unlock time.
    static void SetTimeToUnlockBreakAd(float time);
    /// Sets the rewarded unlock time.
    static void SetTimeToUnlockRewardedAd(float time);
    /// The app-open unlock time.
    static float GetTimeToUnlockAppOpenAd();
    /// The interstitial unlock time.
    static float GetTimeToUnlockInterAd();
    /// The break-ad unlock time.
    static float GetTimeToUnlockBreakAd();
    /// The rewarded unlock time.
    static float GetTimeToUnlockRewardedAd();
    /// Sets the skip flag: app-open readiness answers false until ShowAppOpenAd clears it.
    static void SkipAppOpenAdOnNextShowRequest();
    /// The skip flag.
    static bool IsSkipAppOpenAdOnNextShowRequest();

    // --- Readiness: the back-end is asked first, then the unlock time is tested ---
    /// Ready when the back-end has an ad, now >= the unlock time and the skip flag is clear.
    static bool IsAppOpenAdReady(const std::string& appOpenAdUnitId);
    /// Ready when the back-end has an ad and now > the interstitial unlock time.
    static bool IsInterAdReady(const std::string& adUnitId);
    /// Ready when the back-end has an interstitial and now > the break-ad unlock time.
    static bool IsBreakAdReady(const std::string& adUnitId);
    /// Ready when the back-end has an ad and now > the rewarded unlock time.
    static bool IsRewardedAdReady(const std::string& adUnitId);

    // --- Loads: the routine's first step runs inside the call ---
    /// Starts the app-open load routine of the unit.
    static void LoadAppOpenAd(const std::string& adUnitId);
    /// Starts the interstitial load routine of the unit.
    static void LoadInterAd(const std::string& adUnitId);
    /// Starts the rewarded load routine of the unit.
    static void LoadRewardedAd(const std::string& adUnitId);

    // --- Shows: true when a show was queued for the dispatcher's next drain ---
    /// Queues the unit's app-open ad when ready; clears the skip flag either way.
    static bool ShowAppOpenAd(const std::string& adUnitId, std::function<void()> preShowAction);
    /// Raises onInterAdCall, then queues the interstitial when ready (and sets the skip flag).
    static bool ShowInterAd(const std::string& placement, const std::string& adUnitId,
                            std::function<void()> preShowAction);
    /// As ShowInterAd, gated by the break-ad unlock time.
    static bool ShowBreakAd(const std::string& placement, const std::string& adUnitId,
                            std::function<void()> preShowAction);
    /// Raises onRewardedAdCall, then queues the rewarded ad when ready, keeping successAction
    /// for the reward report; otherwise raises onRewardedAdNotAvailable.
    static bool ShowRewardedAd(const std::string& placement, const std::string& adUnitId,
                               std::function<void()> successAction,
                               std::function<void()> preShowAction);
    /// Starts the back-end's banner show or hide routine.
    static void ShowBanner(const std::string& adUnitId, bool isShow);
    /// Starts the back-end's medium rectangle show or hide routine.
    static void ShowMRec(const std::string& adUnitId, bool isShow);
    /// Starts the back-end's native load into adView, which calls onLoaded or onLoadFailed.
    static void ShowNativeAd(engine::Ref<NativeAdView> adView, const std::string& nativeAdUnitId,
                             std::function<void()> onLoaded, std::function<void()> onLoadFailed);

    // --- What the back-ends use ---
    /// A back-end finished its start successfully: logs and raises onAdsMediationReady.
    static void OnAdsMediationReady(AdsMediation& mediation);
    /// The live manager without creating one (back-ends must not conjure a manager), or null.
    static AdsManager* Existing();
    /// One poll step of a back-end's start wait: a copy of waitInterval, so each waiter counts
    /// from its own await (1 real second before the manager's start).
    static engine::WaitRealSeconds WaitInterval();
    /// The currency written into revenue records ("USD" without a manager).
    static std::string CurrencyCode();
    /// True while the consent library allows ads to be requested.
    static bool CanRequestAds();

    // --- Listener adders: one listener added to the named event ---
    /// onAdsManagerReady.
    static void AddAdsManagerReadyListener(std::function<void()> listener);
    /// onAdsMediationReady.
    static void AddAdsMediationReadyListener(std::function<void(AdsMediation&)> listener);
    /// onAppOpenAdLoadFailed.
    static void AddAppOpenAdLoadFailedListener(AdReportListener listener);
    /// onAppOpenAdLoadSuccess.
    static void AddAppOpenAdLoadSuccessListener(AdReportListener listener);
    /// onAppOpenAdShowFailed.
    static void AddAppOpenAdShowFailedListener(AdReportListener listener);
    /// onAppOpenAdShowSuccess.
    static void AddAppOpenAdShowSuccessListener(AdReportListener listener);
    /// onAppOpenAdClicked.
    static void AddAppOpenAdClickedListener(AdReportListener listener);
    /// onAppOpenAdImpression.
    static void AddAppOpenAdImpressionListener(AdReportListener listener);
    /// onAppOpenAdClose.
    static void AddAppOpenAdCloseListener(AdReportListener listener);
    /// onBannerAdLoadFailed.
    static void AddBannerAdLoadFailedListener(AdReportListener listener);
    /// onBannerAdLoadSuccess.
    static void AddBannerAdLoadSuccessListener(AdReportListener listener);
    /// onBannerAdClicked.
    static void AddBannerAdClickedListener(AdReportListener listener);
    /// onBannerAdExpanded.
    static void AddBannerAdExpandedListener(AdReportListener listener);
    /// onBannerAdCollapsed.
    static void AddBannerAdCollapsedListener(AdReportListener listener);
    /// onBannerAdImpression.
    static void AddBannerAdImpressionListener(AdReportListener listener);
    /// onInterAdCall (the placement).
    static void AddInterAdCallListener(std::function<void(std::string)> listener);
    /// onInterAdLoadFailed.
    static void AddInterAdLoadFailedListener(AdReportListener listener);
    /// onInterAdLoadSuccess.
    static void AddInterAdLoadSuccessListener(AdReportListener listener);
    /// onInterAdShowFailed.
    static void AddInterAdShowFailedListener(AdReportListener listener);
    /// onInterAdShowSuccess.
    static void AddInterAdShowSuccessListener(AdReportListener listener);
    /// onInterAdClicked.
    static void AddInterAdClickedListener(AdReportListener listener);
    /// onInterAdImpression.
    static void AddInterAdImpressionListener(AdReportListener listener);
    /// onInterAdClose.
    static void AddInterAdCloseListener(AdReportListener listener);
    /// onMRecAdLoadFailed.
    static void AddMRecAdLoadFailedListener(AdReportListener listener);
    /// onMRecAdLoadSuccess.
    static void AddMRecAdLoadSuccessListener(AdReportListener listener);
    /// onMRecAdClicked.
    static void AddMRecAdClickedListener(AdReportListener listener);
    /// onMRecAdExpanded.
    static void AddMRecAdExpandedListener(AdReportListener listener);
    /// onMRecAdCollapsed.
    static void AddMRecAdCollapsedListener(AdReportListener listener);
    /// onMRecAdImpression.
    static void AddMRecAdImpressionListener(AdReportListener listener);
    /// onNativeAdLoadFailed.
    static void AddNativeAdLoadFailedListener(AdReportListener listener);
    /// onNativeAdLoadSuccess.
    static void AddNativeAdLoadSuccessListener(AdReportListener listener);
    /// onNativeAdClicked.
    static void AddNativeAdClickedListener(AdReportListener listener);
    /// onNativeAdImpression.
    static void AddNativeAdImpressionListener(AdReportListener listener);
    /// onRewardedAdCall (the placement).
    static void AddRewardedAdCallListener(std::function<void(std::string)> listener);
    /// onRewardedAdNotAvailable (the ad unit id).
    static void AddRewardedAdNotAvailableListener(std::function<void(std::string)> listener);
    /// onRewardedAdLoadFailed.
    static void AddRewardedAdLoadFailedListener(AdReportListener listener);
    /// onRewardedAdLoadSuccess.
    static void AddRewardedAdLoadSuccessListener(AdReportListener listener);
    /// onRewardedAdShowFailed.
    static void AddRewardedAdShowFailedListener(AdReportListener listener);
    /// onRewardedAdShowSuccess.
    static void AddRewardedAdShowSuccessListener(AdReportListener listener);
    /// onRewardedAdClicked.
    static void AddRewardedAdClickedListener(AdReportListener listener);
    /// onRewardedAdImpression.
    static void AddRewardedAdImpressionListener(AdReportListener listener);
    /// onRewardedAdReceivedReward.
    static void AddRewardedAdReceivedRewardListener(AdReportListener listener);
    /// onRewardedAdClose.
    static void AddRewardedAdCloseListener(AdReportListener listener);

    // --- Fields, in declaration order (events may carry listeners bound in the scene) ---
    AdUnitRegistry appOpenAdUnitList;             ///< App-open registry (scene data).
    float timeToUnlockAppOpenAd = 0;              ///< App-open unlock time.
    bool skipAppOpenAdOnNextShowRequest = false;  ///< The skip flag.
    AdReportEvent onAppOpenAdLoadFailed;          ///< An app-open load failed.
    AdReportEvent onAppOpenAdLoadSuccess;         ///< An app-open ad loaded.
    AdReportEvent onAppOpenAdShowFailed;          ///< An app-open display failed.
    AdReportEvent onAppOpenAdShowSuccess;         ///< An app-open ad was displayed.
    AdReportEvent onAppOpenAdClicked;             ///< An app-open ad was clicked.
    AdReportEvent onAppOpenAdImpression;          ///< An app-open impression was paid.
    AdReportEvent onAppOpenAdClose;               ///< An app-open ad closed.
    AdUnitRegistry bannerAdUnitList;              ///< Banner registry.
    AdReportEvent onBannerAdLoadFailed;           ///< A banner load failed.
    AdReportEvent onBannerAdLoadSuccess;          ///< A banner loaded.
    AdReportEvent onBannerAdClicked;              ///< A banner was clicked.
    AdReportEvent onBannerAdExpanded;             ///< A banner expanded.
    AdReportEvent onBannerAdCollapsed;            ///< A banner collapsed.
    AdReportEvent onBannerAdImpression;           ///< A banner impression was paid.
    std::string currencyCode = "USD";             ///< Currency of revenue records.
    float readyCheckInterval = 1;                 ///< Poll step of the back-ends' start waits (s).
    std::vector<engine::Ref<AdsMediation>> adsMediations;  ///< The back-ends (inactive objects).
    engine::Event<> onAdsManagerReady;                     ///< Nothing raises it.
    engine::Event<engine::Ref<AdsMediation>> onAdsMediationReady;  ///< A back-end started.
    AdUnitRegistry interAdUnitList;               ///< Interstitial (and break) registry.
    float timeToUnlockInterAd = 0;                ///< Interstitial unlock time.
    float timeToUnlockBreakAd = 0;                ///< Break-ad unlock time (not saved).
    engine::Event<std::string> onInterAdCall;     ///< An interstitial or break show was asked for.
    AdReportEvent onInterAdLoadFailed;            ///< An interstitial load failed.
    AdReportEvent onInterAdLoadSuccess;           ///< An interstitial loaded.
    AdReportEvent onInterAdShowFailed;            ///< An interstitial display failed.
    AdReportEvent onInterAdShowSuccess;           ///< An interstitial was displayed.
    AdReportEvent onInterAdClicked;               ///< An interstitial was clicked.
    AdReportEvent onInterAdImpression;            ///< An interstitial impression was paid.
    AdReportEvent onInterAdClose;                 ///< An interstitial closed.
    AdUnitRegistry mRecAdUnitList;                ///< Medium rectangle registry.
    AdReportEvent onMRecAdLoadFailed;             ///< A rectangle load failed.
    AdReportEvent onMRecAdLoadSuccess;            ///< A rectangle loaded.
    AdReportEvent onMRecAdClicked;                ///< A rectangle was clicked.
    AdReportEvent onMRecAdExpanded;               ///< A rectangle expanded.
    AdReportEvent onMRecAdCollapsed;              ///< A rectangle collapsed.
    AdReportEvent onMRecAdImpression;             ///< A rectangle impression was paid.
    AdUnitRegistry nativeAdUnitList;              ///< Native registry.
    AdReportEvent onNativeAdLoadFailed;           ///< A native load failed.
    AdReportEvent onNativeAdLoadSuccess;          ///< A native ad loaded.
    AdReportEvent onNativeAdClicked;              ///< A native ad was clicked.
    AdReportEvent onNativeAdImpression;           ///< A native impression was paid.
    AdUnitRegistry rewardedAdUnitList;            ///< Rewarded registry.
    float timeToUnlockRewardedAd = 0;             ///< Rewarded unlock time.
    engine::Event<std::string> onRewardedAdCall;  ///< A rewarded show was asked for.
    engine::Event<std::string> onRewardedAdNotAvailable;  ///< Asked for while not ready (unit).
    AdReportEvent onRewardedAdLoadFailed;                 ///< A rewarded load failed.
    AdReportEvent onRewardedAdLoadSuccess;                ///< A rewarded ad loaded.
    AdReportEvent onRewardedAdShowFailed;                 ///< A rewarded display failed.
    AdReportEvent onRewardedAdShowSuccess;                ///< A rewarded ad was displayed.
    AdReportEvent onRewardedAdClicked;                    ///< A rewarded ad was clicked.
    AdReportEvent onRewardedAdImpression;                 ///< A rewarded impression was paid.
    AdReportEvent onRewardedAdReceivedReward;             ///< The user earned the reward.
    AdReportEvent onRewardedAdClose;                      ///< A rewarded ad closed.

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        SingletonServiceManager<AdsManager>::VisitFields(v);
        v("appOpenAdUnitList", appOpenAdUnitList);
        v("timeToUnlockAppOpenAd", timeToUnlockAppOpenAd);
        v("skipAppOpenAdOnNextShowRequest", skipAppOpenAdOnNextShowRequest);
        v("onAppOpenAdLoadFailed", onAppOpenAdLoadFailed);
        v("onAppOpenAdLoadSuccess", onAppOpenAdLoadSuccess);
        v("onAppOpenAdShowFailed", onAppOpenAdShowFailed);
        v("onAppOpenAdShowSuccess", onAppOpenAdShowSuccess);
        v("onAppOpenAdClicked", onAppOpenAdClicked);
        v("onAppOpenAdImpression", onAppOpenAdImpression);
        v("onAppOpenAdClose", onAppOpenAdClose);
        v("bannerAdUnitList", bannerAdUnitList);
        v("onBannerAdLoadFailed", onBannerAdLoadFailed);
        v("onBannerAdLoadSuccess", onBannerAdLoadSuccess);
        v("onBannerAdClicked", onBannerAdClicked);
        v("onBannerAdExpanded", onBannerAdExpanded);
        v("onBannerAdCollapsed", onBannerAdCollapsed);
        v("onBannerAdImpression", onBannerAdImpression);
        v("currencyCode", currencyCode);
        v("readyCheckInterval", readyCheckInterval);
        v("adsMediations", adsMediations);
        v("onAdsManagerReady", onAdsManagerReady);
        v("onAdsMediationReady", onAdsMediationReady);
        v("interAdUnitList", interAdUnitList);
        v("timeToUnlockInterAd", timeToUnlockInterAd);
        v("onInterAdCall", onInterAdCall);
        v("onInterAdLoadFailed", onInterAdLoadFailed);
        v("onInterAdLoadSuccess", onInterAdLoadSuccess);
        v("onInterAdShowFailed", onInterAdShowFailed);
        v("onInterAdShowSuccess", onInterAdShowSuccess);
        v("onInterAdClicked", onInterAdClicked);
        v("onInterAdImpression", onInterAdImpression);
        v("onInterAdClose", onInterAdClose);
        v("mRecAdUnitList", mRecAdUnitList);
        v("onMRecAdLoadFailed", onMRecAdLoadFailed);
        v("onMRecAdLoadSuccess", onMRecAdLoadSuccess);
        v("onMRecAdClicked", onMRecAdClicked);
        v("onMRecAdExpanded", onMRecAdExpanded);
        v("onMRecAdCollapsed", onMRecAdCollapsed);
        v("onMRecAdImpression", onMRecAdImpression);
        v("nativeAdUnitList", nativeAdUnitList);
        v("onNativeAdLoadFailed", onNativeAdLoadFailed);
        v("onNativeAdLoadSuccess", onNativeAdLoadSuccess);
        v("onNativeAdClicked", onNativeAdClicked);
        v("onNativeAdImpression", onNativeAdImpression);
        v("rewardedAdUnitList", rewardedAdUnitList);
        v("timeToUnlockRewardedAd", timeToUnlockRewardedAd);
        v("onRewardedAdCall", onRewardedAdCall);
        v("onRewardedAdNotAvailable", onRewardedAdNotAvailable);
        v("onRewardedAdLoadFailed", onRewardedAdLoadFailed);
        v("onRewardedAdLoadSuccess", onRewardedAdLoadSuccess);
        v("onRewardedAdShowFailed", onRewardedAdShowFailed);
        v("onRewardedAdShowSuccess", onRewardedAdShowSuccess);
        v("onRewardedAdClicked", onRewardedAdClicked);
        v("onRewardedAdImpression", onRewardedAdImpression);
        v("onRewardedAdReceivedReward", onRewardedAdReceivedReward);
        v("onRewardedAdClose", onRewardedAdClose);
    }

  protected:
    /// The start: the service start step, the wait interval, the handlers on every back-end, the
    /// consent wait, then the back-ends' activation.
    engine::Routine StartService() override;

  private:
    friend struct AdsManagerHandlers;

    // The three load routines share one body; the kind gives the routine's texts and operations.
    engine::Routine Internal_Load(const AdLoadKind* load, std::string adUnitId);
    bool ShowFullScreen(const char* operation, const std::string& placement,
                        const std::string& adUnitId, std::function<void()> preShowAction,
                        bool breakAd);
    // Connects one format's handlers to every back-end (AdsManagerHandlers.cpp).
    void SetupAppOpenAdsEvents();
    void SetupBannerAdsEvents();
    void SetupInterAdEvents();
    void SetupMRecAdsEvents();
    void SetupNativeAdEvents();
    void SetupRewardedAdEvents();

    // The registry's record, or throws AdUnitNotFound naming operation.
    static AdUnitInfo& Lookup(AdUnitRegistry& registry, const char* operation,
                              const std::string& adUnitId);
    // The record's back-end, or throws when the scene left it empty or it is gone.
    static AdsMediation& MediationOf(const AdUnitInfo& info, const char* operation,
                                     const std::string& adUnitId);

    std::optional<engine::WaitRealSeconds> waitInterval_;  // made at start
    // Success action of the last queued rewarded show; a reward report takes it.
    std::function<void()> rewardAdsAction_;
};

/// `"<id>"`: the quoted form of an ad unit id in log and error texts.
std::string QuotedAdUnitId(const std::string& adUnitId);

}  // namespace Orvik::Ads
