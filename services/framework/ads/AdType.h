#pragma once
// AdType: the framework's ad formats (no operation reads it).

#include "platform/core/Core.h"

namespace Orvik::Ads {

/// An ad format (stored as int).
enum class AdType : int {
    AppOpenAd = 0,   ///< Full-screen ad on app open.
    BannerAd = 1,    ///< Banner strip.
    InterAd = 2,     ///< Interstitial.
    RewardedAd = 3,  ///< Rewarded video.
};

/// The names of AdType values, as data files and texts spell them.
inline constexpr engine::EnumName<AdType> kAdTypeNames[] = {
    {"AppOpenAd", AdType::AppOpenAd},
    {"BannerAd", AdType::BannerAd},
    {"InterAd", AdType::InterAd},
    {"RewardedAd", AdType::RewardedAd},
};
/// The name table of AdType.
constexpr std::span<const engine::EnumName<AdType>> EnumNames(AdType) {
    return kAdTypeNames;
}

}  // namespace Orvik::Ads
