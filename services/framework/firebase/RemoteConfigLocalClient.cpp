/*
 * Values pass through three stages: a successful fetch fills fetched_, an activation copies it to
 * active_, and lookups read active_ before defaults_. Each request changes this state under
 * mutex_, releases it, and then hands its continuation to the hub. A server value therefore shows
 * up in GetValue after a fetch followed by an activation.
 */
#include "services/framework/firebase/RemoteConfigLocalClient.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/data/Data.h"

namespace Orvik::Firebase::RemoteConfig {

namespace {

// A JSON string loses its quotes here, so the string "5" and the number 5 both become the text 5.
std::string ServerText(const engine::Json& value) {
    return value.is_string() ? value.get<std::string>() : engine::DumpJson(value);
}

engine::DateTime SystemNow() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return engine::DateTime::FromUnixTimeSeconds(seconds.count());
}

}  // namespace

RemoteConfigLocalClient::RemoteConfigLocalClient(std::filesystem::path serverFile,
                                                 engine::services::ServiceHub& hub)
    : serverFile_(std::move(serverFile)), hub_(hub) {
    // Both the section and its "answers" entry are optional; if one is missing, answers_ keeps its
    // default timing.
    if (const engine::Json* section = hub.Settings(kService))
        if (auto it = section->find("answers"); it != section->end())
            engine::services::ReadAnswerTiming(
                *it, engine::services::ServiceHub::SettingsWhere(kService, "answers"), answers_);
}

void RemoteConfigLocalClient::SetServerValues(engine::Json values) {
    std::lock_guard lock(mutex_);
    serverValues_ = std::move(values);
}

void RemoteConfigLocalClient::ScriptFetch(std::optional<FetchScript> script) {
    std::lock_guard lock(mutex_);
    // The script stays in force until it is replaced; an empty optional removes it, and fetches
    // end by the server data again.
    script_ = script;
}

void RemoteConfigLocalClient::SetAnswers(engine::services::AnswerTiming timing) {
    std::lock_guard lock(mutex_);
    answers_ = timing;
}

void RemoteConfigLocalClient::SetFetchTime(engine::DateTime utc) {
    std::lock_guard lock(mutex_);
    fetchTime_ = utc;
}

int RemoteConfigLocalClient::FetchCount() const {
    std::lock_guard lock(mutex_);
    return fetchCount_;
}

engine::TimeSpan RemoteConfigLocalClient::LastCacheExpiration() const {
    std::lock_guard lock(mutex_);
    return lastCacheExpiration_;
}

ConfigDefaults RemoteConfigLocalClient::Defaults() const {
    std::lock_guard lock(mutex_);
    return defaults_;
}

void RemoteConfigLocalClient::SetDefaultsAsync(ConfigDefaults defaults,
                                               std::function<void()> done) {
    {
        // The inner block frees mutex_ before Answer runs, because Answer locks the same
        // non-recursive mutex and would otherwise deadlock.
        std::lock_guard lock(mutex_);
        defaults_ = std::move(defaults);
    }
    Answer("SetDefaultsAsync", std::move(done));
}

// Takes no lock itself, so the caller must hold mutex_. Values given by SetServerValues win over
// the file, even when they are not an object. Failures return before out is touched.
bool RemoteConfigLocalClient::ReadServer(std::map<std::string, std::string>& out) const {
    engine::Json values;
    if (serverValues_) {
        values = *serverValues_;
    } else {
        std::ifstream in(serverFile_);
        if (!in)
            return false;
        std::stringstream text;
        text << in.rdbuf();
        engine::JsonParseResult parsed = engine::ParseJson(text.str());
        if (!parsed.ok)
            return false;
        values = std::move(parsed.value);
    }
    if (!values.is_object())
        return false;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!it.value().is_null())
            out[it.key()] = ServerText(it.value());
    return true;
}

void RemoteConfigLocalClient::FetchAsync(engine::TimeSpan cacheExpiration,
                                         std::function<void(FetchTask)> done) {
    FetchTask task;
    {
        std::lock_guard lock(mutex_);
        ++fetchCount_;
        lastCacheExpiration_ = cacheExpiration;
        std::map<std::string, std::string> values;
        const bool reached = ReadServer(values);
        // A script overrides how the fetch ends, not what it brings: a scripted success without
        // server data fetches an empty set, and activating that empties active_.
        if (script_) {
            task.status = script_->task;
            info_.lastFetchStatus = script_->status;
            info_.lastFetchFailureReason = script_->reason;
            info_.throttledEndTime = script_->throttledEndTime;
        } else {
            task.status = reached ? TaskStatus::RanToCompletion : TaskStatus::Faulted;
            info_.lastFetchStatus = reached ? LastFetchStatus::Success : LastFetchStatus::Failure;
            info_.lastFetchFailureReason =
                reached ? FetchFailureReason::Invalid : FetchFailureReason::Error;
        }
        // The recorded status decides here, not task.status, so a script may pair a cancelled task
        // with a success. On other outcomes the previous fetched_, its pending flag and the fetch
        // time stay.
        if (info_.lastFetchStatus == LastFetchStatus::Success) {
            fetched_ = std::move(values);
            fetchedPending_ = true;
            info_.fetchTime = fetchTime_ ? *fetchTime_ : SystemNow();
        }
    }
    Answer("FetchAsync", [done = std::move(done), task] {
        if (done)
            done(task);
    });
}

ConfigInfo RemoteConfigLocalClient::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

void RemoteConfigLocalClient::ActivateAsync(std::function<void(bool)> done) {
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        // The comparison must come before the copy, or no change would ever be seen. With active a
        // = 1 and fetched a = 2 the answer is true; a second call without a new fetch answers
        // false.
        if (fetchedPending_) {
            changed = fetched_ != active_;
            active_ = fetched_;
            fetchedPending_ = false;
        }
    }
    Answer("ActivateAsync", [done = std::move(done), changed] {
        if (done)
            done(changed);
    });
}

ConfigValue RemoteConfigLocalClient::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // Activation replaces active_ as a whole, so a key the server dropped falls back to its
    // default.
    if (auto it = active_.find(key); it != active_.end())
        return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end())
        return {DefaultValueText(it->second), ValueSource::DefaultValue};
    return {"", ValueSource::StaticValue};
}

void RemoteConfigLocalClient::Answer(const char* operation, std::function<void()> answer) {
    engine::services::AnswerTiming timing;
    {
        // The timing is copied so that the hub is called without mutex_ held.
        std::lock_guard lock(mutex_);
        timing = answers_;
    }
    hub_.Answer(timing, kService, operation, nullptr, std::move(answer));
}

}  // namespace Orvik::Firebase::RemoteConfig
