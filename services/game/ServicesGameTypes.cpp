#include "services/game/ServicesGameTypes.h"

#include "platform/data/Data.h"
#include "services/game/BreakAdsUI.h"

void RegisterServicesGameTypes(engine::TypeRegistry& registry) {
    registry.Component<BreakAdsUI>("BreakAdsUI");
}
