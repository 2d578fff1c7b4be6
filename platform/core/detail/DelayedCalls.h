#pragma once
// DelayedCalls: the engine's Invoke / CallRepeating queue (game time). Pending calls wait in a
// min-heap on (due time, sequence) whose items carry their keys inline, so ordering never
// follows a pointer, and a frame where nothing is due costs a look at the top only. A call that
// comes due again at once (a repeating call whose period is 0 or shorter than the frame, the
// common case for per-frame work) goes to an ordered run instead of the heap when it sorts after
// the run's last entry: the next frame takes it from the front in O(1), merged with the heap by
// the same keys, so the due order is the same as with the heap alone. Nothing that ran or waited
// is looked at again in the same frame (a call scheduled by a call waits for the next frame even
// when it sorts first).
//
// Entries: one cache line each (the due path reads nothing else but the owner it calls), kept in
// chunks owned by the queue and reused through a free list, so calls scheduled one after another
// lie one after another and a frame that runs them streams through them. An entry calls its method
// through a plain function made for the component's type, which reads the method pointer back from
// the entry's key. The owner lists its live entries (for IsCallPending and cancelling) through
// handles that share the chunks' ownership, so an owner that outlives the queue still writes to
// live memory; a cancelled entry has no owner, leaves that list at once, stays queued and is
// reused once it surfaces.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/CallKey.h"

namespace engine {

class Component;

/// One pending delayed call (one cache line).
struct alignas(64) DelayedCallEntry {
    Component* owner = nullptr;  // none once cancelled (the owner cancels on death)
    void (*invoke)(Component&, const CallKey&) = nullptr;  // calls key's method on owner
    double due = 0;                                        // game time
    std::uint64_t sequence = 0;                            // ties of due go to the lower
    CallKey key;
    int readyFrame = 0;  // never fires in the frame it was scheduled
    float period = -1;   // < 0: once
};

/// The engine's delayed-call queue.
class DelayedCalls {
  public:
    /// An empty queue.
    DelayedCalls() = default;
    /// Not copyable: owners hold its entries.
    DelayedCalls(const DelayedCalls&) = delete;
    /// Not copyable.
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    /// Schedules an entry; the owner lists the handle for IsCallPending and cancellation (the
    /// entry is the owner's while it has that owner).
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
        DelayedCallEntry* entry;
    };
    static bool Before(double dueA, std::uint64_t seqA, double dueB, std::uint64_t seqB) {
        return dueA != dueB ? dueA < dueB : seqA < seqB;
    }
    struct Later {
        bool operator()(const Item& a, const Item& b) const {
            return Before(b.due, b.sequence, a.due, a.sequence);
        }
    };
    DelayedCallEntry* NewEntry();
    void Free(DelayedCallEntry* entry) { free_.push_back(entry); }
    void Push(DelayedCallEntry* entry);
    /// Runs, keeps or frees one entry taken from the queue; true when it called.
    bool RunOne(DelayedCallEntry* entry, int frame);
    /// Keeps an entry that ran or waited for a later RunDue: at the end of the next frame's run
    /// when it sorts last there, else on the list that goes to the heap once this RunDue ends.
    /// Either way this RunDue does not see it again.
    void Keep(DelayedCallEntry* e) {
        if (!requeued_.empty() &&
            Before(e->due, e->sequence, requeued_.back()->due, requeued_.back()->sequence))
            later_.push_back(e);
        else
            requeued_.push_back(e);
    }

    std::vector<Item> heap_;               // a min-heap by Later
    std::vector<DelayedCallEntry*> soon_;  // ordered by (due, sequence), read from soonHead_
    std::size_t soonHead_ = 0;
    std::vector<DelayedCallEntry*> requeued_;  // the next frame's run, in the order it ran
    std::vector<DelayedCallEntry*> later_;     // kept entries that go to the heap at the end
    std::uint64_t nextSequence_ = 0;
    struct Chunks {
        std::vector<std::unique_ptr<DelayedCallEntry[]>> list;
    };
    std::shared_ptr<Chunks> chunks_ = std::make_shared<Chunks>();  // shared with the handles
    std::size_t chunkUsed_ = 0;  // entries handed out of the last chunk
    std::vector<DelayedCallEntry*> free_;
};

}  // namespace engine
