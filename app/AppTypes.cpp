#include "AppTypes.h"

#include "characters/CharactersTypes.h"
#include "foundation/FoundationTypes.h"
#include "interaction/InteractionTypes.h"
#include "platform/data/AssetStore.h"
#include "platform/data/DataTypes.h"
#include "platform/data/TypeRegistry.h"
#include "platform/input/InputTypes.h"
#include "platform/media/MediaRegistration.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/ui/UiTypes.h"
#include "services/framework/OrvikFrameworkTypes.h"
#include "services/framework/ads/OrvikAdsTypes.h"
#include "services/game/ServicesGameTypes.h"
#include "town/TownTypes.h"

void RegisterAllTypes(engine::TypeRegistry& registry, engine::AssetStore& store) {
    engine::RegisterDataTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterInputTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterMediaTypes(registry);
    engine::RegisterUiAssetLoaders(store);
    engine::RegisterMediaAssets(store);
    RegisterFoundationTypes(registry);
    RegisterInteractionTypes(registry);
    RegisterCharactersTypes(registry);
    RegisterTownTypes(registry);
    RegisterServicesGameTypes(registry);
    RegisterOrvikAdsTypes(registry);
    RegisterOrvikFrameworkTypes(registry);
}
