#pragma once
// RemoteConfigLocalClient: the remote-configuration client used when no other is set. It never
// touches the network: the "server" is a JSON object of key to value, either set by a test
// (SetServerValues) or read at each fetch from a file (by default "RemoteConfig.json" in the
// persistent data folder; its path is fixed when the client is made, so reading it needs no
// engine on the answering thread).
//
// Without a script, a fetch succeeds when there are server values, and otherwise (no file, an
// unreadable file, text that is not a JSON object) ends faulted with the fetch information
// "failure, error", as a fetch without network does. ScriptFetch makes the next fetches end as
// given instead (cancelled, throttled, pending...). Server texts keep strings as they are and
// write other JSON values as their JSON text; a null is a key the server does not have.
//
// The client stands on the engine's services hub (service "RemoteConfig"): every continuation
// reaches the caller on the main thread through the hub's queue, at its next delivery, and
// arrives as SetAnswers says (at once by default; after a delay, held, never, from a worker
// thread as the real service answers, or twice). The settings file's "RemoteConfig" section
// sets the same: {"RemoteConfig": {"answers": {"mode": "WorkerThread"}}}. Requests change the
// client's state at once; only the continuations wait.

#include <filesystem>
#include <mutex>
#include <optional>

#include "platform/data/Data.h"
#include "platform/services/Services.h"
#include "services/framework/firebase/RemoteConfigClient.h"

namespace Orvik::Firebase::RemoteConfig {

/// Remote-configuration client answering from local data.
class RemoteConfigLocalClient : public RemoteConfigClient {
  public:
    /// The default server file, in the persistent data folder.
    static constexpr const char* kServerFile = "RemoteConfig.json";

    /// The service's name on the hub, in log lines and in the settings file.
    static constexpr const char* kService = "RemoteConfig";

    /// How the next fetches end, overriding what the server data would give.
    struct FetchScript {
        TaskStatus task = TaskStatus::RanToCompletion;            ///< The request's end.
        LastFetchStatus status = LastFetchStatus::Success;        ///< Fetch information status.
        FetchFailureReason reason = FetchFailureReason::Invalid;  ///< Failure reason.
        engine::DateTime throttledEndTime;                        ///< Throttle end (UTC).
    };

    /// A client on hub reading the server values from serverFile (an absolute path) at each
    /// fetch; its answers follow the settings file's "RemoteConfig" section when there is one.
    explicit RemoteConfigLocalClient(
        std::filesystem::path serverFile,
        engine::services::ServiceHub& hub = engine::services::ServiceHub::Current());
    RemoteConfigLocalClient(const RemoteConfigLocalClient&) = delete;
    RemoteConfigLocalClient& operator=(const RemoteConfigLocalClient&) = delete;

    /// Uses these server values (a JSON object) instead of the file.
    void SetServerValues(engine::Json values);
    /// Makes every later fetch end as script says; none goes back to the server data's answer.
    void ScriptFetch(std::optional<FetchScript> script);
    /// How later continuations arrive (default: at once, delivered once).
    void SetAnswers(engine::services::AnswerTiming timing);
    /// The time stamped on successful fetches (default: the system clock at the fetch).
    void SetFetchTime(engine::DateTime utc);

    /// Number of fetch requests so far.
    int FetchCount() const;
    /// Cache age of the last fetch request.
    engine::TimeSpan LastCacheExpiration() const;
    /// The defaults set last.
    ConfigDefaults Defaults() const;

    // The client operations, as RemoteConfigClient describes them.
    /// Keeps the defaults, then answers.
    void SetDefaultsAsync(ConfigDefaults defaults, std::function<void()> done) override;
    void FetchAsync(engine::TimeSpan cacheExpiration, std::function<void(FetchTask)> done) override;
    /// The last fetch's information.
    ConfigInfo Info() const override;
    /// Makes the last successful fetch active, then answers whether values changed.
    void ActivateAsync(std::function<void(bool)> done) override;
    /// Active remote value, else default, else static.
    ConfigValue GetValue(const std::string& key) const override;

  private:
    // Reads the server values; false when there is nothing to fetch (no network).
    bool ReadServer(std::map<std::string, std::string>& out) const;
    // Hands answer to the hub as answers_ says; operation names it in log lines.
    void Answer(const char* operation, std::function<void()> answer);

    mutable std::mutex mutex_;
    std::filesystem::path serverFile_;
    std::optional<engine::Json> serverValues_;
    std::optional<FetchScript> script_;
    std::optional<engine::DateTime> fetchTime_;
    engine::services::ServiceHub& hub_;
    engine::services::AnswerTiming answers_;
    ConfigDefaults defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetchedPending_ = false;
    ConfigInfo info_;
    int fetchCount_ = 0;
    engine::TimeSpan lastCacheExpiration_;
};

}  // namespace Orvik::Firebase::RemoteConfig
