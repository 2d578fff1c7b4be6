#pragma once
// GAManager: the analytics facade the game sends its events through.
//
// For now the analytics back-end is not wired: every event is recorded in memory (per engine, so
// each test starts clean) and reported as not sent while the facade is not started, which it
// never is until the analytics service exists. Tests mark it started with SetStartedForTesting.
// Callers that must not lose an event (the play-time checkpoints) check the returned flag and try
// again later.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Orvik::Firebase::Analytics {

/// One named, typed event parameter.
struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// One event the game asked to send, as recorded.
struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
    /// True when the event passed the gate (the analytics service had started).
    bool sent = false;
};

/// The analytics facade (static operations).
class GAManager {
  public:
    /// Sends an event without parameters; true when sent.
    static bool LogEvent(const std::string& eventName);
    /// Sends an event with one text parameter; true when sent.
    static bool LogEvent(const std::string& eventName, const std::string& parameterName,
                         const std::string& parameterValue);
    /// Sends an event with one text parameter (a literal would otherwise pick the bool-like
    /// overloads); true when sent.
    static bool LogEvent(const std::string& eventName, const std::string& parameterName,
                         const char* parameterValue);
    /// Sends an event with one int parameter; true when sent.
    static bool LogEvent(const std::string& eventName, const std::string& parameterName,
                         int parameterValue);
    /// Sends an event with one 64-bit integer parameter; true when sent.
    static bool LogEvent(const std::string& eventName, const std::string& parameterName,
                         std::int64_t parameterValue);
    /// Sends an event with one double parameter; true when sent.
    static bool LogEvent(const std::string& eventName, const std::string& parameterName,
                         double parameterValue);
    /// Sends an event with an ordered parameter list; true when sent.
    static bool LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);

    /// Sends "checkpoint_" + path + "_" + checkpoint, each padded with "0" to two characters at
    /// least; true when sent.
    static bool Checkpoint(int path, int checkpoint);
    /// Checkpoint on path 0.
    static bool Checkpoint(int checkpoint);
    /// The event name of a checkpoint ("checkpoint_01_05" for path 1, id 5).
    static std::string CheckpointName(int path, int checkpoint);

    /// True when events are sent (the analytics service has started); false until then.
    static bool IsStarted();
    /// Marks the facade started or not on the current engine (tests; the service later).
    static void SetStartedForTesting(bool started);
    /// Every event asked for on the current engine, in order, sent or not.
    static const std::vector<LoggedEvent>& RecordedEvents();
    /// Forgets the recorded events of the current engine.
    static void ClearRecordedEvents();
};

}  // namespace Orvik::Firebase::Analytics
