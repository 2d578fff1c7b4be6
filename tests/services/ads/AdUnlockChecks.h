#pragma once
// Checks of the ad controllers' unlock times (app-open, interstitial and break ad), shared by the
// tests of the game's controller and of the example one.

#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "services/framework/ads/AdsManager.h"

namespace ads_testing {

/// Clears the three unlock times (-1: no countdown).
inline void ClearAdUnlockTimes() {
    Orvik::Ads::AdsManager::SetTimeToUnlockAppOpenAd(-1);
    Orvik::Ads::AdsManager::SetTimeToUnlockInterAd(-1);
    Orvik::Ads::AdsManager::SetTimeToUnlockBreakAd(-1);
}

/// Each unlock time is the fixed clock now plus its duration, or -1 where the duration is
/// negative.
inline void ExpectAdUnlocksIn(float appOpen, float inter, float breakAd) {
    const float now = static_cast<float>(engine::Time::FixedTime());
    auto expect = [now](float unlock, float duration) {
        if (duration < 0)
            EXPECT_EQ(unlock, -1);
        else
            EXPECT_NEAR(unlock, now + duration, 0.05);
    };
    expect(Orvik::Ads::AdsManager::GetTimeToUnlockAppOpenAd(), appOpen);
    expect(Orvik::Ads::AdsManager::GetTimeToUnlockInterAd(), inter);
    expect(Orvik::Ads::AdsManager::GetTimeToUnlockBreakAd(), breakAd);
}

}  // namespace ads_testing
