#pragma once
// AdUnitInfo: the ads manager's bookkeeping of one ad unit (scene data in its registries): the
// back-end that serves it and how many loads failed since the last success, which sets the wait
// before the next load.

#include "platform/core/Core.h"

namespace Orvik::Ads {

class AdsMediation;

/// One ad unit's back-end and retry state (record stored in scenes).
struct AdUnitInfo {
    engine::Ref<AdsMediation> adsMediation;  ///< The back-end that serves the unit.
    int currentNumberOfRetries = 0;          ///< Failed loads since the last successful one.
    int maximumNumberOfRetries = 5;          ///< Cap of the retry delay's exponent only.
    bool isLoading = false;                  ///< A load of the unit is under way.

    /// Seconds to wait before the next load: 0 without failures, else 2^min(cap, failures),
    /// truncated (saturates at the int range for scene data with a huge cap).
    int GetAdRetryDelay() const;
    /// Failures restart at 0 when reset, else count one more; the unit stops loading.
    void CountAdRetryAttempt(bool reset);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("adsMediation", adsMediation);
        v("currentNumberOfRetries", currentNumberOfRetries);
        v("maximumNumberOfRetries", maximumNumberOfRetries);
        v("isLoading", isLoading);
    }
};

}  // namespace Orvik::Ads
