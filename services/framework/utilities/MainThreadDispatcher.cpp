#include "services/framework/utilities/MainThreadDispatcher.h"

#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace Orvik::Utilities {

namespace {

// The queue and its lock are created when the class is first used and outlive every engine.
// The lock is re-entrant: an item's first step, run under it, may queue more work.
std::recursive_mutex& QueueLock() {
    static std::recursive_mutex lock;
    return lock;
}

std::deque<std::function<void(MainThreadDispatcher&)>>& ExecutionQueue() {
    static std::deque<std::function<void(MainThreadDispatcher&)>> queue;
    return queue;
}

// The registered dispatcher is read from any thread, so it sits behind its own small lock. It is
// cleared by OnDestroyed and, for engines torn down without callbacks, by the destructor, so the
// pointer never dangles.
std::mutex& RegistrationLock() {
    static std::mutex lock;
    return lock;
}

MainThreadDispatcher*& Registered() {
    static MainThreadDispatcher* registered = nullptr;
    return registered;
}

MainThreadDispatcher* ReadRegistered() {
    std::lock_guard lock(RegistrationLock());
    return Registered();
}

void ClearIfRegistered(MainThreadDispatcher* dispatcher) {
    std::lock_guard lock(RegistrationLock());
    if (Registered() == dispatcher)
        Registered() = nullptr;
}

}  // namespace

MainThreadDispatcher::~MainThreadDispatcher() {
    ClearIfRegistered(this);
}

MainThreadDispatcher* MainThreadDispatcher::Instance() {
    if (MainThreadDispatcher* live = ReadRegistered())
        return live;
    engine::SceneObject* object = engine::SceneObject::Create("Main Thread Dispatcher");
    auto* created = object->AddComponent<MainThreadDispatcher>();
    {
        // OnCreate already registered it unless an activation batch delays OnCreate.
        std::lock_guard lock(RegistrationLock());
        if (!Registered())
            Registered() = created;
        return Registered();
    }
}

void MainThreadDispatcher::EnqueueItem(Item item) {
    std::lock_guard lock(QueueLock());
    ExecutionQueue().push_back(std::move(item));
}

void MainThreadDispatcher::RunOnMainThread(engine::Routine routine) {
    engine::Ref<MainThreadDispatcher> through(this);
    auto pending = std::make_shared<engine::Routine>(std::move(routine));
    EnqueueItem([through, pending](MainThreadDispatcher& drainer) {
        // A dispatcher that was removed (a duplicate) or cannot run routines hands its item to
        // the one draining, so no queued item is lost.
        MainThreadDispatcher* target = through.Get();
        if (!target || !target->GetSceneObject().ActiveInHierarchy())
            target = &drainer;
        target->StartRoutine(std::move(*pending));
    });
}

void MainThreadDispatcher::RunOnMainThread(std::function<void()> action) {
    RunOnMainThread(ActionWrapper(std::move(action)));
}

std::future<bool> MainThreadDispatcher::RunOnMainThreadAsync(std::function<void()> action) {
    auto promise = std::make_shared<std::promise<bool>>();
    std::future<bool> future = promise->get_future();
    RunOnMainThread([promise, action = std::move(action)] {
        try {
            action();
            promise->set_value(true);
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return future;
}

engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> a) {
    a();
    co_await engine::NextFrame{};
}

std::size_t MainThreadDispatcher::PendingCount() {
    std::lock_guard lock(QueueLock());
    return ExecutionQueue().size();
}

void MainThreadDispatcher::DiscardPending() {
    std::deque<std::function<void(MainThreadDispatcher&)>> dropped;
    {
        std::lock_guard lock(QueueLock());
        dropped.swap(ExecutionQueue());
    }
    // Items die outside the lock: their captured state may be anything.
}

void MainThreadDispatcher::OnCreate() {
    {
        std::lock_guard lock(RegistrationLock());
        if (Registered() && Registered() != this) {
            engine::Destroy(this);
            return;
        }
        Registered() = this;
    }
    engine::KeepAcrossSceneLoads(&GetSceneObject());
}

void MainThreadDispatcher::OnFrame() {
    if (ReadRegistered() != this)
        return;
    std::lock_guard lock(QueueLock());
    auto& queue = ExecutionQueue();
    // The queue is read again after every item, so main-thread work queued by an item runs in
    // this same drain; an item is taken out before it runs, so a throwing one is not retried.
    while (!queue.empty()) {
        auto item = std::move(queue.front());
        queue.pop_front();
        item(*this);
    }
}

void MainThreadDispatcher::OnDestroyed() {
    ClearIfRegistered(this);
}

}  // namespace Orvik::Utilities
