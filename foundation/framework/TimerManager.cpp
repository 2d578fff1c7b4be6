/*
 * Runs one-shot timers: Scheduler finds the hub's service and registers a shared timer there, and
 * OnFrame ticks it until it stops. A timer that finishes in one pass stays listed until a later
 * pass erases it.
 */
#include "foundation/framework/TimerManager.h"

#include "foundation/framework/TessikOmnipotent.h"

namespace Tessik {

void TimerManager::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    // Walk by index from the end: callbacks may register timers (appended, not reached now).
    for (size_t i = activeTimers.size(); i-- > 0;) {
        // A callback may also shrink the public list, leaving i past its end.
        if (i >= activeTimers.size())
            continue;
        // The copied pointer keeps the timer alive while its callback changes the list.
        std::shared_ptr<Timer> timer = activeTimers[i];
        if (!timer->IsRunning())
            activeTimers.erase(activeTimers.begin() + static_cast<std::ptrdiff_t>(i));
        else
            timer->Tick(dt);
    }
}

std::shared_ptr<Timer> Scheduler::CreateTimer(float duration, std::function<void()> onComplete) {
    TessikOmnipotent* hub = TessikOmnipotent::Instance();
    TimerManager* manager = hub ? hub->timerManager().Get() : nullptr;
    if (!manager) {
        engine::Debug::Log("tiện ích này chưa được sử dụng");
        return nullptr;
    }
    auto timer = std::make_shared<Timer>(duration, std::move(onComplete));
    manager->RegisterTimer(timer);
    return timer;
}

}  // namespace Tessik
