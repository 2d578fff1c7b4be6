#pragma once
// AdEventCallbacks: the slots through which a back-end reports every event of one ad format.
// The first argument of every callback is the ad unit id. The ads manager adds its handlers;
// the back-end raises a slot only when it is not empty. Handlers are never removed.

#include <string>

#include "services/framework/ads/AdCallbackSlot.h"
#include "services/framework/ads/AdErrorInfo.h"
#include "services/framework/ads/AdRevenueInfo.h"
#include "services/framework/ads/AdReward.h"

namespace Orvik::Ads {

/// The ten event slots of one ad format.
struct AdEventCallbacks {
    /// An event with the ad unit id only.
    using UnitSlot = AdCallbackSlot<const std::string&>;

    UnitSlot _onAdLoadedEvent;                                                    ///< An ad loaded.
    AdCallbackSlot<const std::string&, const AdErrorInfo&> _onAdLoadFailedEvent;  ///< Load failed.
    UnitSlot _onAdDisplayedEvent;  ///< The ad was displayed.
    AdCallbackSlot<const std::string&, const AdErrorInfo&>
        _onAdFailedToDisplayEvent;  ///< A display failed.
    UnitSlot _onAdClickedEvent;     ///< The user clicked the ad.
    AdCallbackSlot<const std::string&, const AdRevenueInfo&>
        _onAdImpressionEvent;   ///< An impression was paid.
    UnitSlot _onAdClosedEvent;  ///< The full-screen ad was closed.
    AdCallbackSlot<const std::string&, const AdReward&>
        _onAdReceivedRewardEvent;  ///< The user earned the reward.
    UnitSlot _onAdExpandedEvent;   ///< A banner or rectangle expanded.
    UnitSlot _onAdCollapsedEvent;  ///< It collapsed again.
};

}  // namespace Orvik::Ads
