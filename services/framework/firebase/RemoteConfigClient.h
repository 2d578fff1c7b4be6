#pragma once
// RemoteConfigClient: what the game needs from the remote-configuration service (the analytics
// service's remote settings): register defaults, fetch, read the fetch information, activate,
// read values with their source.
//
// The real service answers on its own threads. Every operation may be called from any thread;
// every continuation runs on the main thread: an implementation that answers on another thread
// hands its continuations to the services hub (engine::services::ServiceHub::Post), as
// RemoteConfigLocalClient does, so callers may touch scene objects and assets in them.
//
// The client in use is per engine: Current() (main thread) gives the one set with SetCurrent, or
// makes a RemoteConfigLocalClient that answers from the file RemoteConfigLocalClient::kServerFile
// in the persistent data folder. Nothing here touches the network.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/data/Data.h"
#include "services/framework/firebase/RemoteConfigValue.h"

namespace Orvik::Firebase::RemoteConfig {

/// Outcome of the last fetch, as the fetch information keeps it.
enum class LastFetchStatus : int { Success = 0, Failure = 1, Pending = 2 };
/// Why the last fetch failed.
enum class FetchFailureReason : int { Invalid = 0, Throttled = 1, Error = 2 };
/// How the asynchronous fetch request itself ended.
enum class TaskStatus : int { RanToCompletion = 0, Faulted = 1, Canceled = 2 };

/// The fetch request's end, handed to the fetch continuation.
struct FetchTask {
    TaskStatus status = TaskStatus::RanToCompletion;  ///< How it ended.
    /// True when the request was cancelled.
    bool IsCanceled() const { return status == TaskStatus::Canceled; }
    /// True when the request ended with an error.
    bool IsFaulted() const { return status == TaskStatus::Faulted; }
};

/// The client's fetch information.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;  ///< Last fetch outcome.
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;  ///< When failed.
    engine::DateTime throttledEndTime;  ///< UTC end of a throttle (when throttled).
    engine::DateTime fetchTime;         ///< UTC time of the last successful fetch.
};

/// One default value: a number, a flag or a text (records travel as their JSON text).
using DefaultValue = std::variant<bool, std::int64_t, double, std::string>;
/// Defaults by key.
using ConfigDefaults = std::map<std::string, DefaultValue>;

/// The remote-configuration client.
class RemoteConfigClient {
  public:
    virtual ~RemoteConfigClient() = default;

    /// Replaces the defaults; done runs once they are set (main thread).
    virtual void SetDefaultsAsync(ConfigDefaults defaults, std::function<void()> done) = 0;
    /// Fetches the server's values unless a fetch younger than cacheExpiration is kept; done
    /// gets the request's end (main thread). Fetched values apply only after ActivateAsync.
    virtual void FetchAsync(engine::TimeSpan cacheExpiration,
                            std::function<void(FetchTask)> done) = 0;
    /// The fetch information (any thread).
    virtual ConfigInfo Info() const = 0;
    /// Makes the last fetched values the active ones; done gets whether anything changed (main
    /// thread).
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    /// The active value of key: remote, else default, else static (any thread).
    virtual ConfigValue GetValue(const std::string& key) const = 0;

    /// The current engine's client (main thread); a RemoteConfigLocalClient unless one was set.
    /// Null without a current engine.
    static std::shared_ptr<RemoteConfigClient> Current();
    /// Makes client the current engine's client (tests; null goes back to the local client).
    static void SetCurrent(std::shared_ptr<RemoteConfigClient> client);
};

/// Text of a default value as the service keeps it ("true", "20", "0.5", the text).
std::string DefaultValueText(const DefaultValue& value);

}  // namespace Orvik::Firebase::RemoteConfig
