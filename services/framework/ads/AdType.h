#pragma once
// AdType: the framework's ad formats (no operation reads it).

namespace Orvik::Ads {

/// An ad format (stored as int).
enum class AdType : int {
    AppOpenAd = 0,   ///< Full-screen ad on app open.
    BannerAd = 1,    ///< Banner strip.
    InterAd = 2,     ///< Interstitial.
    RewardedAd = 3,  ///< Rewarded video.
};

}  // namespace Orvik::Ads
