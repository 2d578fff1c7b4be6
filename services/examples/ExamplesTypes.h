#pragma once
// Registration of the framework's example components by class name.

namespace engine {
class TypeRegistry;
}

/// Registers the boot, test-panel, example-controller and asset-download example types. The
/// example's UIManager is registered as "Orvik.Examples.UIManager", apart from the game's.
void RegisterExamplesTypes(engine::TypeRegistry& registry);
