#pragma once
// The readable form of a compiler's type name, shared by the type names of objects (core) and of
// asset and field types (data).

#include <string>

namespace engine::detail {

/// A mangled type name made readable, without namespaces or template arguments
/// ("engine::Foo<int>" -> "Foo"); the name as it is when it cannot be demangled.
std::string ReadableMangledName(const char* mangled);

}  // namespace engine::detail
