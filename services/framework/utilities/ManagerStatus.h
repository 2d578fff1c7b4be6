#pragma once
// ManagerStatus: where a framework service is in its start-up.

#include "platform/core/Core.h"

namespace Orvik::Utilities {

/// Start-up state of a service (stored as int).
enum class ManagerStatus : int {
    Idle = 0,      ///< Constructed, not started.
    Starting = 1,  ///< From its start step until it reports success or failure.
    Finished = 2,  ///< Reported; IsInitialized() tells which.
};

/// The names of ManagerStatus values, as data files and texts spell them.
inline constexpr engine::EnumName<ManagerStatus> kManagerStatusNames[] = {
    {"Idle", ManagerStatus::Idle},
    {"Starting", ManagerStatus::Starting},
    {"Finished", ManagerStatus::Finished},
};
/// The name table of ManagerStatus.
constexpr std::span<const engine::EnumName<ManagerStatus>> EnumNames(ManagerStatus) {
    return kManagerStatusNames;
}

}  // namespace Orvik::Utilities
