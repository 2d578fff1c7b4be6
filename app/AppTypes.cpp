#include "AppTypes.h"

#include "TapCounter.h"
#include "data/AssetStore.h"
#include "data/DataTypes.h"
#include "data/TypeRegistry.h"
#include "input/InputTypes.h"
#include "media/MediaRegistration.h"
#include "physics/PhysicsTypes.h"
#include "ui/UiTypes.h"

#include "foundation/FoundationTypes.h"

void RegisterAllTypes(engine::TypeRegistry& registry, engine::AssetStore& store) {
    engine::RegisterDataTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterInputTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterMediaTypes(registry);
    engine::RegisterUiAssetLoaders(store);
    engine::RegisterMediaAssets(store);
    RegisterFoundationTypes(registry);
    registry.Component<TapCounter>("TapCounter");
}
