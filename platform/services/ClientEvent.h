#pragma once
// ClientEvent<Args...>: an event a simulated outside library raises and game code subscribes to.
// Raise runs over a copy of the subscribers taken at its start.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::services {

/// A subscribable event of a simulated client (subscribers are never removed; any thread).
template <class... Args>
class ClientEvent {
  public:
    /// Adds a subscriber.
    void Subscribe(std::function<void(Args...)> fn) {
        std::lock_guard lock(mutex_);
        if (fn)
            subscribers_.push_back(std::move(fn));
    }
    /// Number of subscribers.
    int Count() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(subscribers_.size());
    }
    /// Calls every subscriber in order.
    void Raise(Args... args) const {
        std::vector<std::function<void(Args...)>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = subscribers_;
        }
        for (auto& fn : copy)
            fn(args...);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void(Args...)>> subscribers_;
};

}  // namespace engine::services
