#pragma once
// AdMediationNetworkList: the names of mediation platforms as revenue records carry them.

namespace Orvik::Ads {

/// Constant names of ad mediation platforms.
struct AdMediationNetworkList {
    static constexpr const char* Admob = "admob";        ///< The AdMob back-end's platform.
    static constexpr const char* AppLovin = "AppLovin";  ///< The MAX back-end's platform.
};

}  // namespace Orvik::Ads
