#pragma once
// RoutineScheduler: resumes suspended routines when their wait is over (frame step 7).
//
// Each started routine is one RoutineState: the chain of nested coroutine frames it runs, the
// innermost frame to resume, and what it waits for. Timed waits sit in min-heaps (game time, real
// time) so a frame where nothing is due costs a look at the heap tops; next-frame waits sit in a
// list; conditions, custom instructions and awaited routines are polled each frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class Component;

/// What a suspended routine waits for.
enum class WaitKind : int { None, NextFrame, GameTime, RealTime, Condition, Instruction, Routine };

/// One started routine.
struct RoutineState {
    Component* owner = nullptr;        // valid while !finished
    std::weak_ptr<RoutineState> self;  // for the scheduler's wait lists
    Routine::Handle top;               // owned; destroyed when finished
    Routine::Handle current;           // innermost frame to resume
    std::exception_ptr error;          // set by a failing step
    WaitKind wait = WaitKind::None;
    double deadline = 0;
    int readyFrame = 0;
    std::function<bool()> condition;  // resume when true
    std::shared_ptr<YieldInstruction> instruction;
    std::shared_ptr<RoutineState> awaited;
    std::uint64_t waitSerial = 0;  // bumps on each wait, so stale heap entries are ignored
    bool running = false;          // inside a resume
    bool stopRequested = false;    // stop once the running step suspends
    bool finished = false;
    bool failed = false;
};

/// The engine's routine scheduler.
class RoutineScheduler {
  public:
    ~RoutineScheduler();
    /// Starts a routine for owner: runs its first step now.
    RoutineHandle Start(Component& owner, Routine routine);
    /// Stops one routine (at once, or when its running step suspends).
    void Stop(RoutineState& state);
    /// Registers the wait a routine just suspended on (called by the awaiters).
    void Suspended(RoutineState& state);
    /// Step 7: resumes every routine whose wait is over.
    void RunDue();
    /// Number of routines being tracked.
    std::size_t ActiveCount() const { return active_; }

  private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    bool Due(const RoutineState& state) const;

    struct Timed {
        double deadline;
        std::uint64_t serial;
        std::weak_ptr<RoutineState> state;
        bool operator>(const Timed& o) const { return deadline > o.deadline; }
    };
    using Heap = std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>>;
    Heap gameTime_;
    Heap realTime_;
    std::vector<std::pair<std::uint64_t, std::weak_ptr<RoutineState>>> nextFrame_;
    std::vector<std::pair<std::uint64_t, std::weak_ptr<RoutineState>>> polled_;
    std::size_t active_ = 0;
};

}  // namespace engine
