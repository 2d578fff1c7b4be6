#include "services/framework/ads/OrvikAdsTypes.h"

#include "data/Data.h"
#include "services/framework/ads/NewMySimpleAdController.h"

void RegisterOrvikAdsTypes(engine::TypeRegistry& registry) {
    registry.Component<Orvik::Ads::ScenarioExample::NewMySimpleAdController>(
        "NewMySimpleAdController");
}
