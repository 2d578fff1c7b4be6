/*
 * Turns settings-file JSON into typed values under one policy: a bad value is logged with its path
 * and leaves the caller's target as it was. The timing and error readers also return false so that
 * a caller can tell, while the ReadSetting functions only log. Mode names are parsed by comparing
 * with the names AnswerModeName writes, so the two directions cannot drift apart.
 */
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
    // Reached only by a value outside the enum, such as a cast integer.
    return "Immediate";
}

std::optional<AnswerMode> ParseAnswerMode(std::string_view name) {
    // A new mode has to join this list as well as the switch above, or its name will not parse.
    // The match is exact, so "delayed" gives none.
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
    // A bad key does not stop the others: {"mode": "Later", "delaySeconds": 2} keeps the old mode,
    // stores 2 and returns false.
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
        // A value that is not a number becomes -1, so it fails the same range test as a negative
        // delay.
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
            // The range was checked in 64 bits, so this narrowing cannot lose anything. A count of
            // 0 is accepted.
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
    // Filled on the side and handed over only when both keys are good: {"code": 5, "message": 7}
    // leaves the caller's error untouched. A missing key gives code 0 or an empty message, not the
    // caller's earlier value.
    ServiceError read;
    if (auto it = json.find("code"); it != json.end()) {
        // Compared before narrowing, since a code such as 3000000000 does not fit in an int.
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

namespace {

// The value of key in json when it is there, else none.
const Json* Setting(const Json& json, const char* key) {
    // A non-object counts as having no keys, so the readers below stay silent about it; callers
    // that want it logged use IsSettingObject first. The returned pointer points into json and
    // lasts only as long as that value is left unchanged.
    if (!json.is_object())
        return nullptr;
    auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

void Expected(const std::string& where, const char* key, const char* what) {
    Debug::LogError(where + "." + key + ": expected " + what);
}

}  // namespace

bool IsSettingObject(const Json& json, const std::string& where) {
    if (json.is_object())
        return true;
    Debug::LogError(where + ": expected an object");
    return false;
}

void ReadSettingFlag(const Json& json, const char* key, const std::string& where, bool& out) {
    if (const Json* value = Setting(json, key)) {
        // Only a real boolean passes; 1 or "true" is logged and the flag stays.
        if (value->is_boolean())
            out = value->get<bool>();
        else
            Expected(where, key, "true or false");
    }
}

void ReadSettingText(const Json& json, const char* key, const std::string& where,
                     std::string& out) {
    if (const Json* value = Setting(json, key)) {
        if (value->is_string())
            out = value->get<std::string>();
        else
            Expected(where, key, "a text");
    }
}

void ReadSettingAmount(const Json& json, const char* key, const std::string& where, double& out) {
    if (const Json* value = Setting(json, key)) {
        // The kind is tested first because get<double>() throws on a text. Zero is allowed.
        if (value->is_number() && value->get<double>() >= 0)
            out = value->get<double>();
        else
            Expected(where, key, "a number not below 0");
    }
}

void ReadSettingCount(const Json& json, const char* key, const std::string& where, long long& out) {
    if (const Json* value = Setting(json, key)) {
        // A number written with a fraction is refused instead of rounded, so 1500.5 leaves the old
        // count in place.
        if (value->is_number_integer() && value->get<long long>() >= 0)
            out = value->get<long long>();
        else
            Expected(where, key, "a whole number not below 0");
    }
}

}  // namespace engine::services
