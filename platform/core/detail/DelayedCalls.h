#pragma once
// DelayedCalls: the engine's Invoke / CallRepeating queue (game time). Pending calls wait in a
// min-heap on (due time, sequence) whose items carry their keys inline, so ordering never
// follows a pointer, a frame where nothing is due costs a look at the top only, and moving an
// item never touches a reference count. A call that comes due again at once (a repeating call
// whose period is 0 or shorter than the frame, the common case for per-frame work) goes to an
// ordered run instead of the heap when it sorts after the run's last item: the next frame takes
// it from the front in O(1), merged with the heap by the same keys, so the due order is the same
// as with the heap alone. Cancelled entries stay queued, flagged, and are dropped when they
// surface. An entry calls its method through a plain function made for the component's type,
// which reads the method pointer back from the entry's own key: no callable object is stored,
// copied or reached through a second allocation.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/CallKey.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;

/// One pending delayed call.
struct DelayedCallEntry {
    CallKey key;
    Component* owner = nullptr;  // valid while !cancelled (the owner cancels on death)
    void (*invoke)(Component&, const CallKey&) = nullptr;  // calls key's method on owner
    double due = 0;                                        // game time
    int readyFrame = 0;  // never fires in the frame it was scheduled
    float period = -1;   // < 0: once
    std::uint64_t sequence = 0;
    bool cancelled = false;
};

/// The engine's delayed-call queue.
class DelayedCalls {
  public:
    /// Schedules an entry; the owner keeps it for IsCallPending and cancellation.
    std::shared_ptr<DelayedCallEntry> Add(Component& owner, const CallKey& key,
                                          void (*invoke)(Component&, const CallKey&), float delay,
                                          float period);
    /// Step 6: runs every entry that is due now, in due-time order.
    void RunDue();
    /// Number of queued entries (cancelled ones included until they surface).
    std::size_t QueuedCount() const { return heap_.size() + (soon_.size() - soonHead_); }

  private:
    struct Item {
        double due;
        std::uint64_t sequence;
        std::shared_ptr<DelayedCallEntry> entry;
    };
    static bool Before(const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    }
    struct Later {
        bool operator()(const Item& a, const Item& b) const { return Before(b, a); }
    };
    void Push(Item item);
    /// Queues an item for a later RunDue: on the ordered run when it sorts last there.
    void Requeue(Item&& item) {
        if (!requeued_.empty() && Before(item, requeued_.back()))
            Push(std::move(item));  // out of order: the heap sorts it
        else
            requeued_.push_back(std::move(item));
    }

    std::vector<Item> heap_;  // a min-heap by Later
    std::vector<Item> soon_;  // ordered by Before, consumed from soonHead_
    std::size_t soonHead_ = 0;
    std::vector<Item> requeued_;  // this RunDue's re-queued items, in the order they ran
    std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
