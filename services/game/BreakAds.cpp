/*
 * One delayed call and one countdown carry a break: StartInvokeBreakAd schedules ShowCountdownUI,
 * whose finished countdown calls ShowBreakAd, which either leaves a queued request behind or goes
 * back through ResetInvokeBreakAds. The flag breakShowPending_ links that request to the ads
 * manager's show-failed event, so a failure restarts the timer only while a queued break is
 * outstanding.
 */
#include "services/game/BreakAds.h"

#include "foundation/game/GameManager.h"
#include "foundation/game/UIManager.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "services/framework/core/GameSettings.h"
#include "town/tutorial/TutotialManager.h"

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;
using Orvik::Core::GameSettings;

namespace {

constexpr const char* kBreakPlacement = "Auto_Inter";

}  // namespace

// With no tutorial manager the answer is false, so breaks can run.
bool BreakAds::InMainTutorial() const {
    const TutotialManager* tutorial = TutotialManager::Instance();
    return tutorial && tutorial->CanShowTut(SceneTutorial::MainScene);
}

void BreakAds::OnCreate() {
    busToken_ = engine::EventBus<BreakAdsEvent>::Subscribe(this);
}

void BreakAds::OnFirstFrame() {
    if (Orvik::Ads::AdsManager* ads = Orvik::Ads::AdsManager::Existing())
        ads->onInterAdShowFailed.AddListener(
            *this, [this](Orvik::Ads::AdReportInfo) { OnBreakShowFailed(); });
}

void BreakAds::OnDestroyed() {
    engine::EventBus<BreakAdsEvent>::Unsubscribe(this);
}

void BreakAds::OnBusEvent(BreakAdsEvent e) {
    if (InMainTutorial())
        return;
    switch (e.EventType) {
        case BreakAdsEventType::StartInvokeBreakAds:
            StartInvokeBreakAd();
            break;
        case BreakAdsEventType::StopInvokeBreakAds:
            StopInvokeBreakAd();
            break;
        case BreakAdsEventType::ResetInvokeBreakAds:
            ResetInvokeBreakAds();
            break;
    }
}

void BreakAds::CallInvokeOpenApp() {
    if (InMainTutorial()) {
        engine::Debug::LogWarning("chua hoan thanh tut");
        return;
    }
    StartInvokeBreakAd();
}

void BreakAds::StartInvokeBreakAd() {
    engine::Debug::LogWarning("bat dau tinh thoi gian break ad");
    const GameSettings* settings = GameSettings::Instance();
    if (!settings->break_ad_on_off)
        return;
    // With a period of 10 and a warning of 3, the countdown opens after 7 seconds.
    CallLater(&BreakAds::ShowCountdownUI, static_cast<float>(settings->break_ad_countdown -
                                                             settings->warning_break_ad_countdown));
}

void BreakAds::StopInvokeBreakAd() {
    engine::Debug::LogWarning("dung goi break ad");
    if (!GameSettings::Instance()->break_ad_on_off)
        return;
    // Cleared so that a show failure reported after the stop does not start the timer again.
    breakShowPending_ = false;
    CancelCalls(&BreakAds::ShowCountdownUI);
    HidecountdownUI();
}

void BreakAds::ResetInvokeBreakAds() {
    engine::Debug::LogWarning("reset thoi gian break ad");
    if (!GameSettings::Instance()->break_ad_on_off)
        return;
    // StartInvokeBreakAd cancels nothing itself, so the stop must come first for the full period
    // to count from now.
    StopInvokeBreakAd();
    StartInvokeBreakAd();
}

void BreakAds::HidecountdownUI() {
    if (UIManager* ui = UIManager::Instance())
        ui->StopCountdownBreakAd();
}

void BreakAds::ShowCountdownUI() {
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    // The countdown belongs to the UI and may outlast this component, so the callback goes through
    // a checked reference instead of a bare this.
    engine::Ref<BreakAds> self(this);
    ui->StartCountdownBreakAd(GameSettings::Instance()->warning_break_ad_countdown, [self] {
        if (BreakAds* breakAds = self.Get())
            breakAds->ShowBreakAd();
    });
}

void BreakAds::ShowBreakAd() {
    if (InMainTutorial())
        return;
    NewMySimpleAdController* controller = NewMySimpleAdController::Instance();
    if (controller && controller->CanShowBreakAd()) {
        const GameManager* game = GameManager::Instance();
        // Test mode is checked first, so the controller is then never asked; queued is false and
        // control falls through to the reset.
        const bool queued =
            !(game && game->testMode) &&
            controller->ShowBreakAd(kBreakPlacement, controller->DefaultInterAdUnitId(), {});
        if (queued) {
            breakShowPending_ = true;  // the controller's reset after the close starts the next
            return;
        }
    }
    ResetInvokeBreakAds();
}

void BreakAds::OnBreakShowFailed() {
    if (!breakShowPending_)
        return;
    // Cleared here as well, because ResetInvokeBreakAds returns before its stop when
    // break_ad_on_off is off.
    breakShowPending_ = false;
    ResetInvokeBreakAds();
}
