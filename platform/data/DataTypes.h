#pragma once
// The data layer's own registrations.

namespace engine {

class TypeRegistry;

/// Registers the types the data layer itself provides ("Transform", so scene files may give a
/// transform an id or name it as a reference target).
void RegisterDataTypes(TypeRegistry& registry);

}  // namespace engine
