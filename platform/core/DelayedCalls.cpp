#include "platform/core/detail/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"

namespace engine {

namespace {
constexpr std::size_t kLookAhead = 4;
}  // namespace

std::shared_ptr<DelayedCallEntry> DelayedCalls::Add(Component& owner, const CallKey& key,
                                                    void (*invoke)(Component&, const CallKey&),
                                                    float delay, float period) {
    const TimeState& clocks = Engine::Current().Clocks();
    auto entry = std::make_shared<DelayedCallEntry>();
    entry->key = key;
    entry->owner = &owner;
    entry->invoke = invoke;
    entry->due = clocks.gameTime + std::max(0.0f, delay);
    entry->readyFrame = clocks.frameCount + 1;
    entry->period = period;
    entry->sequence = nextSequence_++;
    Push(Item{entry->due, entry->sequence, entry});
    return entry;
}

void DelayedCalls::Push(Item item) {
    heap_.push_back(std::move(item));
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void DelayedCalls::RunDue() {
    const TimeState& clocks = Engine::Current().Clocks();
    const double now = clocks.gameTime + kTimeEpsilon;
    requeued_.clear();
    while (true) {
        // The earlier of the heap's top and the run's front, by the same keys.
        const bool haveSoon = soonHead_ < soon_.size();
        const bool fromHeap =
            !heap_.empty() && (!haveSoon || Before(heap_.front(), soon_[soonHead_]));
        if (!fromHeap && !haveSoon)
            break;
        const Item& next = fromHeap ? heap_.front() : soon_[soonHead_];
        if (next.due > now)
            break;
        Item item;
        if (fromHeap) {
            std::pop_heap(heap_.begin(), heap_.end(), Later{});
            item = std::move(heap_.back());
            heap_.pop_back();
        } else {
            item = std::move(soon_[soonHead_++]);
            // The entries live apart from the run; fetch a few ahead while this one runs.
            if (soonHead_ + kLookAhead < soon_.size())
                __builtin_prefetch(soon_[soonHead_ + kLookAhead].entry.get());
        }
        DelayedCallEntry* e = item.entry.get();
        if (e->cancelled)
            continue;
        if (e->readyFrame > clocks.frameCount) {
            Requeue(std::move(item));  // scheduled this frame: it waits for the next
            continue;
        }
        Component* owner = e->owner;
        // Called in place: the item (or the queue holding it) keeps the entry alive through the
        // call, and cancelling (also by the call itself) only marks it, so the callable is never
        // copied nor freed under us.
        std::shared_ptr<DelayedCallEntry> keep;
        if (e->period >= 0) {
            e->due += e->period;
            e->readyFrame = clocks.frameCount + 1;
            e->sequence = nextSequence_++;
            item.due = e->due;
            item.sequence = e->sequence;
            Requeue(std::move(item));
        } else {
            e->cancelled = true;
            auto& list = owner->invokes_;
            list.erase(std::remove(list.begin(), list.end(), item.entry), list.end());
            keep = std::move(item.entry);
        }
        CallGuarded(owner, "CallLater", [owner, e] { e->invoke(*owner, e->key); });
    }
    // What ran (or waited) this frame goes first on the run for the next; the unread rest of the
    // old run follows only if it still sorts after, else back to the heap.
    if (soonHead_ < soon_.size()) {
        for (std::size_t i = soonHead_; i < soon_.size(); ++i)
            Requeue(std::move(soon_[i]));
    }
    soon_.swap(requeued_);
    soonHead_ = 0;
    requeued_.clear();
}

}  // namespace engine
