#include "services/framework/ads/NewMySimpleAdController.h"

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

}  // namespace Orvik::Ads::ScenarioExample
