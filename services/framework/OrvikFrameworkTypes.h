#pragma once
// The publisher framework's registration of its component and enum types with the data layer, so
// scene files can name them. The app and the test helpers call it once per engine.

namespace engine {
class TypeRegistry;
}

/// Registers the framework's component types and enums by class name.
void RegisterOrvikFrameworkTypes(engine::TypeRegistry& registry);
