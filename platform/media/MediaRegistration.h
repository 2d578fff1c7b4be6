#pragma once
// Registration of the media types with the data layer: component types (and enum names) by class
// name for scene and prefab files, and loaders of the media assets for the asset store. The app
// and the test helpers call both on the engine they run, before loading any data.
//
// Asset files are read from the store's resources folder (resources/<name>.json, see
// AssetStore): a material, audio clip, animator controller or skeleton data asset named
// "Characters/Stand" lives in resources/Characters/Stand.json.

namespace engine {

class AssetStore;
class TypeRegistry;

/// Registers MeshRenderer, SkinnedMeshRenderer, ParticleSystem, Animator, AudioSource,
/// AudioListener, SkeletonAnimation2D and the names of MeshShape; creates the AnimatorSystem.
void RegisterMediaTypes(TypeRegistry& registry);
/// Registers the loaders of Material, AudioClip, AnimatorController and SkeletonData.
void RegisterMediaAssets(AssetStore& store);

}  // namespace engine
