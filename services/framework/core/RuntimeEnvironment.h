#pragma once
// RuntimeEnvironment: whether a build is for development or for the stores.

namespace Orvik::Core {

/// Kind of build (stored as int).
enum class RuntimeEnvironment : int {
    Development = 0,  ///< Development build: remote keys carry the development prefix.
    Production = 1,   ///< Store build.
};

}  // namespace Orvik::Core
