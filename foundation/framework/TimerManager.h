#pragma once
// TimerManager: the timer service of the hub. Each frame it walks its timers from the last to the
// first: a stopped one leaves the list, a running one is ticked with the frame's scaled step. A
// timer registered during a pass is first ticked in the next frame.

#include <memory>
#include <vector>

#include "foundation/framework/Timer.h"
#include "platform/core/Core.h"

namespace Tessik {

/// The timer service.
class TimerManager : public engine::Component {
  public:
    /// The registered timers.
    std::vector<std::shared_ptr<Timer>> activeTimers;

    /// Appends timer to activeTimers (a null timer is ignored).
    void RegisterTimer(std::shared_ptr<Timer> timer) {
        if (timer)
            activeTimers.push_back(std::move(timer));
    }
    /// Per frame: removes stopped timers and ticks the running ones.
    void OnFrame() override;

    template <class V>
    void VisitFields(V&) {}
};

/// One-shot timers on the hub's timer service (static).
class Scheduler {
  public:
    /// A running timer registered with the hub, or null (with an info line) without a hub or
    /// timer service.
    static std::shared_ptr<Timer> CreateTimer(float duration, std::function<void()> onComplete);
};

}  // namespace Tessik
