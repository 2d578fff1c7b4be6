#pragma once
// MainThreadQueue: the one hand-off of work from any thread to the main thread, and its drain
// loop. The services hub delivers every simulated-service answer through one of these, and the
// game's main-thread dispatcher keeps its own static one; both drain through Drain below.
//
// Any thread appends an item under one re-entrant lock. Drain runs on the main thread and holds
// that lock for the whole drain: an item the draining thread queues while it drains (an answer
// that asks again, say) runs in the same drain; an item queued by another thread waits at the
// lock and runs at the next drain. Each item is taken out before it runs, so an item whose error
// escapes run is not retried: that error ends the drain, the lock is released on the way out and
// what is still queued runs at the next drain. A drain started from inside a drain does nothing.
//
// Lifetime trap: an item that blocks on another thread's Post deadlocks (the drain holds the
// lock); items must not wait for workers.

#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::services {

/// A first-in first-out queue that any thread fills and the main thread drains.
template <class Item>
class MainThreadQueue {
  public:
    /// Appends item (any thread; waits while another thread drains).
    void Post(Item item) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    /// Takes out and runs every item, oldest first, through run(Item&) until the queue is empty,
    /// including items this thread queues meanwhile. Returns how many ran; 0 when nested.
    template <class Run>
    std::size_t Drain(Run&& run) {
        std::lock_guard lock(mutex_);
        if (draining_)
            return 0;
        draining_ = true;
        drainer_ = std::this_thread::get_id();
        struct EndOfDrain {
            bool& draining;
            ~EndOfDrain() { draining = false; }
        } end{draining_};
        std::size_t ran = 0;
        while (!items_.empty()) {
            Item item = std::move(items_.front());
            items_.pop_front();
            run(item);
            ++ran;
        }
        return ran;
    }

    /// Removes the items for which keep(item) is false, unrun; returns how many went.
    template <class Keep>
    std::size_t RemoveUnless(Keep&& keep) {
        std::deque<Item> removed;
        {
            std::lock_guard lock(mutex_);
            std::deque<Item> kept;
            for (Item& item : items_)
                (keep(item) ? kept : removed).push_back(std::move(item));
            items_.swap(kept);
        }
        // Items die outside the lock: their captured state may be anything.
        return removed.size();
    }

    /// True while the calling thread runs a drain of this queue (it must not wait for posters).
    bool DrainingOnThisThread() const {
        std::lock_guard lock(mutex_);
        return draining_ && drainer_ == std::this_thread::get_id();
    }

    /// Number of items waiting (any thread).
    std::size_t Size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

    /// Drops every waiting item unrun.
    void Clear() {
        std::deque<Item> dropped;
        {
            std::lock_guard lock(mutex_);
            dropped.swap(items_);
        }
    }

  private:
    mutable std::recursive_mutex mutex_;
    std::deque<Item> items_;
    bool draining_ = false;
    std::thread::id drainer_;
};

}  // namespace engine::services
