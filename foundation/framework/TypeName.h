#pragma once
// ShortTypeName<T>(): a type's name without its namespaces ("ObjectPoolingManager"), as the
// framework's log lines name types.

#include <string>
#include <typeinfo>

#include "platform/core/Core.h"

namespace Tessik {

/// T's readable name without namespaces.
template <class T>
std::string ShortTypeName() {
    std::string name = engine::ReadableTypeName(typeid(T));
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Tessik
