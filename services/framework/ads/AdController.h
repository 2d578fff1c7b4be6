#pragma once
// AdController<T>: the framework's controller base (T is the concrete controller). It holds the
// default ad unit ids (the Android fields are the ones in use, copied at start) and, at its start,
// connects the controller's four handlers to the ads manager: back-end ready, app-open closed,
// interstitial closed and reward received. The handlers stay for the run.

#include <functional>
#include <string>

#include "platform/core/Core.h"
#include "services/framework/ads/AdReportInfo.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/utilities/singleton/SingletonComponent.h"

namespace Orvik::Ads {

/// Abstract ad controller; T derives from AdController<T>.
template <class T>
class AdController : public Orvik::Utilities::Singleton::SingletonComponent<T> {
  public:
    std::string _defaultAdUnitId = "Default ad unit id.";  ///< Editor-set; unread.
    std::string iosDefaultAppOpenAdUnitId;                 ///< Editor-set; unread.
    std::string iosDefaultBannerAdUnitId;                  ///< Editor-set; unread.
    std::string iosDefaultInterAdUnitId;                   ///< Editor-set; unread.
    std::string iosDefaultMRecAdUnitId;                    ///< Editor-set; unread.
    std::string iosDefaultNativeAdUnitId;                  ///< Editor-set; unread.
    std::string iosDefaultRewardedAdUnitId;                ///< Editor-set; unread.
    std::string androidDefaultAppOpenAdUnitId;             ///< The app-open unit in use.
    std::string androidDefaultBannerAdUnitId;              ///< The banner unit in use.
    std::string androidDefaultInterAdUnitId;               ///< The interstitial unit in use.
    std::string androidDefaultMRecAdUnitId;                ///< The rectangle unit in use.
    std::string androidDefaultNativeAdUnitId;              ///< The native unit in use.
    std::string androidDefaultRewardedAdUnitId;            ///< The rewarded unit in use.

    /// The app-open unit the controller uses (set at start).
    const std::string& DefaultAppOpenAdUnitId() const { return defaultAppOpen_; }
    /// The banner unit the controller uses.
    const std::string& DefaultBannerAdUnitId() const { return defaultBanner_; }
    /// The interstitial unit the controller uses.
    const std::string& DefaultInterAdUnitId() const { return defaultInter_; }
    /// The rectangle unit the controller uses.
    const std::string& DefaultMRecAdUnitId() const { return defaultMRec_; }
    /// The native unit the controller uses.
    const std::string& DefaultNativeAdUnitId() const { return defaultNative_; }
    /// The rewarded unit the controller uses.
    const std::string& DefaultRewardedAdUnitId() const { return defaultRewarded_; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Orvik::Utilities::Singleton::SingletonComponent<T>::VisitFields(v);
        v("_defaultAdUnitId", _defaultAdUnitId);
        v("iosDefaultAppOpenAdUnitId", iosDefaultAppOpenAdUnitId);
        v("iosDefaultBannerAdUnitId", iosDefaultBannerAdUnitId);
        v("iosDefaultInterAdUnitId", iosDefaultInterAdUnitId);
        v("iosDefaultMRecAdUnitId", iosDefaultMRecAdUnitId);
        v("iosDefaultNativeAdUnitId", iosDefaultNativeAdUnitId);
        v("iosDefaultRewardedAdUnitId", iosDefaultRewardedAdUnitId);
        v("androidDefaultAppOpenAdUnitId", androidDefaultAppOpenAdUnitId);
        v("androidDefaultBannerAdUnitId", androidDefaultBannerAdUnitId);
        v("androidDefaultInterAdUnitId", androidDefaultInterAdUnitId);
        v("androidDefaultMRecAdUnitId", androidDefaultMRecAdUnitId);
        v("androidDefaultNativeAdUnitId", androidDefaultNativeAdUnitId);
        v("androidDefaultRewardedAdUnitId", androidDefaultRewardedAdUnitId);
    }

    /// Runs the start routine.
    void OnFirstFrame() override { this->StartRoutine(Start()); }

    /// A back-end finished its start.
    virtual void OnAdsMediationReadyHandler(AdsMediation& mediation) = 0;
    /// Whether the unit's app-open ad can be shown now.
    virtual bool CanShowAppOpenAd(const std::string& adUnitId) = 0;
    /// Asks for the unit's app-open ad; true when one was queued.
    virtual bool ShowAppOpenAd(const std::string& adUnitId) = 0;
    /// The manager's app-open close event.
    virtual void OnAppOpenAdClose(AdReportInfo adReportInfo) = 0;
    /// Whether the unit's interstitial can be shown now.
    virtual bool CanShowInterAd(const std::string& adUnitId) = 0;
    /// Asks for the unit's interstitial; true when one was queued.
    virtual bool ShowInterAd(const std::string& placement, const std::string& adUnitId,
                             std::function<void()> preShowAction) = 0;
    /// The manager's interstitial close event.
    virtual void OnInterAdClosed(AdReportInfo adReportInfo) = 0;
    /// Whether the unit's rewarded ad can be shown now.
    virtual bool CanShowRewardedAd(const std::string& adUnitId) = 0;
    /// Asks for the unit's rewarded ad; true when one was queued.
    virtual bool ShowRewardedAd(const std::string& placement, const std::string& adUnitId,
                                std::function<void()> successAction,
                                std::function<void()> preShowAction) = 0;
    /// The manager's reward event.
    virtual void OnRewardedAdReceivedReward(AdReportInfo adReportInfo) = 0;

  protected:
    /// The start routine: copies the ids and connects the handlers, in one step.
    virtual engine::Routine Start() {
        defaultAppOpen_ = androidDefaultAppOpenAdUnitId;
        defaultBanner_ = androidDefaultBannerAdUnitId;
        defaultInter_ = androidDefaultInterAdUnitId;
        defaultMRec_ = androidDefaultMRecAdUnitId;
        defaultNative_ = androidDefaultNativeAdUnitId;
        defaultRewarded_ = androidDefaultRewardedAdUnitId;
        engine::Ref<AdController> self(this);
        AdsManager::AddAdsMediationReadyListener([self](AdsMediation& mediation) {
            if (AdController* live = self.Get())
                live->OnAdsMediationReadyHandler(mediation);
        });
        AdsManager::AddAppOpenAdCloseListener([self](AdReportInfo report) {
            if (AdController* live = self.Get())
                live->OnAppOpenAdClose(std::move(report));
        });
        AdsManager::AddInterAdCloseListener([self](AdReportInfo report) {
            if (AdController* live = self.Get())
                live->OnInterAdClosed(std::move(report));
        });
        AdsManager::AddRewardedAdReceivedRewardListener([self](AdReportInfo report) {
            if (AdController* live = self.Get())
                live->OnRewardedAdReceivedReward(std::move(report));
        });
        co_return;
    }

  private:
    std::string defaultAppOpen_;
    std::string defaultBanner_;
    std::string defaultInter_;
    std::string defaultMRec_;
    std::string defaultNative_;
    std::string defaultRewarded_;
};

}  // namespace Orvik::Ads
