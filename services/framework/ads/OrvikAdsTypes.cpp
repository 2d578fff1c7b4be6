/*
 * Tells the type registry which advertising components, records and enums exist. Components and
 * records are entered under a text name that equals the class name without its namespace, while
 * enums are entered by type alone. The includes supply the full definitions these templates are
 * instantiated with.
 */
#include "services/framework/ads/OrvikAdsTypes.h"

#include "platform/data/Data.h"
#include "services/framework/ads/AdErrorInfo.h"
#include "services/framework/ads/AdOverlay.h"
#include "services/framework/ads/AdRevenueInfo.h"
#include "services/framework/ads/AdReward.h"
#include "services/framework/ads/AdStatus.h"
#include "services/framework/ads/AdType.h"
#include "services/framework/ads/AdUnitInfo.h"
#include "services/framework/ads/AdmobMediation.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/ads/LevelPlayMediation.h"
#include "services/framework/ads/MaxMediation.h"
#include "services/framework/ads/MySimpleNativeAdView.h"
#include "services/framework/ads/NewMySimpleAdController.h"

void RegisterOrvikAdsTypes(engine::TypeRegistry& registry) {
    // Written with its full namespace because the using directive below would not make names from
    // the nested ScenarioExample namespace visible unqualified.
    registry.Component<Orvik::Ads::ScenarioExample::NewMySimpleAdController>(
        "NewMySimpleAdController");
    using namespace Orvik::Ads;
    // The text is independent of the C++ identifier, so renaming a class leaves its registered
    // name unchanged until the string is edited too.
    registry.Component<AdsManager>("AdsManager");
    registry.Component<AdOverlay>("AdOverlay");
    registry.Component<LevelPlayMediation>("LevelPlayMediation");
    registry.Component<MaxMediation>("MaxMediation");
    registry.Component<AdmobMediation>("AdmobMediation");
    registry.Component<MySimpleNativeAdView>("MySimpleNativeAdView");
    registry.Record<AdUnitInfo>("AdUnitInfo");
    registry.Record<AdErrorInfo>("AdErrorInfo");
    registry.Record<AdRevenueInfo>("AdRevenueInfo");
    registry.Record<AdReward>("AdReward");
    registry.Enum<AdStatus>();
    registry.Enum<AdType>();
    registry.Enum<BannerType>();
    registry.Enum<BannerSize>();
    // This enum lives in engine::services, which the using directive does not cover.
    registry.Enum<engine::services::MaxAdViewPosition>();
}
