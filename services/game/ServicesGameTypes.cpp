/*
 * Enters the advertising components into the caller's registry, each under a string literal
 * matching its class name, so renaming a class does not change its registered name by itself.
 */
#include "services/game/ServicesGameTypes.h"

#include "platform/data/Data.h"
#include "services/game/BreakAds.h"
#include "services/game/BreakAdsUI.h"
#include "services/game/ClickShowInter.h"
#include "services/game/ConsentFlowButton.h"
#include "services/game/WatchAdClaimGold.h"

void RegisterServicesGameTypes(engine::TypeRegistry& registry) {
    registry.Component<BreakAdsUI>("BreakAdsUI");
    registry.Component<BreakAds>("BreakAds");
    registry.Component<ClickShowInter>("ClickShowInter");
    registry.Component<WatchAdClaimGold>("WatchAdClaimGold");
    registry.Component<ConsentFlowButton>("ConsentFlowButton");
}
