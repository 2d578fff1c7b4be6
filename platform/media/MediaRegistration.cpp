/*
 * Connects the media module to the data layer. RegisterMediaTypes creates the animator module and
 * gives the registry the component, enum and record types under the names data uses.
 * RegisterMediaAssets gives the store one loader per asset type: four go through the shared JSON
 * template and the type's own FromJson, while meshes use the store's data asset route.
 */
#include "platform/media/MediaRegistration.h"

#include "platform/core/Engine.h"
#include "platform/data/AssetStore.h"
#include "platform/data/TypeRegistry.h"
#include "platform/media/Animator.h"
#include "platform/media/AnimatorController.h"
#include "platform/media/AnimatorSystem.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Material.h"
#include "platform/media/Mesh.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/SkeletonAnimation2D.h"
#include "platform/media/SkeletonData.h"
#include "platform/media/SkinnedMeshRenderer.h"

namespace engine {

namespace {
// Reads resources/<name>.json and hands it to T::FromJson; the asset is named after the file.
template <class T>
void RegisterJsonLoader(AssetStore& store) {
    // The lambda keeps a reference to the store, so it must not be called after the store is gone.
    store.RegisterLoader<T>([&store](const std::string& name) {
        AssetLoadResult result;
        Json value;
        bool missing = false;
        const auto path = store.ResourceFile(name);
        // On failure the result goes back without an asset, carrying the error text the reader was
        // given to fill.
        if (!AssetStore::ReadJsonFile(path, value, result.error, missing))
            return result;
        std::string error;
        std::unique_ptr<T> asset = T::FromJson(nlohmann::json(value), error);
        if (!asset) {
            // Prefixes the parse error with the file's path relative to the store root, so the
            // message shows which file to fix.
            result.error =
                std::filesystem::relative(path, store.Root()).generic_string() + ": " + error;
            return result;
        }
        // Runs after FromJson and so overrides a "name" key in the file: the material in
        // Characters/Stand.json ends up as "Characters/Stand".
        asset->SetName(name);
        result.asset = std::move(asset);
        return result;
    });
}
}  // namespace

void RegisterMediaTypes(TypeRegistry& registry) {
    // Made now, at boot, rather than by the first animator: a module created while the engine
    // runs a module phase would be added to the list being walked.
    Engine::Current().GetModule<AnimatorSystem>();
    registry.Component<MeshRenderer>("MeshRenderer")
        .Component<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Component<ParticleSystem>("ParticleSystem")
        .Component<Animator>("Animator")
        .Component<AudioSource>("AudioSource")
        .Component<AudioListener>("AudioListener")
        .Component<SkeletonAnimation2D>("SkeletonAnimation2D")
        .Enum<MeshShape>()
        .Record<MeshPart>("MeshPart");
}

void RegisterMediaAssets(AssetStore& store) {
    RegisterJsonLoader<Material>(store);
    RegisterJsonLoader<AudioClip>(store);
    RegisterJsonLoader<AnimatorController>(store);
    RegisterJsonLoader<SkeletonData>(store);
    store.RegisterDataAsset<Mesh>();
}

}  // namespace engine
