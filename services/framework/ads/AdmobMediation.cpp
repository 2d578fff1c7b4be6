#include "services/framework/ads/AdmobMediation.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "services/framework/ads/AdMediationNetworkList.h"
#include "services/framework/ads/AdOverlay.h"

namespace Orvik::Ads {

using engine::Debug;
using engine::services::AdmobAd;
using engine::services::AdmobAdError;
using engine::services::AdmobAdValue;
using engine::services::AdmobClient;
using engine::services::AdmobFormat;
using engine::services::AdmobReward;

engine::services::AdmobClient& AdmobMediation::Client() {
    return engine::services::ServiceHub::Current().Client<AdmobClient>();
}

engine::Routine AdmobMediation::StartService() {
    co_await ServiceManager::StartService();
    AdmobClient& client = Client();
    client.SetRaiseAdEventsOnMainThread(RaiseAdEventsOnMainThread);
    client.SetIosAppPauseOnBackground(iOSAppPauseOnBackground);
    engine::Ref<AdmobMediation> self(this);
    client.Initialize([self](const AdmobClient::Status& status) {
        AdmobMediation* live = self.Get();
        if (!live)
            return;
        if (!status) {
            Debug::LogError("AdmobMediation: Google Mobile Ads initialization failed.");
            live->OnInitFailedHandler();
            return;
        }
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
    AdEventCallbacks* r = &record;
    const std::string unit = adUnitId;
    const std::string word = formatWord;
    const std::string line = impressionLine;
    ad->paid.Subscribe([self, r, unit, word](const AdmobAdValue& value) {
        if (self.Get() && !r->_onAdImpressionEvent.Empty())
            r->_onAdImpressionEvent.Invoke(unit, GetAdRevenueInfo(value, unit, word));
    });
    ad->impressionRecorded.Subscribe([line] { Debug::Log(line); });
    ad->clicked.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdClickedEvent.Empty())
            r->_onAdClickedEvent.Invoke(unit);
    });
    ad->opened.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdDisplayedEvent.Empty())
            r->_onAdDisplayedEvent.Invoke(unit);
    });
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
    return _appOpenAd && _appOpenAd->CanShowAd() && localClock() < appOpenAdExpireTime;
}

void AdmobMediation::ShowAppOpenAd(const std::string& appOpenAdUnitId) {
    Debug::Log("AdmobMediation:ShowAppOpenAd");
    if (!IsAppOpenAdReady(appOpenAdUnitId))
        return;
    Debug::Log("AdmobMediation:ShowAppOpenAd: Showing app open ad.");
    AdOverlay::Ensure();
    Client().Show(_appOpenAd, nullptr);
}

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
            if (error) {
                if (!r._onAdLoadFailedEvent.Empty())
                    r._onAdLoadFailedEvent.Invoke(adUnitId, AdErrorInfo::FromAdmob(*error));
                return;
            }
            if (!ad) {
                Debug::LogError(
                    "AdmobMediation: Unexpected error: App open ad load event fired "
                    "with  null ad and null error.");
                if (!r._onAdLoadFailedEvent.Empty())
                    r._onAdLoadFailedEvent.Invoke(adUnitId,
                                                  AdErrorInfo{0, "Admob AppOpen Ad unknown error",
                                                              "Admob AppOpen Ad unknown error"});
                return;
            }
            m->DestroyAppOpenAd();  // a second answer replaces the first ad
            m->_appOpenAd = ad;
            m->appOpenAdExpireTime = m->localClock() + m->TIMEOUT;
            m->RegisterAdEventHandlers(ad, r, adUnitId, "APPOPEN",
                                       "AdmobMediation: App open ad recorded an "
                                       "impression.");
            if (!r._onAdLoadedEvent.Empty())
                r._onAdLoadedEvent.Invoke(adUnitId);
        });
}

// --- Banner ---

void AdmobMediation::CreateBannerView(const std::string& adUnitId) {
    _bannerView = Client().CreateBanner(adUnitId);
    RegisterBannerAdEventHandlers(adUnitId);
    Client().LoadBanner(_bannerView);
}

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
    v.opened.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdExpandedEvent.Empty())
            r->_onAdExpandedEvent.Invoke(unit);
    });
    v.closed.Subscribe([self, r, unit] {
        if (self.Get() && !r->_onAdCollapsedEvent.Empty())
            r->_onAdCollapsedEvent.Invoke(unit);
    });
}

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
            if (error) {
                if (!r._onAdLoadFailedEvent.Empty())
                    r._onAdLoadFailedEvent.Invoke(adUnitId, AdErrorInfo::FromAdmob(*error));
                return;
            }
            if (!ad) {
                Debug::LogError(
                    "AdmobMediation:LoadInterAd: Unexpected error: Inter ad load event fired "
                    "with  null ad and null error.");
                if (!r._onAdLoadFailedEvent.Empty())
                    r._onAdLoadFailedEvent.Invoke(adUnitId,
                                                  AdErrorInfo{0, "Admob Inter Ad unknown error",
                                                              "Admob Inter Ad unknown error"});
                return;
            }
            // Loaded is raised before the ad is held.
            if (!r._onAdLoadedEvent.Empty())
                r._onAdLoadedEvent.Invoke(adUnitId);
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

engine::Routine AdmobMediation::LoadNativeAd(engine::Ref<NativeAdView> adView, std::string adUnitId,
                                             std::function<void()> onLoaded,
                                             std::function<void()> onLoadFailed) {
    co_await AdsMediation::LoadNativeAd(std::move(adView), adUnitId, std::move(onLoaded),
                                        onLoadFailed);
    Debug::Log("AdmobMediation:LoadNativeAd: loading $" + adUnitId);
    if (onLoadFailed)
        onLoadFailed();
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
            if (error) {
                if (!r._onAdLoadFailedEvent.Empty())
                    r._onAdLoadFailedEvent.Invoke(adUnitId, AdErrorInfo::FromAdmob(*error));
                return;
            }
            if (!ad) {
                Debug::LogError(
                    "AdmobMediation:LoadRewardedAd: Unexpected error: Rewarded ad load event "
                    "fired with  null ad and null error.");
                if (!r._onAdLoadFailedEvent.Empty())
                    r._onAdLoadFailedEvent.Invoke(adUnitId,
                                                  AdErrorInfo{0, "Admob Rewarded Ad unknown error",
                                                              "Admob Rewarded Ad unknown error"});
                return;
            }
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
