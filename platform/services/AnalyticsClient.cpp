/*
 * Answers dependency checks from a script and turns events and user properties into journal
 * records. The constructor fills the script from the settings section, SetScript replaces it, and
 * a check copies it under the mutex before handing its timing and status to the hub. Events and
 * properties do not consult the script: they go straight to the hub's AnalyticsJournal, whether or
 * not a check was ever made.
 */
#include "platform/services/AnalyticsClient.h"

#include <utility>

#include "platform/core/Core.h"
#include "platform/services/ServiceHub.h"

namespace engine::services {

namespace {

// ParseDependencyStatus searches this table, so a status missing here has a name that cannot be
// read back.
constexpr DependencyStatus kAllStatuses[] = {
    DependencyStatus::Available,
    DependencyStatus::UnavailableDisabled,
    DependencyStatus::UnavailableInvalid,
    DependencyStatus::UnavailableMissing,
    DependencyStatus::UnavailablePermission,
    DependencyStatus::UnavailableUpdateRequired,
    DependencyStatus::UnavailableUpdating,
    DependencyStatus::UnavailableOther,
};

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // A value outside the enum, such as 9 cast to DependencyStatus, matches no case and reads as
    // "UnavailableOther".
    return "UnavailableOther";
}

// Compares against DependencyStatusName's own texts, so the match is exact: "available" in lower
// case gives none.
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
    for (DependencyStatus status : kAllStatuses)
        if (name == DependencyStatusName(status))
            return status;
    return std::nullopt;
}

AnalyticsScript ReadAnalyticsScript(const Json& section) {
    AnalyticsScript script;
    // A section that is not an object yields the defaults without a log line.
    if (!section.is_object())
        return script;
    if (auto it = section.find("dependencies"); it != section.end())
        ReadAnswerTiming(*it, ServiceHub::SettingsWhere(AnalyticsClient::kService, "dependencies"),
                         script.dependencies);
    if (auto it = section.find("dependencyStatus"); it != section.end()) {
        // Stays empty for a value that is not a string as well as for an unknown name, so both 3
        // and "Ready" are logged and leave the status at Available.
        std::optional<DependencyStatus> status;
        if (it->is_string())
            status = ParseDependencyStatus(it->get<std::string>());
        if (status)
            script.dependencyStatus = *status;
        else
            Debug::LogError(
                ServiceHub::SettingsWhere(AnalyticsClient::kService, "dependencyStatus") +
                ": unknown status " + DumpJson(*it) + "; the setting is ignored");
    }
    return script;
}

AnalyticsClient::AnalyticsClient(ServiceHub& hub) : hub_(hub) {
    if (const Json* section = hub.Settings(kService))
        script_ = ReadAnalyticsScript(*section);
}

AnalyticsClient& AnalyticsClient::Instance() {
    return ServiceHub::Current().Client<AnalyticsClient>();
}

void AnalyticsClient::SetScript(AnalyticsScript script) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

void AnalyticsClient::CheckAndFixDependencies(DependencyCallback done) {
    AnalyticsScript script;
    {
        // Count and copy share one lock, released before the hub is called. A SetScript made while
        // an answer is pending therefore affects later checks only.
        std::lock_guard lock(mutex_);
        ++checks_;
        script = script_;
    }
    hub_.Answer(script.dependencies, kService, "CheckAndFixDependencies", nullptr,
                [done = std::move(done), status = script.dependencyStatus] {
                    if (done)
                        done(status);
                });
}

void AnalyticsClient::LogEvent(const std::string& name,
                               std::vector<AnalyticsParameter> parameters) {
    // Uses the journal of this client's own hub, not that of ServiceHub::Current().
    hub_.Client<AnalyticsJournal>().Append(
        {kService, AnalyticsRecordKind::Event, name, std::move(parameters)});
}

void AnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    // The text becomes the single parameter "value": setting "level" to "5" journals the string
    // "5", not a number.
    hub_.Client<AnalyticsJournal>().Append(
        {kService, AnalyticsRecordKind::UserProperty, name, {{"value", value}}});
}

int AnalyticsClient::DependencyChecks() const {
    std::lock_guard lock(mutex_);
    return checks_;
}

}  // namespace engine::services
