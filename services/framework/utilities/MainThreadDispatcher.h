#pragma once
// MainThreadDispatcher: the one place where other threads hand work to the main thread.
//
// Any thread appends an item to one static first-in first-out queue under one re-entrant lock (a
// platform MainThreadQueue, whose drain loop the services hub shares; service answers go through
// the hub's own queue, not this one).
// The live dispatcher empties the whole queue once per frame (in OnFrame) while holding that lock,
// starting each item as a routine on itself, so an item's first step runs inside the drain. An
// item queued by main-thread code during a drain (a routine's first step, say) runs in the same
// drain; an item queued by another thread waits for the lock and runs at the next drain. An error
// that escapes an item ends that drain; the lock is released on the way out and what is still
// queued runs at the next drain.
//
// Lifetime trap: the first Instance() call must come from the main thread (it may create a scene
// object); later calls from any thread return the existing dispatcher.

#include <cstddef>
#include <functional>
#include <future>

#include "platform/core/Core.h"
#include "platform/services/Services.h"

namespace Orvik::Utilities {

/// The framework's hand-off of work to the engine's main thread.
class MainThreadDispatcher : public engine::Component {
  public:
    MainThreadDispatcher() = default;
    ~MainThreadDispatcher() override;

    /// The live dispatcher; when none lives, creates "Main Thread Dispatcher" (main thread only).
    static MainThreadDispatcher* Instance();

    /// Queues routine to be started on this dispatcher at the next drain (any thread).
    void RunOnMainThread(engine::Routine routine);
    /// Queues action; it runs at the next drain as a one-frame routine, never at once (any thread).
    void RunOnMainThread(std::function<void()> action);
    /// Queues action like RunOnMainThread; the future turns true after it ran, or holds its error.
    std::future<bool> RunOnMainThreadAsync(std::function<void()> action);

    /// Number of items waiting for a drain (any thread).
    static std::size_t PendingCount();
    /// Drops every waiting item unrun (tests and shutdown; the queue outlives engines).
    static void DiscardPending();

    /// Registers this dispatcher and keeps its object across scene loads; a second one removes
    /// itself (its scene object stays).
    void OnCreate() override;
    /// Drains the queue (the registered dispatcher only).
    void OnFrame() override;
    /// Clears the registration when it is this dispatcher.
    void OnDestroyed() override;

  protected:
    /// One queued step: receives the dispatcher that drains it.
    using Item = std::function<void(MainThreadDispatcher& drainer)>;
    /// Appends a raw item under the queue's lock; the queueing operations build on it.
    static void EnqueueItem(Item item);

  private:
    /// Invokes a at its first step, waits one frame and ends.
    static engine::Routine ActionWrapper(std::function<void()> a);
};

}  // namespace Orvik::Utilities
