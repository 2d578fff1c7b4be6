#include "platform/core/detail/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"

namespace engine {

std::shared_ptr<DelayedCallEntry> DelayedCalls::Add(Component& owner, const CallKey& key,
                                                    std::function<void()> call, float delay,
                                                    float period) {
    const TimeState& clocks = Engine::Current().Clocks();
    auto entry = std::make_shared<DelayedCallEntry>();
    entry->key = key;
    entry->owner = &owner;
    entry->call = std::move(call);
    entry->due = clocks.gameTime + std::max(0.0f, delay);
    entry->readyFrame = clocks.frameCount + 1;
    entry->period = period;
    entry->sequence = nextSequence_++;
    heap_.push(entry);
    return entry;
}

void DelayedCalls::RunDue() {
    const TimeState& clocks = Engine::Current().Clocks();
    std::vector<std::shared_ptr<DelayedCallEntry>> notYet;
    while (!heap_.empty() && heap_.top()->due <= clocks.gameTime + kTimeEpsilon) {
        std::shared_ptr<DelayedCallEntry> e = heap_.top();
        heap_.pop();
        if (e->cancelled)
            continue;
        if (e->readyFrame > clocks.frameCount) {
            notYet.push_back(std::move(e));
            continue;
        }
        Component* owner = e->owner;
        // Called in place: e keeps the entry alive through the call, and cancelling (also by
        // the call itself) only marks it, so the callable is never copied nor freed under us.
        const std::function<void()>& call = e->call;
        if (e->period >= 0) {
            e->due += e->period;
            e->readyFrame = clocks.frameCount + 1;
            e->sequence = nextSequence_++;
            notYet.push_back(e);
        } else {
            e->cancelled = true;
            auto& list = owner->invokes_;
            list.erase(std::remove(list.begin(), list.end(), e), list.end());
        }
        CallGuarded(owner, "CallLater", call);
    }
    for (auto& e : notYet)
        if (!e->cancelled)
            heap_.push(std::move(e));
}

}  // namespace engine
