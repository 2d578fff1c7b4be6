#include "AppTypes.h"

#include "TapCounter.h"
#include "data/AssetStore.h"
#include "data/DataTypes.h"
#include "data/TypeRegistry.h"
#include "input/Camera.h"
#include "media/MediaRegistration.h"
#include "physics/Physics.h"
#include "ui/UiTypes.h"

// The game's folders register their own types; each is called once it exists.
#if __has_include("foundation/FoundationTypes.h")
#include "foundation/FoundationTypes.h"
#define TOWNLET_HAS_FOUNDATION 1
#endif

namespace {

// The physics and input modules offer no registration function of their own yet; their scene
// components are registered here under their class names until they do.
void RegisterPhysicsAndInputTypes(engine::TypeRegistry& registry) {
    registry.Component<engine::BoxCollider>("BoxCollider")
        .Component<engine::SphereCollider>("SphereCollider")
        .Component<engine::CapsuleCollider>("CapsuleCollider")
        .Component<engine::Rigidbody>("Rigidbody")
        .Component<engine::NavMeshAgent>("NavMeshAgent")
        .Component<engine::Camera>("Camera");
}

}  // namespace

void RegisterAllTypes(engine::TypeRegistry& registry, engine::AssetStore& store) {
    engine::RegisterDataTypes(registry);
    RegisterPhysicsAndInputTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterMediaTypes(registry);
    engine::RegisterUiAssetLoaders(store);
    engine::RegisterMediaAssets(store);
#ifdef TOWNLET_HAS_FOUNDATION
    RegisterFoundationTypes(registry);
#endif
    registry.Component<TapCounter>("TapCounter");
}
