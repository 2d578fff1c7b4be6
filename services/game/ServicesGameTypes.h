#pragma once
// Registration of the game's advertising components by class name.

namespace engine {
class TypeRegistry;
}

/// Registers the break-advertisement panel and the other game-side advertising components.
void RegisterServicesGameTypes(engine::TypeRegistry& registry);
