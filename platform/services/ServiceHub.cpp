/*
 * Carries scripted service answers from the request to the game callback. Answer wraps an answer's
 * two steps in one closure, then runs it at once, parks it in held_ or gives it to a thread in
 * workers_; when the closure runs, it puts the callback in queue_. Deliver moves due answers out
 * of held_ and then drains queue_, so callbacks wait for a delivery even when the answer itself
 * was immediate. mutex_ guards held_ and workers_, and arrive steps run outside it because they
 * may call Answer, which takes the same lock. Settings are kept apart from this flow and are
 * replaced whole on each reload.
 */
#include "platform/services/ServiceHub.h"

#include <algorithm>
#include <exception>

namespace engine::services {

ServiceHub::ServiceHub(Engine& engine) : engine_(engine) {
    engine.Frame().Add(FrameStep::Input, FramePriority::kServiceAnswers, "ServiceHub",
                       [this] { Deliver(); });
    ReloadSettings();
}

ServiceHub::~ServiceHub() {
    // Workers come first: while one runs it can still use a client or add to queue_ and held_. The
    // closures waiting there may also point at clients, so they are destroyed before the clients
    // are.
    JoinWorkers();
    queue_.Clear();
    {
        std::lock_guard lock(mutex_);
        held_.clear();
    }
    // Newest first: a client may use one made before it.
    while (!clients_.empty())
        clients_.pop_back();
}

ServiceHub& ServiceHub::Current() {
    return Engine::Current().GetModule<ServiceHub>();
}

void ServiceHub::Post(std::string service, std::string callback, std::function<void()> fn) {
    queue_.Post({std::move(service), std::move(callback), std::move(fn)});
}

// The count is copied out of timing because the closure can run long after the caller's object is
// gone. With times 2, arrive runs once and deliver is queued twice; with 0, arrive still runs but
// nothing is queued.
std::function<void()> ServiceHub::Arrival(const AnswerTiming& timing, std::string service,
                                          std::string callback, std::function<void()> arrive,
                                          std::function<void()> deliver) {
    return
        [this, times = timing.times, service = std::move(service), callback = std::move(callback),
         arrive = std::move(arrive), deliver = std::move(deliver)] {
            if (arrive)
                arrive();
            for (int i = 0; i < times; ++i)
                Post(service, callback, deliver);
        };
}

void ServiceHub::Answer(const AnswerTiming& timing, std::string service, std::string callback,
                        std::function<void()> arrive, std::function<void()> deliver) {
    if (timing.mode == AnswerMode::Never)
        return;
    // service is copied here, not moved, because the Delayed case still needs it for the Held
    // entry.
    std::function<void()> arrival =
        Arrival(timing, service, std::move(callback), std::move(arrive), std::move(deliver));
    switch (timing.mode) {
        case AnswerMode::Immediate:
            arrival();
            return;
        case AnswerMode::Delayed: {
            // A delay of 1.5 asked at realtime 12 is due at 13.5. A delay of zero or less becomes
            // -1, which ReleaseDue passes over, so the answer waits for ReleaseHeld.
            const double due =
                timing.delaySeconds > 0 ? engine_.Clocks().realtime + timing.delaySeconds : -1;
            std::lock_guard lock(mutex_);
            held_.push_back({std::move(service), due, std::move(arrival)});
            return;
        }
        case AnswerMode::WorkerThread: {
            // The lock spans both starting the thread and storing it, so JoinWorkers cannot look
            // at workers_ between the two and miss a running worker.
            std::lock_guard lock(mutex_);
            workers_.emplace_back(std::move(arrival));
            return;
        }
        case AnswerMode::Never:
            return;
    }
}

void ServiceHub::ReleaseDue() {
    const double now = engine_.Clocks().realtime;
    std::vector<Held> due;
    {
        std::lock_guard lock(mutex_);
        // At now = 10, held dues of 12, 9, -1 and 8 split into 9, 8 to run and 12, -1 to stay. The
        // sort below then runs 8 before 9, and equal dues keep the order they were asked in.
        auto firstLater = std::stable_partition(held_.begin(), held_.end(), [now](const Held& h) {
            return h.due >= 0 && h.due <= now;
        });
        due.assign(std::make_move_iterator(held_.begin()), std::make_move_iterator(firstLater));
        held_.erase(held_.begin(), firstLater);
    }
    // Earliest first; arrive steps may ask again, so they run outside the lock.
    std::stable_sort(due.begin(), due.end(),
                     [](const Held& a, const Held& b) { return a.due < b.due; });
    for (Held& h : due)
        h.arrive();
}

std::size_t ServiceHub::Deliver() {
    // Runs before the drain so that an answer falling due this frame has its callback called in
    // this same delivery.
    ReleaseDue();
    return queue_.Drain([](Delivery& d) {
        if (!d.fn)
            return;
        try {
            d.fn();
        } catch (...) {
            // Building the message or logging it can throw too; swallowing that keeps one bad
            // callback from stopping the rest of the queue.
            try {
                Debug::LogException(std::current_exception(), d.callback + " callback",
                                    "service " + d.service);
            } catch (...) {
            }
        }
    });
}

int ServiceHub::ReleaseHeld(std::string_view service) {
    std::vector<Held> released;
    {
        std::lock_guard lock(mutex_);
        // The predicate picks what stays. An answer with a real due time stays even when its
        // service matches, since its delay is still running.
        auto kept = std::stable_partition(held_.begin(), held_.end(), [service](const Held& h) {
            return !(h.due < 0 && (service.empty() || h.service == service));
        });
        released.assign(std::make_move_iterator(kept), std::make_move_iterator(held_.end()));
        held_.erase(kept, held_.end());
    }
    for (Held& h : released)
        h.arrive();
    // Counts answers, not callbacks: one answer with times 3 adds 1 here and 3 to the queue.
    return static_cast<int>(released.size());
}

void ServiceHub::JoinWorkers() {
    if (queue_.DrainingOnThisThread()) {
        // A worker may be waiting to queue its answer behind this very delivery.
        Debug::LogError(
            "ServiceHub: waiting for worker answers inside a service callback would never end; "
            "the workers are not waited for");
        return;
    }
    // A worker may start another (an arrive step asking again), so join until none is left.
    for (;;) {
        // The threads are swapped into a local list and joined without the lock, because a worker
        // that calls Answer may need mutex_ before it can finish.
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        if (workers.empty())
            return;
        for (std::thread& worker : workers)
            if (worker.joinable())
                worker.join();
    }
}

void ServiceHub::DropPending(std::string_view service) {
    // Joining first lets finished workers put their answers in queue_ or held_, where the filters
    // below can find them.
    JoinWorkers();
    // Declared outside the locked block so the dropped closures, and whatever they captured, are
    // destroyed after mutex_ is released.
    std::vector<Held> dropped;
    {
        std::lock_guard lock(mutex_);
        auto kept = std::stable_partition(held_.begin(), held_.end(), [service](const Held& h) {
            return !(service.empty() || h.service == service);
        });
        dropped.assign(std::make_move_iterator(kept), std::make_move_iterator(held_.end()));
        held_.erase(kept, held_.end());
    }
    queue_.RemoveUnless(
        [service](const Delivery& d) { return !(service.empty() || d.service == service); });
}

std::size_t ServiceHub::QueuedCount() const {
    return queue_.Size();
}

std::size_t ServiceHub::HeldCount() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

// The result points into settings_, so it must not be kept across ReloadSettings, which replaces
// that object.
const Json* ServiceHub::Settings(std::string_view service) const {
    if (!settings_.is_object())
        return nullptr;
    auto it = settings_.find(std::string(service));
    if (it == settings_.end() || !it->is_object())
        return nullptr;
    return &*it;
}

std::string ServiceHub::SettingsWhere(std::string_view service, std::string_view key) {
    std::string where = kSettingsFile;
    where += ": ";
    where += service;
    if (!key.empty()) {
        where += '.';
        where += key;
    }
    return where;
}

void ServiceHub::SetShippedSettings(std::filesystem::path file) {
    shippedSettings_ = std::move(file);
    ReloadSettings();
}

void ServiceHub::ReloadSettings() {
    // Starting from an empty object means every early return below leaves no sections, and
    // Settings then gives null for any service.
    settings_ = Json::object();
    std::filesystem::path path = engine_.App().persistentDataPath / kSettingsFile;
    std::error_code error;
    // The shipped file is a fallback for an absent file, not a broken one: if the data folder's
    // copy exists but does not parse, the shipped file is not tried.
    if (!std::filesystem::is_regular_file(path, error))
        path = shippedSettings_;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return;  // no file: every service answers as its code defaults say
    const FileResult read = Files::ReadAllText(path);
    if (!read) {
        Debug::LogError(std::string(kSettingsFile) + ": " + read.error +
                        "; the services answer as their defaults say");
        return;
    }
    JsonParseResult parsed = ParseJson(read.text);
    if (!parsed.ok || !parsed.value.is_object()) {
        Debug::LogError(
            std::string(kSettingsFile) + ": " +
            (parsed.ok ? std::string("expected an object of service sections") : parsed.error) +
            "; the services answer as their defaults say");
        return;
    }
    // Bad sections are logged but stay in settings_; Settings checks the type again on lookup and
    // gives null for them.
    for (auto it = parsed.value.begin(); it != parsed.value.end(); ++it)
        if (!it.value().is_object())
            Debug::LogError(SettingsWhere(it.key(), "") + ": expected an object; ignored");
    settings_ = std::move(parsed.value);
}

}  // namespace engine::services
