#include "platform/core/detail/DelayedCalls.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"

namespace engine {

namespace {
constexpr std::size_t kLookAhead = 12;
constexpr std::size_t kChunkEntries = 256;
constexpr double kNever = std::numeric_limits<double>::infinity();
}  // namespace

DelayedCallEntry* DelayedCalls::NewEntry() {
    if (!free_.empty()) {
        DelayedCallEntry* e = free_.back();
        free_.pop_back();
        return e;
    }
    auto& list = chunks_->list;
    if (list.empty() || chunkUsed_ == kChunkEntries) {
        list.push_back(std::make_unique<DelayedCallEntry[]>(kChunkEntries));
        chunkUsed_ = 0;
    }
    return &list.back()[chunkUsed_++];
}

std::shared_ptr<DelayedCallEntry> DelayedCalls::Add(Component& owner, const CallKey& key,
                                                    void (*invoke)(Component&, const CallKey&),
                                                    float delay, float period) {
    const TimeState& clocks = Engine::Current().Clocks();
    DelayedCallEntry* e = NewEntry();
    e->owner = &owner;
    e->invoke = invoke;
    e->due = clocks.gameTime + std::max(0.0f, delay);
    e->sequence = nextSequence_++;
    e->key = key;
    e->readyFrame = clocks.frameCount + 1;
    e->period = period;
    Push(e);
    return std::shared_ptr<DelayedCallEntry>(chunks_, e);
}

void DelayedCalls::Push(DelayedCallEntry* e) {
    heap_.push_back(Item{e->due, e->sequence, e});
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

namespace {
[[gnu::noinline, gnu::cold]] void LogFailedCall(const Component* owner) noexcept {
    try {
        Debug::LogException(std::current_exception(), "CallLater", DescribeForLog(owner));
    } catch (...) {
    }
}

// The callback boundary of CallGuarded, written out so the due path keeps the call inline.
[[gnu::always_inline]] inline void CallEntry(Component* owner, DelayedCallEntry* e) noexcept {
    try {
        e->invoke(*owner, e->key);
    } catch (...) {
        LogFailedCall(owner);
    }
}
}  // namespace

[[gnu::always_inline]] inline bool DelayedCalls::RunOne(DelayedCallEntry* e, int frame) {
    Component* owner = e->owner;
    if (!owner) {
        Free(e);  // cancelled
        return false;
    }
    if (e->readyFrame > frame) {
        Keep(e);  // scheduled this frame: it waits for the next
        return false;
    }
    // Called in place: the entry is freed only when it surfaces cancelled (or after the call,
    // for a one-shot), and cancelling, also by the call itself, only clears its owner.
    if (e->period >= 0) {
        e->due += e->period;
        e->sequence = nextSequence_++;
        // Out of this RunDue's reach, so it cannot run twice in a frame. Its new sequence is the
        // highest yet: only the due time can put it before the run's last.
        if (!requeued_.empty() && e->due < requeued_.back()->due)
            later_.push_back(e);
        else
            requeued_.push_back(e);
        CallEntry(owner, e);
        return true;
    }
    e->owner = nullptr;
    auto& list = owner->invokes_;
    list.erase(
        std::remove_if(list.begin(), list.end(), [e](const auto& p) { return p.get() == e; }),
        list.end());
    CallEntry(owner, e);
    Free(e);
    return true;
}

void DelayedCalls::RunDue() {
    const TimeState& clocks = Engine::Current().Clocks();
    const int frame = clocks.frameCount;
    const double now = clocks.gameTime + kTimeEpsilon;
    requeued_.clear();
    later_.clear();
    // While the run's front is due and strictly earlier than the heap's top, it goes first
    // without a look at the heap. What joins the heap meanwhile was scheduled this frame and
    // waits anyway, so the top taken here stays a bound.
    const double heapFirst = heap_.empty() ? kNever : heap_.front().due;
    const double runUntil = std::min(now, std::nextafter(heapFirst, -kNever));
    while (soonHead_ < soon_.size() && soon_[soonHead_]->due <= runUntil) {
        DelayedCallEntry* e = soon_[soonHead_++];
        // The entries live apart from the run; fetch a few ahead while this one runs.
        if (soonHead_ + kLookAhead < soon_.size())
            __builtin_prefetch(soon_[soonHead_ + kLookAhead]);
        RunOne(e, frame);
    }
    while (true) {
        // The earlier of the heap's top and the run's front, by the same keys.
        DelayedCallEntry* front = soonHead_ < soon_.size() ? soon_[soonHead_] : nullptr;
        const bool fromHeap =
            !heap_.empty() && (!front || Before(heap_.front().due, heap_.front().sequence,
                                                front->due, front->sequence));
        if (!fromHeap && !front)
            break;
        if ((fromHeap ? heap_.front().due : front->due) > now)
            break;
        DelayedCallEntry* e;
        if (fromHeap) {
            std::pop_heap(heap_.begin(), heap_.end(), Later{});
            e = heap_.back().entry;
            heap_.pop_back();
        } else {
            e = front;
            ++soonHead_;
        }
        RunOne(e, frame);
    }
    // What ran (or waited) this frame goes first on the run for the next; the unread rest of the
    // old run follows while it still sorts after, the rest goes to the heap.
    for (std::size_t i = soonHead_; i < soon_.size(); ++i)
        Keep(soon_[i]);
    soon_.swap(requeued_);
    soonHead_ = 0;
    requeued_.clear();
    for (DelayedCallEntry* e : later_)
        Push(e);
    later_.clear();
}

}  // namespace engine
