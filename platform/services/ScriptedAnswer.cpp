#include "platform/services/ScriptedAnswer.h"

#include <cmath>
#include <cstdint>

namespace engine::services {

namespace {

void Bad(const std::string& where, const std::string& why) {
    Debug::LogError(where + ": " + why + "; the setting is ignored");
}

}  // namespace

const char* AnswerModeName(AnswerMode mode) {
    switch (mode) {
        case AnswerMode::Immediate:
            return "Immediate";
        case AnswerMode::Delayed:
            return "Delayed";
        case AnswerMode::Never:
            return "Never";
        case AnswerMode::WorkerThread:
            return "WorkerThread";
    }
    return "Immediate";
}

std::optional<AnswerMode> ParseAnswerMode(std::string_view name) {
    for (AnswerMode mode :
         {AnswerMode::Immediate, AnswerMode::Delayed, AnswerMode::Never, AnswerMode::WorkerThread})
        if (name == AnswerModeName(mode))
            return mode;
    return std::nullopt;
}

bool ReadAnswerTiming(const Json& json, const std::string& where, AnswerTiming& timing) {
    if (!json.is_object()) {
        Bad(where, "expected an object");
        return false;
    }
    bool ok = true;
    if (auto it = json.find("mode"); it != json.end()) {
        std::optional<AnswerMode> mode;
        if (it->is_string())
            mode = ParseAnswerMode(it->get<std::string>());
        if (mode) {
            timing.mode = *mode;
        } else {
            Bad(where + ".mode", "unknown answer mode " + DumpJson(*it));
            ok = false;
        }
    }
    if (auto it = json.find("delaySeconds"); it != json.end()) {
        const double seconds = it->is_number() ? it->get<double>() : -1;
        if (std::isfinite(seconds) && seconds >= 0) {
            timing.delaySeconds = seconds;
        } else {
            Bad(where + ".delaySeconds", "expected seconds >= 0, got " + DumpJson(*it));
            ok = false;
        }
    }
    if (auto it = json.find("times"); it != json.end()) {
        // More than a handful of answers to one request is a typing slip, not a script.
        if (it->is_number_integer() && it->get<std::int64_t>() >= 0 &&
            it->get<std::int64_t>() <= 100) {
            timing.times = static_cast<int>(it->get<std::int64_t>());
        } else {
            Bad(where + ".times", "expected a count from 0 to 100, got " + DumpJson(*it));
            ok = false;
        }
    }
    return ok;
}

bool ReadServiceError(const Json& json, const std::string& where, ServiceError& error) {
    if (!json.is_object()) {
        Bad(where, "expected an object with \"code\" and \"message\"");
        return false;
    }
    ServiceError read;
    if (auto it = json.find("code"); it != json.end()) {
        if (!it->is_number_integer() || it->get<std::int64_t>() < INT32_MIN ||
            it->get<std::int64_t>() > INT32_MAX) {
            Bad(where + ".code", "expected an integer, got " + DumpJson(*it));
            return false;
        }
        read.code = static_cast<int>(it->get<std::int64_t>());
    }
    if (auto it = json.find("message"); it != json.end()) {
        if (!it->is_string()) {
            Bad(where + ".message", "expected a text, got " + DumpJson(*it));
            return false;
        }
        read.message = it->get<std::string>();
    }
    error = std::move(read);
    return true;
}

}  // namespace engine::services
