/*
 * Forwards ad requests to the MAX client and turns its events into calls on the callback record of
 * each format. StartService runs SetupAds before it initialises the client, and one shared
 * Subscribe does the wiring for every format. Load routines await the base routine first, then ask
 * for a load only when the unit has no ready ad. Banners and MRecs work differently: their view
 * must be created first, and showing only switches that view on or off. All state about loaded ads
 * stays in the client.
 */
#include "services/framework/ads/MaxMediation.h"

#include <utility>

#include "services/framework/ads/AdOverlay.h"
#include "services/framework/ads/AdsManager.h"

namespace Orvik::Ads {

using engine::services::MaxAdFormat;
using engine::services::MaxAdInfo;
using engine::services::MaxClient;
using engine::services::MaxErrorInfo;
using engine::services::MaxRewardInfo;

namespace {

// Read again for each paid event, so a changed currencyCode applies from the next event on.
// Without a manager the revenue is labelled USD.
std::string Currency() {
    AdsManager* manager = AdsManager::Existing();
    return manager ? manager->currencyCode : std::string("USD");
}

}  // namespace

MaxClient& MaxMediation::Client() {
    return engine::services::ServiceHub::Current().Client<MaxClient>();
}

engine::Routine MaxMediation::StartService() {
    co_await ServiceManager::StartService();
    MaxClient& client = Client();
    client.SetSdkKey(sdkKey);
    // The format handlers are set up before Initialize below, so an event raised early in the
    // client's life already finds its handler.
    SetupAds();
    // The client's subscription can outlive this component. The lambda therefore holds a reference
    // that empties on destruction, not a bare this.
    engine::Ref<MaxMediation> self(this);
    // Subscribed before Initialize is called, so a result reported during that call is not missed.
    // Success and failure each end in their own base handler.
    client.Initialized().Subscribe([self](bool success) {
        MaxMediation* live = self.Get();
        if (!live)
            return;
        if (success) {
            engine::Debug::Log("AdsMediation: MAX SDK Initialized");
            live->OnInitSucceedHandler();
        } else {
            engine::Debug::LogError("AdsMediation: MAX SDK init failed");
            live->OnInitFailedHandler();
        }
    });
    client.Initialize();
}

// The event table, one row per client event; a format skips the events it does not subscribe:
//   load failed   -> load failed (banner, MRec: then failed to display)
//   loaded        -> loaded (banner, MRec: then displayed)
//   display failed, displayed, hidden -> full-screen formats only
//   clicked, revenue paid -> every format
//   expanded, collapsed -> banner and MRec only; reward received -> rewarded only.
// The record outlives the subscription only while the component lives, so each handler goes
// through a reference that empties when the component is destroyed.
void MaxMediation::Subscribe(MaxAdFormat format, AdEventCallbacks& record) {
    auto& events = Client().Events(format);
    engine::Ref<MaxMediation> self(this);
    // The handlers copy this pointer, not the record, so callbacks added to the record after
    // Subscribe are still called. The record must stay at this address while the component lives.
    AdEventCallbacks* r = &record;
    // True for Banner and MRec, false for AppOpen, Interstitial and Rewarded. It picks which rows
    // of the table apply.
    const bool view = format == MaxAdFormat::Banner || format == MaxAdFormat::MRec;
    // Each handler carries its own copy of this check and must run it before touching r, which
    // dangles once the component is gone. That is why live() stands first in the conditions below.
    auto live = [self] { return self.Get() != nullptr; };

    // For a banner one failure runs two callbacks with the same unit, load failed first and failed
    // to display second. An interstitial gets only the first, as its display failure has an event
    // of its own.
    events.loadFailed.Subscribe([live, r, view](const std::string& unit, const MaxErrorInfo& e) {
        if (!live())
            return;
        if (!r->_onAdLoadFailedEvent.Empty())
            r->_onAdLoadFailedEvent.Invoke(unit, AdErrorInfo::FromMax(e));
        if (view && !r->_onAdFailedToDisplayEvent.Empty())
            r->_onAdFailedToDisplayEvent.Invoke(unit, AdErrorInfo::FromMax(e));
    });
    // A view counts as displayed as soon as it loads; whether it is switched on at that moment is
    // not checked.
    events.loaded.Subscribe([live, r, view](const std::string& unit, const MaxAdInfo&) {
        if (!live())
            return;
        if (!r->_onAdLoadedEvent.Empty())
            r->_onAdLoadedEvent.Invoke(unit);
        if (view && !r->_onAdDisplayedEvent.Empty())
            r->_onAdDisplayedEvent.Invoke(unit);
    });
    // Views already report display and display failure from their load events, so subscribing them
    // here as well could report one display twice.
    if (!view) {
        events.displayFailed.Subscribe(
            [live, r](const std::string& unit, const MaxErrorInfo& e, const MaxAdInfo&) {
                if (live() && !r->_onAdFailedToDisplayEvent.Empty())
                    r->_onAdFailedToDisplayEvent.Invoke(unit, AdErrorInfo::FromMax(e));
            });
        events.displayed.Subscribe([live, r](const std::string& unit, const MaxAdInfo&) {
            if (live() && !r->_onAdDisplayedEvent.Empty())
                r->_onAdDisplayedEvent.Invoke(unit);
        });
        // The client's hidden event is what listeners receive as closed.
        events.hidden.Subscribe([live, r](const std::string& unit, const MaxAdInfo&) {
            if (live() && !r->_onAdClosedEvent.Empty())
                r->_onAdClosedEvent.Invoke(unit);
        });
    }
    events.clicked.Subscribe([live, r](const std::string& unit, const MaxAdInfo&) {
        if (live() && !r->_onAdClickedEvent.Empty())
            r->_onAdClickedEvent.Invoke(unit);
    });
    // The impression callback is driven by the paid event, not by the displayed one, because it
    // needs the revenue figures.
    events.revenuePaid.Subscribe([live, r](const std::string& unit, const MaxAdInfo& info) {
        if (live() && !r->_onAdImpressionEvent.Empty())
            r->_onAdImpressionEvent.Invoke(unit, AdRevenueInfo::FromMax(info, Currency()));
    });
    if (view) {
        events.expanded.Subscribe([live, r](const std::string& unit, const MaxAdInfo&) {
            if (live() && !r->_onAdExpandedEvent.Empty())
                r->_onAdExpandedEvent.Invoke(unit);
        });
        events.collapsed.Subscribe([live, r](const std::string& unit, const MaxAdInfo&) {
            if (live() && !r->_onAdCollapsedEvent.Empty())
                r->_onAdCollapsedEvent.Invoke(unit);
        });
    }
    if (format == MaxAdFormat::Rewarded) {
        // The reward comes through its own event, separate from hidden. Nothing here orders the
        // two, so listeners should not rely on the reward arriving before the close.
        events.rewardReceived.Subscribe(
            [live, r](const std::string& unit, const MaxRewardInfo& reward, const MaxAdInfo&) {
                if (live() && !r->_onAdReceivedRewardEvent.Empty())
                    r->_onAdReceivedRewardEvent.Invoke(unit, AdReward::FromMax(reward));
            });
    }
}

void MaxMediation::SetupAppOpenAds() {
    Subscribe(MaxAdFormat::AppOpen, AppOpenCallbacks());
}

bool MaxMediation::IsAppOpenAdReady(const std::string& appOpenAdUnitId) {
    return Client().IsReady(MaxAdFormat::AppOpen, appOpenAdUnitId);
}

// The overlay is ensured before the client is asked to show. App-open requests carry no placement,
// so an empty one is passed.
void MaxMediation::ShowAppOpenAd(const std::string& appOpenAdUnitId) {
    AdOverlay::Ensure();
    Client().Show(MaxAdFormat::AppOpen, appOpenAdUnitId, "");
}

// The unit is taken by value because the routine suspends, and a reference to the caller's string
// could be dead when it resumes.
engine::Routine MaxMediation::LoadAppOpenAd(std::string adUnitId) {
    co_await AdsMediation::LoadAppOpenAd(adUnitId);
    // Readiness is asked after the wait, not before, since it may have changed meanwhile. A unit
    // that is already ready keeps its ad and starts no new load.
    if (!Client().IsReady(MaxAdFormat::AppOpen, adUnitId))
        Client().Load(MaxAdFormat::AppOpen, adUnitId);
}

void MaxMediation::SetupBannerAds() {
    Subscribe(MaxAdFormat::Banner, BannerCallbacks());
}

engine::Routine MaxMediation::ShowBanner(std::string adUnitId, bool isShow) {
    co_await AdsMediation::ShowBanner(adUnitId, isShow);
    // The client answers false when the unit has no view. CreateBannerView must have run for this
    // same unit, or the request ends in the warning alone.
    if (!Client().SetViewShown(adUnitId, isShow))
        engine::Debug::LogWarning("MaxMediation:ShowBanner: no banner created for " + adUnitId);
}

void MaxMediation::CreateBannerView(const std::string& adUnitId, engine::Color backgroundColor) {
    bannerViewAdUnitId_ = adUnitId;
    // The client takes the colour as four floats in the order red, green, blue, alpha.
    const float background[4] = {backgroundColor.r, backgroundColor.g, backgroundColor.b,
                                 backgroundColor.a};
    AdOverlay::Ensure();
    Client().CreateBanner(adUnitId, bannerPosition, false, background);
}

void MaxMediation::SetupInterAds() {
    Subscribe(MaxAdFormat::Interstitial, InterCallbacks());
}

bool MaxMediation::IsInterAdReady(const std::string& adUnitId) {
    return Client().IsReady(MaxAdFormat::Interstitial, adUnitId);
}

void MaxMediation::ShowInterAd(const std::string& adUnitId, const std::string& placement) {
    AdOverlay::Ensure();
    Client().Show(MaxAdFormat::Interstitial, adUnitId, placement);
}

engine::Routine MaxMediation::LoadInterAd(std::string adUnitId) {
    co_await AdsMediation::LoadInterAd(adUnitId);
    if (!Client().IsReady(MaxAdFormat::Interstitial, adUnitId))
        Client().Load(MaxAdFormat::Interstitial, adUnitId);
}

void MaxMediation::SetupMRecAds() {
    Subscribe(MaxAdFormat::MRec, MRecCallbacks());
}

engine::Routine MaxMediation::ShowMRec(std::string mRecAdUnitId, bool isShow) {
    co_await AdsMediation::ShowMRec(mRecAdUnitId, isShow);
    if (!Client().SetViewShown(mRecAdUnitId, isShow))
        engine::Debug::LogWarning("MaxMediation:ShowMRec: no MRec created for " + mRecAdUnitId);
}

void MaxMediation::CreateMRecView(const std::string& adUnitId) {
    // mRecPosition is passed in both cases; the custom point is added only when the flag is set.
    if (isCustomMRecPos)
        Client().CreateMRec(adUnitId, mRecPosition, mRecCustomPos);
    else
        Client().CreateMRec(adUnitId, mRecPosition, std::nullopt);
}

engine::Routine MaxMediation::LoadNativeAd(engine::Ref<NativeAdView> adView,
                                           std::string nativeAdUnitId,
                                           std::function<void()> onLoaded,
                                           std::function<void()> onLoadFailed) {
    // onLoadFailed is copied here while the other arguments are moved, because it is called again
    // below after the wait. onLoaded is not called by this routine itself.
    co_await AdsMediation::LoadNativeAd(std::move(adView), std::move(nativeAdUnitId),
                                        std::move(onLoaded), onLoadFailed);
    engine::Debug::LogWarning("MaxMediation:LoadNativeAd: do nothing");
    if (onLoadFailed)
        onLoadFailed();
}

void MaxMediation::SetupRewardedAds() {
    Subscribe(MaxAdFormat::Rewarded, RewardedAdCallbacks());
}

bool MaxMediation::IsRewardedAdReady(const std::string& adUnitId) {
    return Client().IsReady(MaxAdFormat::Rewarded, adUnitId);
}

void MaxMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    // Unlike the app-open and interstitial shows, this one checks readiness itself. When the ad is
    // not ready it returns silently, with no callback and no overlay.
    if (IsRewardedAdReady(adUnitId)) {
        AdOverlay::Ensure();
        Client().Show(MaxAdFormat::Rewarded, adUnitId, placement);
    }
}

engine::Routine MaxMediation::LoadRewardedAd(std::string adUnitId) {
    co_await AdsMediation::LoadRewardedAd(adUnitId);
    if (!Client().IsReady(MaxAdFormat::Rewarded, adUnitId))
        Client().Load(MaxAdFormat::Rewarded, adUnitId);
}

}  // namespace Orvik::Ads
