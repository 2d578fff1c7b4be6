#pragma once
// Test advertising: ScriptedAdsMediation, a back-end whose network start answers through the
// services hub as scripted and whose ads are what the test says is loaded; and AdsRig, which
// builds an ads manager with that back-end (an inactive child, as designer data has it), the six
// registries, a consent flow and, when asked, the game's controller with those ids.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "services/framework/core/GameSettings.h"
#include "services/framework/ump/ConsentFlow.h"

namespace ads_testing {

using namespace Orvik::Ads;

/// The unit ids of the rig, one per format.
inline const std::string kAppOpenUnit = "0123456789abcdef";
inline const std::string kBannerUnit = "1123456789abcdef";
inline const std::string kInterUnit = "2123456789abcdef";
inline const std::string kMRecUnit = "3123456789abcdef";
inline const std::string kNativeUnit = "ca-app-pub-0000000000000000/0000000000";
inline const std::string kRewardedUnit = "5123456789abcdef";

/// A back-end scripted by the test.
class ScriptedAdsMediation : public AdsMediation {
  public:
    /// The network's start answer (an error fails the start).
    engine::services::ScriptedAnswer<engine::services::ServiceError> start;
    std::set<std::string> appOpenReady;   ///< App-open units holding a loaded ad.
    std::set<std::string> interReady;     ///< Interstitial units holding a loaded ad.
    std::set<std::string> rewardedReady;  ///< Rewarded units holding a loaded ad.
    std::vector<std::string> calls;       ///< "<operation>:<unit>" for every query, show, load.

    /// How many calls start with text.
    int Count(const std::string& text) const {
        return static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [&](const auto& c) { return c.rfind(text, 0) == 0; }));
    }

    void SetupAppOpenAds() override {}
    bool IsAppOpenAdReady(const std::string& id) override {
        calls.push_back("IsAppOpenAdReady:" + id);
        return appOpenReady.count(id) > 0;
    }
    void ShowAppOpenAd(const std::string& id) override {
        calls.push_back("ShowAppOpenAd:" + id);
        appOpenReady.erase(id);
    }
    engine::Routine LoadAppOpenAd(std::string id) override {
        calls.push_back("LoadAppOpenAd:" + id);
        co_await AdsMediation::LoadAppOpenAd(id);
        calls.push_back("LoadedAppOpenAd:" + id);
    }
    void SetupBannerAds() override {}
    engine::Routine ShowBanner(std::string id, bool isShow) override {
        calls.push_back(std::string(isShow ? "ShowBanner:" : "HideBanner:") + id);
        co_await AdsMediation::ShowBanner(id, isShow);
    }
    void SetupInterAds() override {}
    bool IsInterAdReady(const std::string& id) override {
        calls.push_back("IsInterAdReady:" + id);
        return interReady.count(id) > 0;
    }
    void ShowInterAd(const std::string& id, const std::string& placement) override {
        calls.push_back("ShowInterAd:" + id + ":" + placement);
        interReady.erase(id);
    }
    engine::Routine LoadInterAd(std::string id) override {
        calls.push_back("LoadInterAd:" + id);
        co_await AdsMediation::LoadInterAd(id);
        calls.push_back("LoadedInterAd:" + id);
    }
    void SetupMRecAds() override {}
    engine::Routine ShowMRec(std::string id, bool isShow) override {
        calls.push_back(std::string(isShow ? "ShowMRec:" : "HideMRec:") + id);
        co_await AdsMediation::ShowMRec(id, isShow);
    }
    void SetupNativeAds() override {}
    engine::Routine LoadNativeAd(engine::Ref<NativeAdView> view, std::string id,
                                 std::function<void()> loaded,
                                 std::function<void()> failed) override {
        calls.push_back("LoadNativeAd:" + id);
        co_await AdsMediation::LoadNativeAd(view, id, loaded, failed);
        if (loaded)
            loaded();
    }
    void SetupRewardedAds() override {}
    bool IsRewardedAdReady(const std::string& id) override {
        calls.push_back("IsRewardedAdReady:" + id);
        return rewardedReady.count(id) > 0;
    }
    void ShowRewardedAd(const std::string& id, const std::string& placement) override {
        calls.push_back("ShowRewardedAd:" + id + ":" + placement);
        rewardedReady.erase(id);
    }
    engine::Routine LoadRewardedAd(std::string id) override {
        calls.push_back("LoadRewardedAd:" + id);
        co_await AdsMediation::LoadRewardedAd(id);
        calls.push_back("LoadedRewardedAd:" + id);
    }

    /// The user watched the shown rewarded ad (with or without earning it), then closed it.
    void FinishRewarded(bool rewarded, const std::string& id = kRewardedUnit) {
        if (rewarded)
            RewardedAdCallbacks()._onAdReceivedRewardEvent.Invoke(id, AdReward{"coin", 1});
        RewardedAdCallbacks()._onAdClosedEvent.Invoke(id);
    }

  protected:
    engine::Routine StartService() override {
        co_await ServiceManager::StartService();
        engine::Ref<ScriptedAdsMediation> self(this);
        const bool failed = start.error.has_value();
        engine::services::ServiceHub::Current().Answer(
            start.Timing(), "ScriptedAds", "Start", [] {},
            [self, failed] {
                if (ScriptedAdsMediation* live = self.Get()) {
                    if (failed)
                        live->OnInitFailedHandler();
                    else
                        live->OnInitSucceedHandler();
                }
            });
    }
};

/// Gives each ad countdown of the game settings its own duration (app-open 11 s, interstitial 22,
/// after an app-open ad 33, after a reward 44, break 55) and lets the after-app-open and
/// after-reward ones apply, so each unlock time tells which setting made it.
inline void UseDistinctAdCountdowns() {
    Orvik::Core::GameSettings* s = Orvik::Core::GameSettings::Instance();
    s->appopen_ad_countdown = 11;
    s->inter_ad_countdown = 22;
    s->inter_ad_countdown_after_aoa = 33;
    s->inter_ad_countdown_after_reward = 44;
    s->break_ad_countdown = 55;
    s->can_update_inter_ad_countdown_after_aoa = true;
    s->can_update_inter_ad_countdown_after_reward = true;
}

/// An ads manager with one scripted back-end serving every format's rig unit.
struct AdsRig {
    Orvik::UMP::ConsentFlow* consent = nullptr;
    AdsManager* manager = nullptr;
    ScriptedAdsMediation* backend = nullptr;
    Orvik::Ads::ScenarioExample::NewMySimpleAdController* controller = nullptr;

    /// Builds it in the active scene; nothing starts before the next frame.
    static AdsRig Make(bool withController, bool withBackend = true) {
        AdsRig rig;
        rig.consent =
            engine::SceneObject::Create("ConsentFlow")->AddComponent<Orvik::UMP::ConsentFlow>();
        rig.consent->readyCheckInterval = 0.05f;
        engine::SceneObject* object = engine::SceneObject::Create("AdsManager");
        rig.manager = object->AddComponent<AdsManager>();
        rig.manager->readyCheckInterval = 0.05f;
        if (withBackend) {
            engine::SceneObject* child =
                engine::SceneObject::Create("ScriptedAds", &object->GetTransform());
            child->SetActive(false);
            rig.backend = child->AddComponent<ScriptedAdsMediation>();
            rig.manager->adsMediations.push_back(engine::Ref<AdsMediation>(rig.backend));
            AdUnitInfo info;
            info.adsMediation = rig.backend;
            rig.manager->appOpenAdUnitList.Add(kAppOpenUnit, info);
            rig.manager->bannerAdUnitList.Add(kBannerUnit, info);
            rig.manager->interAdUnitList.Add(kInterUnit, info);
            rig.manager->mRecAdUnitList.Add(kMRecUnit, info);
            rig.manager->nativeAdUnitList.Add(kNativeUnit, info);
            rig.manager->rewardedAdUnitList.Add(kRewardedUnit, info);
        }
        if (withController) {
            using Orvik::Ads::ScenarioExample::NewMySimpleAdController;
            rig.controller = engine::SceneObject::Create("NewMySimpleAdController")
                                 ->AddComponent<NewMySimpleAdController>();
            rig.controller->androidDefaultAppOpenAdUnitId = kAppOpenUnit;
            rig.controller->androidDefaultBannerAdUnitId = kBannerUnit;
            rig.controller->androidDefaultInterAdUnitId = kInterUnit;
            rig.controller->androidDefaultMRecAdUnitId = kMRecUnit;
            rig.controller->androidDefaultNativeAdUnitId = kNativeUnit;
            rig.controller->androidDefaultRewardedAdUnitId = kRewardedUnit;
        }
        return rig;
    }
};

}  // namespace ads_testing
