#pragma once
// AnalyticsClient: the simulated analytics library, one per engine on its ServiceHub. The game
// asks it to check (and fix) its dependencies, then sends events and user properties; both are
// appended to the AnalyticsJournal ("analytics.jsonl") as service "Analytics". The dependency
// check answers as scripted, by a test (SetScript) or by the "Analytics" section of the services
// settings file:
//   {"Analytics": {"dependencies": {"mode": "Delayed", "delaySeconds": 0.5},
//                  "dependencyStatus": "Available"}}
// Without a script the check answers Available at the next delivery. The answer's callback runs
// on the main thread as "CheckAndFixDependencies" of service "Analytics". No network.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AnalyticsJournal.h"
#include "platform/services/ScriptedAnswer.h"

namespace engine::services {

class ServiceHub;

/// The answer of the dependency check.
enum class DependencyStatus : int {
    Available = 0,                  ///< Everything the library needs is there.
    UnavailableDisabled = 1,        ///< A needed service is disabled on the device.
    UnavailableInvalid = 2,         ///< A needed service is invalid.
    UnavailableMissing = 3,         ///< A needed service is missing.
    UnavailablePermission = 4,      ///< The application lacks a permission.
    UnavailableUpdateRequired = 5,  ///< A needed service must be updated.
    UnavailableUpdating = 6,        ///< A needed service is being updated.
    UnavailableOther = 7,           ///< Any other reason.
};

/// The status's name ("Available", "UnavailableMissing", ...).
const char* DependencyStatusName(DependencyStatus status);
/// The status of a name, or none for an unknown name.
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

/// What the dependency check answers.
struct AnalyticsScript {
    AnswerTiming dependencies;                                        ///< When it answers.
    DependencyStatus dependencyStatus = DependencyStatus::Available;  ///< What it answers.
};

/// Reads an AnalyticsScript from a settings section; bad values are logged and keep the default.
AnalyticsScript ReadAnalyticsScript(const Json& section);

/// The simulated analytics library.
class AnalyticsClient {
  public:
    /// The service's name in log lines, the settings file and the journal.
    static constexpr const char* kService = "Analytics";
    /// Callback of the dependency check (main thread).
    using DependencyCallback = std::function<void(DependencyStatus)>;

    /// A client on hub, scripted by the settings file's "Analytics" section when there is one.
    explicit AnalyticsClient(ServiceHub& hub);
    /// The current engine's client (main thread); throws std::logic_error without an engine.
    static AnalyticsClient& Instance();

    /// Replaces the script (later checks answer by it).
    void SetScript(AnalyticsScript script);
    /// Checks and fixes the dependencies; done gets the scripted status.
    void CheckAndFixDependencies(DependencyCallback done);
    /// Sends an event with its parameters in order.
    void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {});
    /// Sets a user property to a text.
    void SetUserProperty(const std::string& name, const std::string& value);
    /// Dependency checks asked for so far.
    int DependencyChecks() const;

  private:
    ServiceHub& hub_;
    mutable std::mutex mutex_;
    AnalyticsScript script_;
    int checks_ = 0;
};

}  // namespace engine::services
