#pragma once
// Registration of the input module's components that scene files may name.

namespace engine {
class TypeRegistry;

/// Registers Camera.
void RegisterInputTypes(TypeRegistry& registry);
}  // namespace engine
