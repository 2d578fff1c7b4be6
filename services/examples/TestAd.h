#pragma once
// TestAd: the control panel of the advertising test scene. Each button of the panel is bound in
// the scene to one operation here, which goes to the example controller MySimpleAdController (or
// the consent step). Every frame it rewrites its six texts from the fixed-step clock, the remote
// settings' countdowns and the ads manager's unlock times and skip flag.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"
#include "services/framework/ads/NativeAdView.h"

namespace Orvik::Examples {

/// The advertising test panel.
class TestAd : public engine::Component {
  public:
    engine::Ref<engine::Button> adDebug;                 ///< Opens the mediation debugger.
    engine::Ref<engine::Text> time;                      ///< "FixedTime: ..."
    engine::Ref<engine::Text> AppOpenCountdown;          ///< "AppOpenCountdown: ..."
    engine::Ref<engine::Text> AppOpenShowTime;           ///< "AppOpenShowTime: ..."
    engine::Ref<engine::Text> AppOpenSkipStatus;         ///< "AppOpenSkipStatus: ..."
    engine::Ref<engine::Text> InterCountdown;            ///< "InterCountdown: ..."
    engine::Ref<engine::Text> InterShowTime;             ///< "InterShowTime: ..."
    engine::Ref<Orvik::Ads::NativeAdView> adNativeView;  ///< Where native ads render.
    engine::Ref<engine::Button> policiesUpdateButton;    ///< Opens the privacy-options form.

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("adDebug", adDebug);
        v("time", time);
        v("AppOpenCountdown", AppOpenCountdown);
        v("AppOpenShowTime", AppOpenShowTime);
        v("AppOpenSkipStatus", AppOpenSkipStatus);
        v("InterCountdown", InterCountdown);
        v("InterShowTime", InterShowTime);
        v("adNativeView", adNativeView);
        v("policiesUpdateButton", policiesUpdateButton);
    }
    /// The panel's buttons.
    template <class V>
    void VisitMethods(V& v) {
        v("ShowInterAd", &TestAd::ShowInterAd);
        v("ShowInterAd2", &TestAd::ShowInterAd2);
        v("ShowRewardedAd", &TestAd::ShowRewardedAd);
        v("ShowRewardedAd2", &TestAd::ShowRewardedAd2);
        v("ToggleBanner", &TestAd::ToggleBanner);
        v("ToggleMRec", &TestAd::ToggleMRec);
        v("LoadNative", &TestAd::LoadNative);
        v("DestroyAdView", &TestAd::DestroyAdView);
        v("ResetConsentFlow", &TestAd::ResetConsentFlow);
        v("ShowPolicyOptionsForm", &TestAd::ShowPolicyOptionsForm);
        v("ShowAOA2", &TestAd::ShowAOA2);
    }

    /// Binds adDebug to the mediation debugger; policiesUpdateButton is interactable only when
    /// privacy options are required now.
    void OnFirstFrame() override;
    /// Rewrites the six texts.
    void OnFrame() override;

    /// The default interstitial under "Test inter button".
    void ShowInterAd();
    /// The additional interstitial under "Test inter 2 button".
    void ShowInterAd2();
    /// The default rewarded ad under "Test reward button"; its reward logs "Rewarded ad claimed".
    void ShowRewardedAd();
    /// The additional rewarded ad under "Test reward 2 button" ("Rewarded ad 2 claimed").
    void ShowRewardedAd2();
    /// The controller's banner toggle.
    void ToggleBanner();
    /// The controller's MRec toggle.
    void ToggleMRec();
    /// A native ad of the default unit into adNativeView; logs "Native ad loaded: <unit>".
    void LoadNative();
    /// Destroys the native view's scene object (and so its ad).
    void DestroyAdView();
    /// Asks the consent library to forget the stored consent.
    void ResetConsentFlow();
    /// The consent step's privacy-options form.
    void ShowPolicyOptionsForm();
    /// The controller's app-open show of the additional unit.
    void ShowAOA2();
};

}  // namespace Orvik::Examples
