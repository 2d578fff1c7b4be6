#pragma once
// Registration of the UI module's data types: component types and enums by their class names,
// and the sprite loader.

namespace engine {

class TypeRegistry;
class AssetStore;

/// Registers every UI component type and enum with the registry.
void RegisterUiTypes(TypeRegistry& registry);
/// Registers the UI asset loaders (sprites) with the store.
void RegisterUiAssetLoaders(AssetStore& store);

}  // namespace engine
