#include "AppTypes.h"

#include "characters/CharactersTypes.h"
#include "data/AssetStore.h"
#include "data/DataTypes.h"
#include "data/TypeRegistry.h"
#include "foundation/FoundationTypes.h"
#include "input/InputTypes.h"
#include "interaction/InteractionTypes.h"
#include "media/MediaRegistration.h"
#include "physics/PhysicsTypes.h"
#include "services/framework/OrvikFrameworkTypes.h"
#include "services/framework/ads/OrvikAdsTypes.h"
#include "services/game/ServicesGameTypes.h"
#include "town/TownTypes.h"
#include "ui/UiTypes.h"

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
