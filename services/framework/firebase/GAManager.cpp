#include "services/framework/firebase/GAManager.h"

#include <cstdio>
#include <utility>

#include "platform/core/Core.h"

namespace Orvik::Firebase::Analytics {

namespace {

// Per-engine state, so a fresh engine (a new run, a new test) starts with nothing recorded.
class AnalyticsRecord : public engine::EngineModule {
  public:
    explicit AnalyticsRecord(engine::Engine&) {}
    bool started = false;
    std::vector<LoggedEvent> events;
};

AnalyticsRecord* Record() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine ? &engine->GetModule<AnalyticsRecord>() : nullptr;
}

bool Send(const std::string& eventName, std::vector<Parameter> parameters) {
    AnalyticsRecord* record = Record();
    if (!record)
        return false;
    const bool sent = record->started;
    record->events.push_back({eventName, std::move(parameters), sent});
    return sent;
}

std::string Padded(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

bool GAManager::LogEvent(const std::string& eventName) {
    return Send(eventName, {});
}

bool GAManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                         const std::string& parameterValue) {
    return Send(eventName, {{parameterName, parameterValue}});
}

bool GAManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                         const char* parameterValue) {
    return Send(eventName, {{parameterName, std::string(parameterValue ? parameterValue : "")}});
}

bool GAManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                         int parameterValue) {
    return Send(eventName, {{parameterName, static_cast<std::int64_t>(parameterValue)}});
}

bool GAManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                         std::int64_t parameterValue) {
    return Send(eventName, {{parameterName, parameterValue}});
}

bool GAManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                         double parameterValue) {
    return Send(eventName, {{parameterName, parameterValue}});
}

bool GAManager::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    return Send(eventName, parameters);
}

std::string GAManager::CheckpointName(int path, int checkpoint) {
    return "checkpoint_" + Padded(path) + "_" + Padded(checkpoint);
}

bool GAManager::Checkpoint(int path, int checkpoint) {
    return LogEvent(CheckpointName(path, checkpoint));
}

bool GAManager::Checkpoint(int checkpoint) {
    return Checkpoint(0, checkpoint);
}

bool GAManager::IsStarted() {
    AnalyticsRecord* record = Record();
    return record && record->started;
}

void GAManager::SetStartedForTesting(bool started) {
    if (AnalyticsRecord* record = Record())
        record->started = started;
}

const std::vector<LoggedEvent>& GAManager::RecordedEvents() {
    static const std::vector<LoggedEvent> none;
    AnalyticsRecord* record = Record();
    return record ? record->events : none;
}

void GAManager::ClearRecordedEvents() {
    if (AnalyticsRecord* record = Record())
        record->events.clear();
}

}  // namespace Orvik::Firebase::Analytics
