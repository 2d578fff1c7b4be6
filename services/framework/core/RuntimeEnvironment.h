#pragma once
// RuntimeEnvironment: whether a build is for development or for the stores.

#include "platform/core/Core.h"

namespace Orvik::Core {

/// Kind of build (stored as int).
enum class RuntimeEnvironment : int {
    Development = 0,  ///< Development build: remote keys carry the development prefix.
    Production = 1,   ///< Store build.
};

/// The names of RuntimeEnvironment values, as data files and texts spell them.
inline constexpr engine::EnumName<RuntimeEnvironment> kRuntimeEnvironmentNames[] = {
    {"Development", RuntimeEnvironment::Development},
    {"Production", RuntimeEnvironment::Production},
};
/// The name table of RuntimeEnvironment.
constexpr std::span<const engine::EnumName<RuntimeEnvironment>> EnumNames(RuntimeEnvironment) {
    return kRuntimeEnvironmentNames;
}

}  // namespace Orvik::Core
