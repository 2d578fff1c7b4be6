#pragma once
// Registration of every type the game's data may name, for the engine the app runs: each
// platform module's types and asset loaders, then the app's own.

namespace engine {
class AssetStore;
class TypeRegistry;
}  // namespace engine

/// Registers the component types, enums and asset loaders of every module and of the app.
void RegisterAllTypes(engine::TypeRegistry& registry, engine::AssetStore& store);
