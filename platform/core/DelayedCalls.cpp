#include "core/DelayedCalls.h"

#include <algorithm>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Guard.h"

namespace engine {

std::shared_ptr<InvokeEntry> DelayedCalls::Add(Component& owner, const InvokeKey& key,
                                               std::function<void()> call, float delay,
                                               float period) {
    const TimeState& clocks = Engine::Current().Clocks();
    auto entry = std::make_shared<InvokeEntry>();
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
    std::vector<std::shared_ptr<InvokeEntry>> notYet;
    while (!heap_.empty() && heap_.top()->due <= clocks.gameTime + kTimeEpsilon) {
        std::shared_ptr<InvokeEntry> e = heap_.top();
        heap_.pop();
        if (e->cancelled) continue;
        if (e->readyFrame > clocks.frameCount) {
            notYet.push_back(std::move(e));
            continue;
        }
        Component* owner = e->owner;
        auto call = e->call;  // the entry may be cancelled by its own call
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
        CallGuarded(owner, "Invoke", call);
    }
    for (auto& e : notYet)
        if (!e->cancelled) heap_.push(std::move(e));
}

}  // namespace engine
