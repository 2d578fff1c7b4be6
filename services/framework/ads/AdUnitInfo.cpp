#include "services/framework/ads/AdUnitInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "services/framework/ads/AdsMediation.h"

namespace Orvik::Ads {

int AdUnitInfo::GetAdRetryDelay() const {
    if (currentNumberOfRetries == 0)
        return 0;
    const double delay = std::pow(2.0, std::min(maximumNumberOfRetries, currentNumberOfRetries));
    // A cap of 31 or more from scene data would not fit: converting it unchecked is undefined.
    constexpr double kMax = std::numeric_limits<int>::max();
    return delay >= kMax ? std::numeric_limits<int>::max() : static_cast<int>(delay);
}

void AdUnitInfo::CountAdRetryAttempt(bool reset) {
    if (reset)
        currentNumberOfRetries = 0;
    else if (currentNumberOfRetries < std::numeric_limits<int>::max())
        ++currentNumberOfRetries;
    isLoading = false;
}

}  // namespace Orvik::Ads
