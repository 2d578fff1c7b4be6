#pragma once
// Registration of the town folder's component types by class name.

namespace engine {
class TypeRegistry;
}

/// Registers the HUD widgets and the tutorial manager.
void RegisterTownTypes(engine::TypeRegistry& registry);
