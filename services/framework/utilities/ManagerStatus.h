#pragma once
// ManagerStatus: where a framework service is in its start-up.

namespace Orvik::Utilities {

/// Start-up state of a service (stored as int).
enum class ManagerStatus : int {
    Idle = 0,      ///< Constructed, not started.
    Starting = 1,  ///< From its start step until it reports success or failure.
    Finished = 2,  ///< Reported; IsInitialized() tells which.
};

}  // namespace Orvik::Utilities
