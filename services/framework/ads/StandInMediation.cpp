/*
 * Lets a back-end complete a normal start and then turn ad requests down, so callers that check
 * readiness before showing take their no-ad path. Start has two stages: the service base's
 * routine, then a hub callback that marks the success. A native request has no readiness query
 * here and reports its refusal through a callback instead.
 */
#include "services/framework/ads/StandInMediation.h"

#include <utility>

#include "platform/services/Services.h"

namespace Orvik::Ads {

engine::Routine StandInMediation::StartService() {
    co_await ServiceManager::StartService();
    // The callback holds a Ref, not the raw this, because the component may be destroyed before
    // the hub answers; Get then gives null and no success is reported.
    engine::Ref<StandInMediation> self(this);
    engine::services::ServiceHub::Current().Post(NetworkName(), "Initialize", [self] {
        if (StandInMediation* live = self.Get())
            live->OnInitSucceedHandler();
    });
}

bool StandInMediation::IsAppOpenAdReady(const std::string&) {
    return false;
}

void StandInMediation::ShowAppOpenAd(const std::string&) {}

bool StandInMediation::IsInterAdReady(const std::string&) {
    return false;
}

void StandInMediation::ShowInterAd(const std::string&, const std::string&) {}

engine::Routine StandInMediation::LoadNativeAd(engine::Ref<NativeAdView> adView,
                                               std::string adUnitId, std::function<void()> onLoaded,
                                               std::function<void()> onLoadFailed) {
    // onLoadFailed is copied while the other arguments are moved, because it is still needed after
    // the wait; once moved from, it could be empty and the caller would not hear of the failure.
    co_await AdsMediation::LoadNativeAd(std::move(adView), std::move(adUnitId), std::move(onLoaded),
                                        onLoadFailed);
    if (onLoadFailed)
        onLoadFailed();
}

bool StandInMediation::IsRewardedAdReady(const std::string&) {
    return false;
}

void StandInMediation::ShowRewardedAd(const std::string&, const std::string&) {}

}  // namespace Orvik::Ads
