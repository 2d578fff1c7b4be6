#pragma once
// Registration of the characters folder's types: records, enums and data assets (with the current
// engine's asset store).

namespace engine {
class TypeRegistry;
}

/// Registers the character data assets, their records and the stored enums.
void RegisterCharactersTypes(engine::TypeRegistry& registry);
