#include "services/framework/ads/NewMySimpleAdController.h"

#include <utility>

#include "foundation/game/GameManager.h"
#include "foundation/game/UIManager.h"
#include "services/framework/utilities/MainThreadDispatcher.h"

namespace {

bool TestMode() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->testMode;
}

}  // namespace

namespace Orvik::Ads::ScenarioExample {

bool NewMySimpleAdController::CanShowAppOpenAd() {
    return appOpenReadyForTesting_;
}

bool NewMySimpleAdController::ShowAppOpenAd() {
    if (!appOpenReadyForTesting_)
        return false;
    appOpenReadyForTesting_ = false;
    ++appOpenShown_;
    return true;
}

void NewMySimpleAdController::ShowBanner() {
    ++bannerRequests_;
}

void NewMySimpleAdController::NewShowRewardedAd(const std::string& placement,
                                                std::function<void()> successAction,
                                                std::function<void()> preShowAction,
                                                std::function<void()> failAction) {
    rewardedRequests_.push_back(placement);
    if (TestMode()) {
        Utilities::MainThreadDispatcher::Instance()->RunOnMainThread(
            [preShowAction = std::move(preShowAction), successAction = std::move(successAction)] {
                if (preShowAction)
                    preShowAction();
                if (successAction)
                    successAction();
            });
        return;
    }
    if (rewardedReadyForTesting_) {
        rewardedReadyForTesting_ = false;
        rewardedShowing_ = true;
        pendingRewardSuccess_ = std::move(successAction);
        if (preShowAction)
            preShowAction();
        return;
    }
    if (failAction)
        failAction();
    if (UIManager* ui = UIManager::Instance()) {
        ui->ShowUI(UIType::NoVideo, {}, {}, -1);
        return;
    }
    engine::Debug::LogWarning("NewMySimpleAdController: no UIManager; NoVideo not shown");
}

void NewMySimpleAdController::FinishRewardedAdForTesting(bool rewarded) {
    if (!rewardedShowing_)
        return;
    rewardedShowing_ = false;
    std::function<void()> success = std::move(pendingRewardSuccess_);
    pendingRewardSuccess_ = nullptr;
    if (rewarded && success)
        Utilities::MainThreadDispatcher::Instance()->RunOnMainThread(std::move(success));
}

}  // namespace Orvik::Ads::ScenarioExample
