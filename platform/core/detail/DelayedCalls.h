#pragma once
// DelayedCalls: the engine's Invoke / CallRepeating queue (game time). A min-heap on the due
// time, so a frame where nothing is due costs a look at the top only. Cancelled entries stay in
// the heap, flagged, and are dropped when they surface.

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "platform/core/CallKey.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;

/// One pending delayed call.
struct DelayedCallEntry {
    CallKey key;
    Component* owner = nullptr;  // valid while !cancelled (the owner cancels on death)
    std::function<void()> call;
    double due = 0;      // game time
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
                                          std::function<void()> call, float delay, float period);
    /// Step 6: runs every entry that is due now, in due-time order.
    void RunDue();
    /// Number of entries in the heap (cancelled ones included until they surface).
    std::size_t QueuedCount() const { return heap_.size(); }

  private:
    struct Later {
        bool operator()(const std::shared_ptr<DelayedCallEntry>& a,
                        const std::shared_ptr<DelayedCallEntry>& b) const {
            if (a->due != b->due)
                return a->due > b->due;
            return a->sequence > b->sequence;
        }
    };
    std::priority_queue<std::shared_ptr<DelayedCallEntry>,
                        std::vector<std::shared_ptr<DelayedCallEntry>>, Later>
        heap_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace engine
