/*
 * Serves app-open, interstitial, rewarded, banner and native ads through the AdMob client and
 * turns its answers into the per-format callback records inherited from AdsMediation. A
 * full-screen load waits on the base routine, destroys the ad held for that format, asks the
 * client for another and, when it arrives, holds it and subscribes to its events; a show then uses
 * whatever is held. Client callbacks can outlive the component, so those that touch it capture an
 * engine reference and test it first. Native loads differ: the loader is kept in viewsMap beside
 * its view until its first answer settles the pair.
 */
#include "services/framework/ads/AdmobMediation.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "services/framework/ads/AdMediationNetworkList.h"
#include "services/framework/ads/AdOverlay.h"
#include "services/framework/ads/NativeAdView.h"
#include "services/framework/utilities/MainThreadDispatcher.h"

namespace Orvik::Ads {

using engine::Debug;
using engine::services::AdmobAd;
using engine::services::AdmobAdError;
using engine::services::AdmobAdValue;
using engine::services::AdmobClient;
using engine::services::AdmobFormat;
using engine::services::AdmobReward;

namespace {

// The common start of a full-screen load answer: an error, or an answer with neither ad nor
// error (logged as unexpected), is reported to the format's load-failed event and false comes
// back; true when the answer holds an ad.
bool AnswerHoldsAd(AdEventCallbacks& r, const std::string& adUnitId,
                   const std::shared_ptr<AdmobAd>& ad, const std::optional<AdmobAdError>& error,
                   const char* emptyAnswerLog, const char* unknownError) {
    // The error is looked at first, so an answer carrying both an error and an ad counts as failed
    // and that ad is not held.
    if (error) {
        if (!r._onAdLoadFailedEvent.Empty())
            r._onAdLoadFailedEvent.Invoke(adUnitId, AdErrorInfo::FromAdmob(*error));
        return false;
    }
    if (!ad) {
        Debug::LogError(emptyAnswerLog);
        // No error came with the answer, so one is built from code 0 and the caller's text in both
        // text fields; listeners can then treat the two kinds of failure alike.
        if (!r._onAdLoadFailedEvent.Empty())
            r._onAdLoadFailedEvent.Invoke(adUnitId, AdErrorInfo{0, unknownError, unknownError});
        return false;
    }
    return true;
}

}  // namespace

// Nothing here keeps the client: each use goes back to the current hub, so no reference to it has
// to be managed between start and quit.
engine::services::AdmobClient& AdmobMediation::Client() {
    return engine::services::ServiceHub::Current().Client<AdmobClient>();
}

// The base start is awaited first, then both flags are handed over before Initialize, so the
// client has them when it begins. The outcome arrives in the callback, not with the end of this
// routine, and goes to either the inherited success handler or the failure one.
engine::Routine AdmobMediation::StartService() {
    co_await ServiceManager::StartService();
    AdmobClient& client = Client();
    client.SetRaiseAdEventsOnMainThread(RaiseAdEventsOnMainThread);
    client.SetIosAppPauseOnBackground(iOSAppPauseOnBackground);
    engine::Ref<AdmobMediation> self(this);
    client.Initialize([self](const AdmobClient::Status& status) {
        // The component may have been destroyed while the client was initializing; the answer is
        // then dropped.
        AdmobMediation* live = self.Get();
        if (!live)
            return;
        if (!status) {
            Debug::LogError("AdmobMediation: Google Mobile Ads initialization failed.");
            live->OnInitFailedHandler();
            return;
        }
        // Adapter states are only logged: the success handler runs whatever each adapter reports.
        for (const auto& [name, state] : *status)
            Debug::Log(fmt::format("{0}: Adapter {1} is {2}", "AdmobMediation", name, state));
        Debug::Log("AdmobMediation: Google Mobile Ads initialization complete.");
        live->OnInitSucceedHandler();
    });
}

AdRevenueInfo AdmobMediation::GetAdRevenueInfo(const AdmobAdValue& value,
                                               const std::string& adUnitId,
                                               const std::string& adFormat) {
    AdRevenueInfo info;
    info.AdPlatform = AdMediationNetworkList::Admob;
    info.AdSource = "ADMOB";
    info.AdUnitName = adUnitId;
    info.AdFormat = adFormat;
    // The client counts in millionths of the currency unit: 1250000 micros become 1.25, and
    // RevenuePrecision carries the same number as the text "1.25".
    info.Value = static_cast<double>(value.valueMicros) / 1000000.0;
    info.RevenuePrecision = fmt::format("{}", info.Value);
    info.Currency = value.currencyCode;
    return info;
}

// Handlers of a held full-screen ad, for the unit of its load. They hold the component through a
// reference that empties when it is destroyed.
void AdmobMediation::RegisterAdEventHandlers(const std::shared_ptr<AdmobAd>& ad,
                                             AdEventCallbacks& record, const std::string& adUnitId,
                                             const char* formatWord, const char* impressionLine) {
    engine::Ref<AdmobMediation> self(this);
    // The record is kept as a bare pointer, which is why the handlers that use it test self first:
    // once the component is gone the pointer must not be followed.
    AdEventCallbacks* r = &record;
    // The parameters are references and bare character pointers that may end with this call, so
    // the lambdas keep string copies for as long as the subscriptions live.
    const std::string unit = adUnitId;
    const std::string word = formatWord;
    const std::string line = impressionLine;
    ad->paid.Subscribe([self, r, unit, word](const AdmobAdValue& value) {
        if (self.Get() && !r->_onAdImpressionEvent.Empty())
            r->_onAdImpressionEvent.Invoke(unit, GetAdRevenueInfo(value, unit, word));
    });
    // Only logs its own copy of the line, so it needs no check of the component.
    ad->impressionRecorded.Subscribe([line] { Debug::Log(line); });
    ad->clicked.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdClickedEvent.Empty())
            r->_onAdClickedEvent.Invoke(unit);
    });
    ad->opened.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdDisplayedEvent.Empty())
            r->_onAdDisplayedEvent.Invoke(unit);
    });
    // Closing is only reported. The ad stays in its held pointer until a later load or answer of
    // that format, or OnQuit, destroys it, so readiness in between rests on the ad's CanShowAd.
    ad->closed.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdClosedEvent.Empty())
            r->_onAdClosedEvent.Invoke(unit);
    });
    ad->failedToShow.Subscribe([self, r, unit](const AdmobAdError& error) {
        if (self.Get() && !r->_onAdFailedToDisplayEvent.Empty())
            r->_onAdFailedToDisplayEvent.Invoke(unit, AdErrorInfo::FromAdmob(error));
    });
}

// --- App-open ---

bool AdmobMediation::IsAppOpenAdReady(const std::string&) {
    // The id is ignored because one ad is held for all units. Expiry is strict: with the four-hour
    // TIMEOUT, an ad that arrived at 10:00 is ready at 13:59 and no longer at 14:00.
    return _appOpenAd && _appOpenAd->CanShowAd() && localClock() < appOpenAdExpireTime;
}

void AdmobMediation::ShowAppOpenAd(const std::string& appOpenAdUnitId) {
    Debug::Log("AdmobMediation:ShowAppOpenAd");
    // With no ad held, or an expired one, the call ends quietly: no event tells the caller that
    // nothing was shown.
    if (!IsAppOpenAdReady(appOpenAdUnitId))
        return;
    Debug::Log("AdmobMediation:ShowAppOpenAd: Showing app open ad.");
    AdOverlay::Ensure();
    Client().Show(_appOpenAd, nullptr);
}

// The slot is emptied before the request, so no app-open ad is ready while the request runs and a
// failed load leaves none. The routine ends once the request is made; the callback brings the
// outcome.
engine::Routine AdmobMediation::LoadAppOpenAd(std::string adUnitId) {
    co_await AdsMediation::LoadAppOpenAd(adUnitId);
    DestroyAppOpenAd();
    Debug::Log("AdmobMediation:LoadAppOpenAd: Loading app open ad \"" + adUnitId + "\".");
    engine::Ref<AdmobMediation> self(this);
    Client().Load(
        AdmobFormat::AppOpen, adUnitId,
        [self, adUnitId](std::shared_ptr<AdmobAd> ad, const std::optional<AdmobAdError>& error) {
            AdmobMediation* m = self.Get();
            if (!m)
                return;
            AdEventCallbacks& r = m->AppOpenCallbacks();
            if (!AnswerHoldsAd(r, adUnitId, ad, error,
                               "AdmobMediation: Unexpected error: App open ad load event fired "
                               "with  null ad and null error.",
                               "Admob AppOpen Ad unknown error"))
                return;
            m->DestroyAppOpenAd();  // a second answer replaces the first ad
            m->_appOpenAd = ad;
            // The lifetime starts at arrival, not at the request, so a slow load takes nothing
            // from it.
            m->appOpenAdExpireTime = m->localClock() + m->TIMEOUT;
            m->RegisterAdEventHandlers(ad, r, adUnitId, "APPOPEN",
                                       "AdmobMediation: App open ad recorded an "
                                       "impression.");
            // Raised last, after the ad is held and its events are connected, so a listener that
            // asks for readiness or shows at once finds the new ad.
            if (!r._onAdLoadedEvent.Empty())
                r._onAdLoadedEvent.Invoke(adUnitId);
        });
}

// --- Banner ---

void AdmobMediation::CreateBannerView(const std::string& adUnitId) {
    AdOverlay::Ensure();
    // The order matters: registering dereferences _bannerView, so the view must exist first, and
    // the load comes last so that its answer cannot arrive before the handlers are attached.
    _bannerView = Client().CreateBanner(adUnitId);
    RegisterBannerAdEventHandlers(adUnitId);
    Client().LoadBanner(_bannerView);
}

// Connects the one banner view to the banner record under the unit it was created for. As with
// full-screen ads, the bare record pointer is followed only after self proves the component alive.
void AdmobMediation::RegisterBannerAdEventHandlers(const std::string& adUnitId) {
    engine::Ref<AdmobMediation> self(this);
    AdEventCallbacks* r = &BannerCallbacks();
    const std::string unit = adUnitId;
    auto& v = *_bannerView;
    v.loaded.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdLoadedEvent.Empty())
            r->_onAdLoadedEvent.Invoke(unit);
    });
    v.loadFailed.Subscribe([self, r, unit](const AdmobAdError& error) {
        if (self.Get() && !r->_onAdLoadFailedEvent.Empty())
            r->_onAdLoadFailedEvent.Invoke(unit, AdErrorInfo::FromAdmob(error));
    });
    v.paid.Subscribe([self, r, unit](const AdmobAdValue& value) {
        if (self.Get() && !r->_onAdImpressionEvent.Empty())
            r->_onAdImpressionEvent.Invoke(unit, GetAdRevenueInfo(value, unit, "BANNER"));
    });
    v.clicked.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdClickedEvent.Empty())
            r->_onAdClickedEvent.Invoke(unit);
    });
    // A banner's open and close map to expanded and collapsed, unlike a full-screen ad, whose same
    // two events are reported as displayed and closed.
    v.opened.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdExpandedEvent.Empty())
            r->_onAdExpandedEvent.Invoke(unit);
    });
    v.closed.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdCollapsedEvent.Empty())
            r->_onAdCollapsedEvent.Invoke(unit);
    });
}

// The view belongs to the unit that first asked for it: after ShowBanner("a", true), a call with
// "b" shows the view of "a" again and loads nothing. Hiding keeps the view for the next show, and
// hiding before there is one does nothing.
engine::Routine AdmobMediation::ShowBanner(std::string adUnitId, bool isShow) {
    co_await AdsMediation::ShowBanner(adUnitId, isShow);
    if (isShow) {
        if (!_bannerView)
            CreateBannerView(adUnitId);
        _bannerView->shown = true;
    } else if (_bannerView) {
        _bannerView->shown = false;
    }
}

// --- Interstitial ---

bool AdmobMediation::IsInterAdReady(const std::string&) {
    // Unlike the app-open ad, no expiry is measured here; the ad's own CanShowAd decides.
    return _interAd && _interAd->CanShowAd();
}

void AdmobMediation::ShowInterAd(const std::string& adUnitId, const std::string&) {
    Debug::Log("AdmobMediation:ShowInterAd");
    if (!IsInterAdReady(adUnitId))
        return;
    Debug::Log("AdmobMediation:ShowInterAd: Showing inter ad.");
    AdOverlay::Ensure();
    Client().Show(_interAd, nullptr);
}

// Follows the app-open load except in its last steps: Loaded goes out before the ad is stored, so
// a listener that asks IsInterAdReady during the event of a first answer still gets false.
engine::Routine AdmobMediation::LoadInterAd(std::string adUnitId) {
    co_await AdsMediation::LoadInterAd(adUnitId);
    DestroyInterAd();
    Debug::Log("AdmobMediation:LoadInterAd: Loading inter ad.");
    engine::Ref<AdmobMediation> self(this);
    Client().Load(
        AdmobFormat::Interstitial, adUnitId,
        [self, adUnitId](std::shared_ptr<AdmobAd> ad, const std::optional<AdmobAdError>& error) {
            AdmobMediation* m = self.Get();
            if (!m)
                return;
            AdEventCallbacks& r = m->InterCallbacks();
            if (!AnswerHoldsAd(
                    r, adUnitId, ad, error,
                    "AdmobMediation:LoadInterAd: Unexpected error: Inter ad load event fired "
                    "with  null ad and null error.",
                    "Admob Inter Ad unknown error"))
                return;
            // Loaded is raised before the ad is held.
            if (!r._onAdLoadedEvent.Empty())
                r._onAdLoadedEvent.Invoke(adUnitId);
            // A Loaded listener may have destroyed the component, so the reference is read again
            // before members are touched; after the event, r is used only inside this branch for
            // the same reason.
            if (AdmobMediation* still = self.Get()) {
                still->DestroyInterAd();  // a second answer replaces the first ad
                still->_interAd = ad;
                still->RegisterAdEventHandlers(ad, r, adUnitId, "INTER",
                                               "AdmobMediation: Inter ad recorded an impression.");
            }
        });
}

// --- MRec and native ---

engine::Routine AdmobMediation::ShowMRec(std::string, bool) {
    // Not a routine body: the request fails when made, before any waiting.
    throw std::logic_error("AdmobMediation:ShowMRec: not implemented");
}

// Each call makes its own loader, so several native loads can run side by side, each finding its
// view by loader rather than by unit id.
engine::Routine AdmobMediation::LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId,
                                             std::function<void()> onLoaded,
                                             std::function<void()> onLoadFailed) {
    co_await AdsMediation::LoadNativeAd(adView, adUnitId, onLoaded, onLoadFailed);
    Debug::Log("AdmobMediation:LoadNativeAd: loading $" + adUnitId);
    using engine::services::NativeAd;
    using engine::services::NativeAdLoader;
    std::shared_ptr<NativeAdLoader> loader = engine::services::ServiceHub::Current()
                                                 .Client<engine::services::NativeAdClient>()
                                                 .MakeLoader(adUnitId);
    engine::Ref<AdmobMediation> self(this);
    // The loader's events hold it only weakly: it must not keep itself alive.
    std::weak_ptr<NativeAdLoader> weak = loader;
    loader->failedToLoad.Subscribe([self, weak, adUnitId, onLoadFailed](const AdmobAdError& e) {
        AdmobMediation* m = self.Get();
        if (!m)
            return;
        // The locked pointer lives until the call returns, so the loader stays alive in the
        // handler even after viewsMap, perhaps its last owner, lets go of it.
        m->OnNativeLoadFailedEvent(weak.lock(), adUnitId, e);
        if (onLoadFailed)
            onLoadFailed();
    });
    loader->adLoaded.Subscribe([self, weak, onLoaded](const std::shared_ptr<NativeAd>& ad) {
        AdmobMediation* m = self.Get();
        if (!m)
            return;
        m->OnNativeLoadedEvent(weak.lock(), ad);
        // Runs after the handler also when the view was already gone, and carries no word on
        // whether rendering worked.
        if (onLoaded)
            onLoaded();
    });
    loader->clicked.Subscribe([self, adUnitId] {
        AdmobMediation* m = self.Get();
        if (m && !m->NativeCallbacks()._onAdClickedEvent.Empty())
            m->NativeCallbacks()._onAdClickedEvent.Invoke(adUnitId);
    });
    // Stored before LoadAd because the answer looks its view up here, and because this entry keeps
    // the loader alive once the local pointer goes.
    viewsMap[loader] = adView;
    loader->LoadAd();
}

void AdmobMediation::OnNativeLoadFailedEvent(
    const std::shared_ptr<engine::services::NativeAdLoader>& loader, const std::string& adUnitId,
    const AdmobAdError& error) {
    if (loader)
        viewsMap.erase(loader);
    AdEventCallbacks& r = NativeCallbacks();
    if (!r._onAdLoadFailedEvent.Empty())
        r._onAdLoadFailedEvent.Invoke(adUnitId, AdErrorInfo::FromAdmob(error));
}

void AdmobMediation::OnNativeLoadedEvent(
    const std::shared_ptr<engine::services::NativeAdLoader>& loader,
    const std::shared_ptr<engine::services::NativeAd>& nativeAd) {
    if (!loader || !nativeAd)
        return;
    const std::string adUnitId = loader->Unit();
    AdEventCallbacks& r = NativeCallbacks();
    if (!r._onAdLoadedEvent.Empty())
        r._onAdLoadedEvent.Invoke(adUnitId);
    // Searched only after the Loaded event, so no map iterator is held while listeners run and
    // perhaps start or finish other loads.
    auto waiting = viewsMap.find(loader);
    if (waiting == viewsMap.end())
        return;  // a later answer of the same load: its view took the first ad
    engine::Ref<NativeAdView> view = waiting->second;
    // The pair is taken out before rendering, so each loader fills its view at most once; a
    // further ad from it raises Loaded but is not rendered.
    viewsMap.erase(waiting);
    if (!view) {
        Debug::LogWarning("AdmobMediation:HandleAdLoadedEvent: ad view destroyed");
        return;
    }
    engine::Ref<AdmobMediation> self(this);
    nativeAd->paid.Subscribe([self, adUnitId](const AdmobAdValue& value) {
        AdmobMediation* m = self.Get();
        if (m && !m->NativeCallbacks()._onAdImpressionEvent.Empty())
            m->NativeCallbacks()._onAdImpressionEvent.Invoke(
                adUnitId, GetAdRevenueInfo(value, adUnitId, "NATIVE"));
    });
    // The action keeps the ad alive by shared pointer but the view only by engine reference, since
    // the view may be destroyed before the dispatcher runs it.
    Orvik::Utilities::MainThreadDispatcher::Instance()->RunOnMainThread(
        [self, view, nativeAd, adUnitId] {
            NativeAdView* live = view.Get();
            if (!live)
                return;
            try {
                // Activation follows rendering, so a view that refuses the ad is not switched on
                // here; the refusal becomes a failed-to-display event.
                live->AdRender(nativeAd);
                live->GetSceneObject().SetActive(true);
            } catch (const RegisterNativeAdviewException& refused) {
                if (AdmobMediation* m = self.Get())
                    m->OnRegisterNativeAdViewFailed(adUnitId, refused.what());
            }
        });
}

void AdmobMediation::OnRegisterNativeAdViewFailed(const std::string& adUnitId,
                                                  const std::string& viewName) {
    // The name is the exception's text: with "icon", both text fields read "Can't register icon
    // view".
    const std::string text = "Can't register " + viewName + " view";
    Debug::LogError("AdmobMediation: " + text);
    AdEventCallbacks& r = NativeCallbacks();
    if (!r._onAdFailedToDisplayEvent.Empty())
        r._onAdFailedToDisplayEvent.Invoke(adUnitId, AdErrorInfo{0, text, text});
}

// --- Rewarded ---

bool AdmobMediation::IsRewardedAdReady(const std::string&) {
    return _rewardedAd && _rewardedAd->CanShowAd();
}

void AdmobMediation::ShowRewardedAd(const std::string& adUnitId, const std::string&) {
    Debug::Log("AdmobMediation:ShowRewardedAd: \"" + adUnitId + "\"");
    if (!IsRewardedAdReady(adUnitId))
        return;
    Debug::Log("AdmobMediation:ShowRewardedAd: Showing rewarded ad: \"" + adUnitId + "\".");
    engine::Ref<AdmobMediation> self(this);
    AdOverlay::Ensure();
    // The reward comes through the show's callback rather than an ad event. It is tagged with the
    // unit given to this show, while the ad's other events carry the unit it was loaded for.
    Client().Show(_rewardedAd, [self, adUnitId](const AdmobReward& reward) {
        AdmobMediation* m = self.Get();
        if (m && !m->RewardedAdCallbacks()._onAdReceivedRewardEvent.Empty())
            m->RewardedAdCallbacks()._onAdReceivedRewardEvent.Invoke(adUnitId,
                                                                     AdReward::FromAdmob(reward));
    });
}

engine::Routine AdmobMediation::LoadRewardedAd(std::string adUnitId) {
    co_await AdsMediation::LoadRewardedAd(adUnitId);
    DestroyRewardedAd();
    Debug::Log("AdmobMediation:LoadRewardedAd: Loading rewarded ad \"" + adUnitId + "\".");
    engine::Ref<AdmobMediation> self(this);
    Client().Load(
        AdmobFormat::Rewarded, adUnitId,
        [self, adUnitId](std::shared_ptr<AdmobAd> ad, const std::optional<AdmobAdError>& error) {
            AdmobMediation* m = self.Get();
            if (!m)
                return;
            AdEventCallbacks& r = m->RewardedAdCallbacks();
            if (!AnswerHoldsAd(
                    r, adUnitId, ad, error,
                    "AdmobMediation:LoadRewardedAd: Unexpected error: Rewarded ad load event "
                    "fired with  null ad and null error.",
                    "Admob Rewarded Ad unknown error"))
                return;
            // The order is that of the app-open load: hold, connect, then announce, so a Loaded
            // listener can show the ad straight away.
            m->DestroyRewardedAd();  // a second answer replaces the first ad
            m->_rewardedAd = ad;
            m->RegisterAdEventHandlers(ad, r, adUnitId, "REWARDED",
                                       "AdmobMediation: Rewarded ad recorded an impression.");
            if (!r._onAdLoadedEvent.Empty())
                r._onAdLoadedEvent.Invoke(adUnitId);
        });
}

// --- Destroying ---

void AdmobMediation::DestroyAppOpenAd() {
    // Does nothing when no ad is held, so loads and OnQuit can call it unconditionally. Destroy
    // comes before the pointer is dropped because others may still share the ad, and dropping it
    // alone would not end it.
    if (!_appOpenAd)
        return;
    Debug::Log("AdmobMediation: Destroying app open ad.");
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void AdmobMediation::DestroyInterAd() {
    if (!_interAd)
        return;
    Debug::Log("AdmobMediation: Destroying inter ad.");
    _interAd->Destroy();
    _interAd.reset();
}

void AdmobMediation::DestroyRewardedAd() {
    if (!_rewardedAd)
        return;
    Debug::Log("AdmobMediation: Destroying rewarded ad.");
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void AdmobMediation::DestroyBannerAd() {
    if (!_bannerView)
        return;
    Debug::Log("AdmobMediation: Destroying banner ad.");
    // The view is ended through its flags before the pointer is dropped, so anyone still sharing
    // it sees that it is destroyed and hidden.
    _bannerView->destroyed = true;
    _bannerView->shown = false;
    _bannerView.reset();
}

void AdmobMediation::OnQuit() {
    DestroyAppOpenAd();
    DestroyRewardedAd();
    DestroyInterAd();
    DestroyBannerAd();
}

}  // namespace Orvik::Ads
