#pragma once
// ServiceHub: the base every simulated outside service stands on. One hub per engine (an engine
// module; nothing process-wide), so two engines in one process share no client, answer or
// setting. It owns:
//   - the service clients, made on first use as T(ServiceHub&) and destroyed with the hub;
//   - the scripted answers: Answer runs an operation's answer as its AnswerTiming says (at once,
//     after a delay of real time, held until a test releases it, never, on a worker thread the
//     hub owns, once or several times);
//   - the one queue through which every answer reaches game code: callbacks run only in
//     Deliver, on the main thread, which the engine calls once per frame at its input step
//     (before OnFrame); an answer queued by a callback runs in the same delivery. Each callback is
//     guarded: an exception is logged as "Exception in <callback> callback of service <service>:
//     <what>" and the delivery goes on;
//   - the settings file kSettingsFile in the persistent data folder, one JSON object with a
//     section per service, read when the hub is made (ReloadSettings reads it again).
//
// Declaring a new simulated service on the base:
//
//   class AttributionClient {
//     public:
//       using Callback = std::function<void(const std::optional<ServiceError>&)>;
//       static constexpr const char* kService = "Attribution";
//       explicit AttributionClient(ServiceHub& hub) : hub_(hub) {
//           const Json* section = hub.Settings(kService);
//           if (section && section->contains("start"))
//               ReadScriptedAnswer(section->at("start"),
//                                  ServiceHub::SettingsWhere(kService, "start"), start);
//       }
//       void Start(Callback done) {               // game code, main thread
//           hub_.Answer(start.Timing(), kService, "Start",
//                       [this, failed = start.error.has_value()] { if (!failed) started_ = true; },
//                       [done, error = start.error] { if (done) done(error); });
//       }
//       ScriptedAnswer<ServiceError> start;       // tests script it directly
//     private:
//       ServiceHub& hub_;
//       std::atomic<bool> started_{false};        // arrive may run on a worker: lock or atomics
//   };
//   ... ServiceHub::Current().Client<AttributionClient>().Start(onStarted);
//
// Lifetime traps: the hub joins its workers before its clients die, so an arrive step may use
// its client; callbacks must not wait for a worker (the delivery holds the queue's lock, so
// JoinWorkers refuses inside one).

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ScriptedAnswer.h"

namespace engine::services {

/// The per-engine base of the simulated outside services.
class ServiceHub : public EngineModule {
  public:
    /// The settings file, in the persistent data folder (a copy there wins over the shipped one).
    static constexpr const char* kSettingsFile = "SimulatedServices.json";

    /// A hub for engine; reads the settings file.
    explicit ServiceHub(Engine& engine);
    /// Joins the workers, drops what is queued or held, then destroys the clients.
    ~ServiceHub() override;
    ServiceHub(const ServiceHub&) = delete;
    ServiceHub& operator=(const ServiceHub&) = delete;

    /// The current engine's hub (main thread); throws std::logic_error without an engine.
    static ServiceHub& Current();

    /// The client of type T, made on first use as T(*this) (main thread); lives as long as the hub.
    template <class T>
    T& Client();
    /// The client of type T when it was made already, else null.
    template <class T>
    T* FindClient();

    /// Queues callback to run in the next delivery on the main thread (any thread).
    void Post(std::string service, std::string callback, std::function<void()> fn);
    /// Runs one scripted answer: arrive runs when it arrives (inside this call, on a worker, or
    /// when due or released), then deliver is queued timing.times times. Never: neither runs.
    void Answer(const AnswerTiming& timing, std::string service, std::string callback,
                std::function<void()> arrive, std::function<void()> deliver);

    /// Lets the due delayed answers arrive, then runs every queued callback (main thread; the
    /// frame does this). Returns how many callbacks ran.
    std::size_t Deliver();
    /// Makes the held answers (delayed without a delay) of service arrive now, or of every
    /// service when it is empty; their callbacks run at the next delivery. Returns how many.
    int ReleaseHeld(std::string_view service = {});
    /// Waits until every worker answer started so far has arrived (main thread; inside a
    /// callback it logs an error and does not wait, since a worker may be queued behind it).
    void JoinWorkers();
    /// Drops the held and queued answers of service (every service when empty), after joining
    /// the workers; nothing of them runs.
    void DropPending(std::string_view service = {});
    /// Callbacks waiting for a delivery (any thread).
    std::size_t QueuedCount() const;
    /// Answers held or waiting for their delay (any thread).
    std::size_t HeldCount() const;

    /// The settings-file section of service (an object), or null.
    const Json* Settings(std::string_view service) const;
    /// "SimulatedServices.json: <service>.<key>", for log lines about a bad setting.
    static std::string SettingsWhere(std::string_view service, std::string_view key);
    /// Reads the settings file again (clients made before keep what they read).
    void ReloadSettings();
    /// Sets the file read when the data folder has no settings file (the game's shipped sample;
    /// empty: none), then reads the settings again.
    void SetShippedSettings(std::filesystem::path file);

  private:
    struct Delivery {
        std::string service;
        std::string callback;
        std::function<void()> fn;
    };
    struct Held {
        std::string service;
        double due = -1;  // real time; negative: until released
        std::function<void()> arrive;
    };
    // Builds what arrives: arrive, then deliver queued times times.
    std::function<void()> Arrival(const AnswerTiming& timing, std::string service,
                                  std::string callback, std::function<void()> arrive,
                                  std::function<void()> deliver);
    void ReleaseDue();

    Engine& engine_;
    MainThreadQueue<Delivery> queue_;
    mutable std::mutex mutex_;  // held_, workers_
    std::vector<Held> held_;
    std::vector<std::thread> workers_;
    Json settings_;
    std::filesystem::path shippedSettings_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> clients_;
};

template <class T>
T& ServiceHub::Client() {
    for (auto& [type, client] : clients_)
        if (type == typeid(T))
            return *static_cast<T*>(client.get());
    auto made = std::make_shared<T>(*this);
    T& ref = *made;
    clients_.emplace_back(typeid(T), std::move(made));
    return ref;
}

template <class T>
T* ServiceHub::FindClient() {
    for (auto& [type, client] : clients_)
        if (type == typeid(T))
            return static_cast<T*>(client.get());
    return nullptr;
}

}  // namespace engine::services
