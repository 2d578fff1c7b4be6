#pragma once
// AdCallbackSlot<Args...>: one event slot of a back-end, empty or holding callbacks that run in
// the order they were added. Back-ends may raise a slot from their network client's thread while
// the main thread adds handlers, so the list is guarded; an Invoke runs over a copy taken at its
// start (a callback added meanwhile runs from the next Invoke on). An exception in a callback
// ends that Invoke and reaches the raiser.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Orvik::Ads {

/// A multicast callback slot.
template <class... Args>
class AdCallbackSlot {
  public:
    /// One callback of the slot.
    using Callback = std::function<void(Args...)>;

    /// Adds a callback at the end (an empty function is ignored).
    void Add(Callback callback) {
        if (!callback)
            return;
        std::lock_guard lock(mutex_);
        callbacks_.push_back(std::move(callback));
    }
    /// Adds a callback at the end.
    AdCallbackSlot& operator+=(Callback callback) {
        Add(std::move(callback));
        return *this;
    }
    /// True when no callback was added.
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return callbacks_.empty();
    }
    /// Number of callbacks.
    int Count() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(callbacks_.size());
    }
    /// Runs every callback in order (nothing when empty).
    void Invoke(Args... args) const {
        std::vector<Callback> copy;
        {
            std::lock_guard lock(mutex_);
            copy = callbacks_;
        }
        for (auto& callback : copy)
            callback(args...);
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Callback> callbacks_;
};

}  // namespace Orvik::Ads
