#include <gtest/gtest.h>

#include <string>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/data/SceneFile.h"
#include "platform/data/SceneManager.h"
#include "services/framework/ads/LevelPlayMediation.h"
#include "services/framework/ads/OrvikAdsTypes.h"
#include "support/EngineTest.h"

namespace {

using OrvikAdsTypesTest = engine::testing::EngineTest;

TEST_F(OrvikAdsTypesTest, ASceneCanHoldALevelPlayBackEndWithItsSettings) {
    RegisterOrvikAdsTypes(engine::TypeRegistry::Current());
    const std::string scene = R"({"objects": [{"name": "LevelPlay", "active": false, "components": [
        {"type": "LevelPlayMediation", "fields": {"currentBannerType": "MREC",
         "bannerSize": "SMART", "bannerSizeX": 728, "sdkKey": "key-1",
         "isRewardedVideoManualAPI": true}}]}]})";
    engine::SceneBuildResult result =
        engine::SceneFile::LoadTextInto(engine::SceneManager::GetActiveScene(), scene, "ads test");
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    auto* levelPlay = engine::FindObjectOfType<Orvik::Ads::LevelPlayMediation>(true).Get();
    ASSERT_NE(levelPlay, nullptr);
    EXPECT_EQ(levelPlay->currentBannerType, Orvik::Ads::BannerType::MREC);
    EXPECT_EQ(levelPlay->bannerSize, Orvik::Ads::BannerSize::SMART);
    EXPECT_EQ(levelPlay->bannerSizeX, 728);
    EXPECT_EQ(levelPlay->bannerSizeY, 50);
    EXPECT_EQ(levelPlay->sdkKey, "key-1");
    EXPECT_TRUE(levelPlay->isRewardedVideoManualAPI);
    // Inactive until the ads manager activates it: no start yet.
    Step(2);
    EXPECT_EQ(levelPlay->GetManagerStatus(), Orvik::Utilities::ManagerStatus::Idle);
    EXPECT_NE(engine::TypeRegistry::Current().FindRecord("AdUnitInfo"), nullptr);
}

}  // namespace
