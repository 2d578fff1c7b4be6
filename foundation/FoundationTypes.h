#pragma once
// Registration of the foundation's component, record, enum and data-asset types, by class name,
// so scene and data files can name them. The app and the tests call it on their engine.

namespace engine {
class TypeRegistry;
}

/// Registers every foundation type (data assets with the current engine's asset store).
void RegisterFoundationTypes(engine::TypeRegistry& registry);
