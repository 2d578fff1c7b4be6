/*
 * Drives the ad test scene by hand: button methods forward to the example controller, the consent
 * flow or the consent client, while the frame update prints the pacing state they affect. The
 * panel keeps no ad state of its own; what it prints is read afresh from GameSettings and
 * AdsManager each frame.
 */
#include "services/examples/TestAd.h"

#include <string>

#include "platform/data/Data.h"
#include "platform/services/Services.h"
#include "services/examples/MySimpleAdController.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/ads/NativeAdView.h"
#include "services/framework/core/GameSettings.h"
#include "services/framework/ump/ConsentFlow.h"

namespace Orvik::Examples {

using Orvik::Ads::AdsManager;
using Orvik::Ads::ScenarioExample::MySimpleAdController;

namespace {

// The instance is dereferenced directly, so the controller must exist before a panel button that
// uses it is pressed.
MySimpleAdController& Controller() {
    return *MySimpleAdController::Instance();
}

std::string FloatText(double value) {
    return engine::FormatFloating(value, "", true);
}

// A text that is not assigned or no longer live is skipped, so a scene may leave some of them out.
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* live = text.Get())
        live->SetText(value);
}

}  // namespace

void TestAd::OnFirstFrame() {
    if (engine::Button* button = adDebug.Get())
        button->OnClick().AddListener(*this,
                                      [] { engine::services::MaxMediationDebugger::Show(); });
    // Evaluated once, at the first frame; a later change in the privacy requirement does not
    // update the button.
    if (engine::Button* button = policiesUpdateButton.Get())
        button->SetInteractable(Orvik::UMP::ConsentFlow::IsPrivacyOptionsRequired());
}

void TestAd::OnFrame() {
    const Orvik::Core::GameSettings* settings = Orvik::Core::GameSettings::Instance();
    // This reading and the two ShowTime lines share one clock, so they can be subtracted:
    // FixedTime 120 with InterShowTime 150 means 30 are left. The Countdown lines are durations,
    // not times.
    Write(time, "FixedTime: " + FloatText(engine::Time::FixedTime()));
    Write(AppOpenCountdown, "AppOpenCountdown: " + std::to_string(settings->appopen_ad_countdown));
    Write(AppOpenShowTime, "AppOpenShowTime: " + FloatText(AdsManager::GetTimeToUnlockAppOpenAd()));
    Write(AppOpenSkipStatus, std::string("AppOpenSkipStatus: ") +
                                 engine::BoolText(AdsManager::IsSkipAppOpenAdOnNextShowRequest()));
    Write(InterCountdown, "InterCountdown: " + std::to_string(settings->inter_ad_countdown));
    Write(InterShowTime, "InterShowTime: " + FloatText(AdsManager::GetTimeToUnlockInterAd()));
}

void TestAd::ShowInterAd() {
    MySimpleAdController& ads = Controller();
    ads.ShowInterAd("Test inter button", ads.DefaultInterAdUnitId(), {});
}

void TestAd::ShowInterAd2() {
    MySimpleAdController& ads = Controller();
    // OnRemoteConfigUpdated is what registers this unit with its back-end and requests its load,
    // so it has to run before this button is of use.
    ads.ShowInterAd("Test inter 2 button", ads.additionalInterAdUnitId, {});
}

void TestAd::ShowRewardedAd() {
    MySimpleAdController& ads = Controller();
    // The lambda is the success action; the empty last argument means no pre-show action.
    ads.ShowRewardedAd("Test reward button", ads.DefaultRewardedAdUnitId(),
                       [] { engine::Debug::Log("Rewarded ad claimed"); }, {});
}

void TestAd::ShowRewardedAd2() {
    MySimpleAdController& ads = Controller();
    ads.ShowRewardedAd("Test reward 2 button", ads.additionalRewardedAdUnitId,
                       [] { engine::Debug::Log("Rewarded ad 2 claimed"); }, {});
}

void TestAd::ToggleBanner() {
    Controller().ToggleBanner();
}

void TestAd::ToggleMRec() {
    Controller().ToggleMRec();
}

void TestAd::LoadNative() {
    MySimpleAdController& ads = Controller();
    const std::string unit = ads.DefaultNativeAdUnitId();
    // The id is captured by value because the load may finish after this method has returned.
    ads.ShowNativeAd(adNativeView, unit,
                     [unit] { engine::Debug::Log("Native ad loaded: " + unit); }, {});
}

void TestAd::DestroyAdView() {
    if (Orvik::Ads::NativeAdView* view = adNativeView.Get())
        engine::Destroy(&view->GetSceneObject());
}

void TestAd::ResetConsentFlow() {
    engine::services::ConsentClient::Instance().ResetConsent();
}

void TestAd::ShowPolicyOptionsForm() {
    Orvik::UMP::ConsentFlow::ShowPolicyOptionsForm();
}

void TestAd::ShowAOA2() {
    // Goes straight to the show call, without the readiness query, delay or skip-flag check of the
    // resume path.
    Controller().ShowAppOpenAd(Controller().additionalAppOpenAdUnitId);
}

}  // namespace Orvik::Examples
