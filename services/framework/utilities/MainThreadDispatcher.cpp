#include "services/framework/utilities/MainThreadDispatcher.h"

#include <memory>
#include <mutex>
#include <utility>

namespace Orvik::Utilities {

namespace {

// The queue is created when the class is first used and outlives every engine. It is the
// platform's main-thread queue, so the drain below is the one drain loop the services hub uses
// too: its lock is re-entrant and held for the whole drain.
engine::services::MainThreadQueue<std::function<void(MainThreadDispatcher&)>>& ExecutionQueue() {
    static engine::services::MainThreadQueue<std::function<void(MainThreadDispatcher&)>> queue;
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
    ExecutionQueue().Post(std::move(item));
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
    return ExecutionQueue().Size();
}

void MainThreadDispatcher::DiscardPending() {
    ExecutionQueue().Clear();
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
    // Main-thread work queued by an item runs in this same drain; an item is taken out before it
    // runs, so a throwing one is not retried.
    ExecutionQueue().Drain([this](Item& item) { item(*this); });
}

void MainThreadDispatcher::OnDestroyed() {
    ClearIfRegistered(this);
}

}  // namespace Orvik::Utilities
