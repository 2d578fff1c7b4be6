/*
 * Starts routines, keeps the suspended ones queued by kind of wait, and resumes them when due. A
 * resumed frame runs to its next wait, where Suspended queues it again, or to its end, where
 * Finish destroys it. Queues hold weak pointers with a wait serial, so stopping a routine leaves
 * its entries behind and RunDue drops them when it meets them. RunDue serves next-frame waits
 * first, then game time, real time and finally the polled waits.
 */
#include "platform/core/detail/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->owner = &owner;
    state->self = state;
    state->top = routine.Release();
    state->top.promise().state = state.get();
    state->current = state->top;
    owner.routines_.push_back(state);
    // The first step may finish the routine and drop it from the owner's list, so the local state
    // pointer is what keeps it alive until Resume returns.
    RoutineHandle handle{state};
    Resume(state);
    return handle;
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.finished)
        return;
    // A frame cannot be destroyed while it is executing, for example when a routine stops itself.
    // The request is noted and Resume finishes the routine at its next suspension.
    if (state.running) {
        state.stopRequested = true;
        return;
    }
    Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished)
        return;
    // Set before the frame is destroyed, so a destructor in the frame that stops this routine
    // again returns at once.
    state.finished = true;
    state.condition = nullptr;
    state.instruction.reset();
    state.awaited.reset();
    if (state.top) {
        // Destroying the top frame also destroys nested ones, since each awaiting frame holds its
        // child's awaiter.
        Routine::Handle top = std::exchange(state.top, {});
        top.destroy();
    }
    // Comes last because the erase may release the last strong reference to the state.
    if (Component* owner = std::exchange(state.owner, nullptr)) {
        auto& list = owner->routines_;
        list.erase(std::remove_if(
                       list.begin(), list.end(),
                       [&](const std::shared_ptr<RoutineState>& s) { return s.get() == &state; }),
                   list.end());
    }
}

void RoutineScheduler::Suspended(RoutineState& state) {
    const TimeState& clocks = Engine::Current().Clocks();
    // A wait set in frame 10 is ready from frame 11 on, which is why even a zero-second wait does
    // not resume in the same frame.
    state.readyFrame = clocks.frameCount + 1;
    // Each new wait gets a new serial, so an entry queued with serial 3 is ignored once the state
    // has moved on to serial 4.
    std::uint64_t serial = ++state.waitSerial;
    const std::weak_ptr<RoutineState>& weak = state.self;
    switch (state.wait) {
        case WaitKind::GameTime:
            gameTime_.push({state.deadline, serial, weak});
            break;
        case WaitKind::RealTime:
            realTime_.push({state.deadline, serial, weak});
            break;
        case WaitKind::Condition:
        case WaitKind::Instruction:
        case WaitKind::Routine:
            polled_.emplace_back(serial, weak);
            break;
        default:
            nextFrame_.emplace_back(serial, weak);
            break;
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || !state->current)
        return;
    state->running = true;
    state->wait = WaitKind::None;
    state->current.resume();
    state->running = false;
    if (state->error) {
        state->failed = true;
        Debug::LogException(state->error, "routine", DescribeForLog(state->owner));
        Finish(*state);
        return;
    }
    // Tests the top frame, not the current one: a nested routine that ends hands control to its
    // parent inside the same resume.
    if (state->stopRequested || state->top.done())
        Finish(*state);
}

bool RoutineScheduler::Due(const RoutineState& state) const {
    switch (state.wait) {
        case WaitKind::Condition:
            return !state.condition || state.condition();
        case WaitKind::Instruction:
            return !state.instruction || !state.instruction->KeepWaiting();
        case WaitKind::Routine:
            return !state.awaited || state.awaited->finished;
        default:
            return true;
    }
}

void RoutineScheduler::RunDue() {
    Engine& engine = Engine::Current();
    const int frame = engine.Clocks().frameCount;

    auto live = [](std::uint64_t serial, const std::weak_ptr<RoutineState>& weak) {
        auto s = weak.lock();
        return (s && !s->finished && s->waitSerial == serial) ? s : nullptr;
    };

    // Next-frame waits.
    auto waiting = std::exchange(nextFrame_, {});
    // Walks a list moved out of the member, because resumed routines may append new waits to
    // nextFrame_ during the loop.
    for (auto& [serial, weak] : waiting) {
        auto s = live(serial, weak);
        if (!s)
            continue;
        if (s->readyFrame > frame) {
            nextFrame_.emplace_back(serial, weak);
            continue;
        }
        Resume(s);
    }

    // Timed waits: pop what is due; what is due but was set this frame waits one more frame.
    auto runHeap = [&](Heap& heap, double now) {
        std::vector<Timed> notYet;
        while (!heap.empty() && heap.top().deadline <= now + kTimeEpsilon) {
            // Copied and popped before resuming, since the routine may push a new deadline onto
            // this same heap.
            Timed t = heap.top();
            heap.pop();
            auto s = live(t.serial, t.state);
            if (!s)
                continue;
            if (s->readyFrame > frame) {
                // Held aside until the loop ends; pushed back now, it would still be due and come
                // up again without end.
                notYet.push_back(t);
                continue;
            }
            Resume(s);
        }
        for (Timed& t : notYet)
            heap.push(std::move(t));
    };
    runHeap(gameTime_, engine.Clocks().gameTime);
    runHeap(realTime_, engine.Clocks().realtime);

    // Conditions, instructions and awaited routines are polled.
    auto polled = std::exchange(polled_, {});
    for (auto& [serial, weak] : polled) {
        auto s = live(serial, weak);
        if (!s)
            continue;
        if (s->readyFrame > frame) {
            polled_.emplace_back(serial, weak);
            continue;
        }
        // Checked before Due, which looks only at finished and would resume this routine as if the
        // awaited one had succeeded.
        if (s->wait == WaitKind::Routine && s->awaited && s->awaited->failed) {
            // A routine awaiting a failed one fails with it, silently (the error was logged
            // once where it happened), so whatever awaits this one fails in turn.
            s->failed = true;
            Finish(*s);
            continue;
        }
        bool due = false;
        bool ok = CallGuarded(s->owner, "routine condition", [&] { due = Due(*s); });
        if (!ok) {
            // A failed check marks the routine failed too, so routines awaiting it end at their
            // own poll.
            s->failed = true;
            Finish(*s);
            continue;
        }
        // A wait that is not due goes back with the same serial, as only Suspended starts a new
        // one.
        if (due)
            Resume(s);
        else
            polled_.emplace_back(serial, weak);
    }
}

}  // namespace engine
