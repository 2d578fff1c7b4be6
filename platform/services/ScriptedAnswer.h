#pragma once
// The one scripted-answer shape of every simulated outside service: when an answer arrives
// (at once, after a delay, never, from a worker thread), how often the callback is called (a
// library that answers twice) and whether it fails (the error it hands over). Tests set these in
// code; a person sets them in the services settings file (see ServiceHub), where one answer is
//   {"mode": "Delayed", "delaySeconds": 2.5, "times": 2, "error": {"code": 2, "message":
//   "offline"}}
// with every key optional ("mode" one of "Immediate", "Delayed", "Never", "WorkerThread").

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Data.h"

namespace engine::services {

/// When a scripted answer arrives. Whatever the mode, its callback runs on the main thread.
enum class AnswerMode : int {
    Immediate = 0,     ///< Arrives inside the request; its callback runs at the next delivery.
    Delayed = 1,       ///< Arrives after delaySeconds of real time, or when a test releases it.
    Never = 2,         ///< Never arrives; the callback never runs.
    WorkerThread = 3,  ///< Arrives on a worker thread the services hub owns.
};

/// The timing part of a scripted answer.
struct AnswerTiming {
    /// When the answer arrives (default Immediate).
    AnswerMode mode = AnswerMode::Immediate;
    /// Delayed only: real seconds from the request to the arrival; 0 holds it until released.
    double delaySeconds = 0;
    /// How often the callback is called once the answer arrived (2: a library answering twice).
    int times = 1;
};

/// An error a simulated service hands to a callback.
struct ServiceError {
    int code = 0;         ///< Library error code.
    std::string message;  ///< Human-readable message.
};

/// One scripted outcome of an asynchronous operation whose callback may get an Error.
template <class Error>
struct ScriptedAnswer {
    /// When the answer arrives (default Immediate).
    AnswerMode mode = AnswerMode::Immediate;
    /// The error handed to the callback (a failing answer); none = success.
    std::optional<Error> error;
    /// Delayed only: real seconds until it arrives; 0 holds it until released.
    double delaySeconds = 0;
    /// How often the callback is called (default once).
    int times = 1;
    /// The timing part, as the services hub takes it.
    AnswerTiming Timing() const { return {mode, delaySeconds, times}; }
};

/// Name of an answer mode as the settings file writes it ("Immediate", ...).
const char* AnswerModeName(AnswerMode mode);
/// The answer mode of a settings-file name, or none for an unknown name.
std::optional<AnswerMode> ParseAnswerMode(std::string_view name);

/// Reads "mode", "delaySeconds" and "times" of one settings-file answer into timing. A bad value
/// is logged as an error naming where ("SimulatedServices.json: Consent.update.mode") and leaves
/// its part of timing as it was. Returns false when something was bad.
bool ReadAnswerTiming(const Json& json, const std::string& where, AnswerTiming& timing);
/// Reads an optional {"code", "message"} error object; false (logged) when it is malformed.
bool ReadServiceError(const Json& json, const std::string& where, ServiceError& error);

/// Optional settings-file values of a section: when json holds key, a value of the right kind is
/// stored in out; another is logged as an error naming where and key, and out keeps its value.
/// A flag (true or false).
void ReadSettingFlag(const Json& json, const char* key, const std::string& where, bool& out);
/// A text.
void ReadSettingText(const Json& json, const char* key, const std::string& where, std::string& out);
/// A number not below 0.
void ReadSettingAmount(const Json& json, const char* key, const std::string& where, double& out);
/// A whole number not below 0.
void ReadSettingCount(const Json& json, const char* key, const std::string& where, long long& out);

/// True when json is an object; otherwise logs "<where>: expected an object".
bool IsSettingObject(const Json& json, const std::string& where);

/// Reads one settings-file answer (timing and an optional "error") into answer.
template <class Error>
bool ReadScriptedAnswer(const Json& json, const std::string& where, ScriptedAnswer<Error>& answer) {
    AnswerTiming timing = answer.Timing();
    bool ok = ReadAnswerTiming(json, where, timing);
    answer.mode = timing.mode;
    answer.delaySeconds = timing.delaySeconds;
    answer.times = timing.times;
    if (json.is_object() && json.contains("error") && json["error"].is_null()) {
        answer.error.reset();  // an explicit success
    } else if (json.is_object() && json.contains("error")) {
        ServiceError read;
        if (ReadServiceError(json["error"], where + ".error", read)) {
            Error error;
            error.code = read.code;
            error.message = read.message;
            answer.error = std::move(error);
        } else {
            ok = false;
        }
    }
    return ok;
}

/// An optional answer of a section: when json holds key, it is read into answer as above.
template <class Error>
void ReadSettingAnswer(const Json& json, const char* key, const std::string& where,
                       ScriptedAnswer<Error>& answer) {
    if (json.is_object() && json.contains(key))
        ReadScriptedAnswer(json[key], where + "." + key, answer);
}

/// Reads the per-unit scripts of a section at where: "default" into defaults, then each entry of
/// "units" (an object) into scripts, starting from the defaults. readUnit(json, where, script)
/// reads one entry; a "units" that is not an object is logged and nothing of it is read.
template <class Script, class ReadUnit>
void ReadUnitScripts(const Json& section, const std::string& where, Script& defaults,
                     std::map<std::string, Script>& scripts, ReadUnit readUnit) {
    if (section.contains("default"))
        readUnit(section["default"], where + ".default", defaults);
    if (!section.contains("units") || !IsSettingObject(section["units"], where + ".units"))
        return;
    const Json& units = section["units"];
    for (auto it = units.begin(); it != units.end(); ++it) {
        Script script = defaults;
        readUnit(it.value(), where + ".units." + it.key(), script);
        scripts[it.key()] = script;
    }
}

}  // namespace engine::services
