#pragma once
// Registration of the interaction system's component, record and enum types, by class name, so
// scene and data files can name them. The app and the tests call it on their engine.

namespace engine {
class TypeRegistry;
}

/// Registers every interaction type.
void RegisterInteractionTypes(engine::TypeRegistry& registry);
