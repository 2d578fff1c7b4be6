/*
 * Fills the registry and the asset store in one pass: layer names first, then the engine modules'
 * types and asset loaders, then the app's own types. Types go into registry, while the UI and
 * media loaders go into store. The layer names use neither argument, being set through a static
 * call on LayerMask. The scene is loaded after this has run, as main does.
 */
#include "AppTypes.h"

#include "characters/CharactersTypes.h"
#include "foundation/FoundationTypes.h"
#include "interaction/InteractionTypes.h"
#include "platform/data/Data.h"
#include "platform/input/InputSystem.h"
#include "platform/media/Media.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"
#include "services/examples/ExamplesTypes.h"
#include "services/framework/OrvikFrameworkTypes.h"
#include "services/framework/ads/OrvikAdsTypes.h"
#include "services/game/ServicesGameTypes.h"
#include "town/TownTypes.h"

void RegisterAllTypes(engine::TypeRegistry& registry, engine::AssetStore& store) {
    // The building scenes' extra layers, named before any scene file names them.
    engine::LayerMask::SetLayerName(8, "DragPlane");
    // Layer 9 is bit 9 of a layer mask: 1 << 9 = 512.
    engine::LayerMask::SetLayerName(9, "CharacterHand");
    engine::LayerMask::SetLayerName(10, "CharacterHead");
    engine::LayerMask::SetLayerName(11, "Mannequin");
    engine::LayerMask::SetLayerName(12, "BlindSpot");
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
    RegisterExamplesTypes(registry);
}
