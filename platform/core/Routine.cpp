/*
 * Connects the co_await forms of a routine to the scheduler through one RoutineState shared by the
 * top-level frame and its nested frames. An await_transform overload writes the wait into that
 * state, then WaitAwaiter records the suspended frame and queues the state. Nested routines skip
 * the queues: control passes straight to the child and back to its parent at the end.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"
#include "platform/core/detail/RoutineScheduler.h"

namespace engine {

namespace {
RoutineState& StateOf(Routine::promise_type& p) {
    return *p.state;
}
}  // namespace

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    // A stored error skips the parent: control returns to RoutineScheduler::Resume, which ends the
    // whole run instead of letting the parent continue as if the child had succeeded.
    if (p.parent && p.state && !p.state->error) {
        p.state->current = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

// Only stores the exception, so it does not leave resume(); the scheduler finds it there once the
// frame has reached its final suspend.
void Routine::promise_type::unhandled_exception() {
    if (state)
        state->error = std::current_exception();
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle self) const noexcept {
    promise_type& p = self.promise();
    // The innermost suspended frame is what must be resumed later, not the top one. The wait kind
    // and deadline are already set, because await_transform runs before this.
    p.state->current = self;
    Engine::Current().Routines().Suspended(*p.state);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    StateOf(*this).wait = WaitKind::NextFrame;
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
    RoutineState& s = StateOf(*this);
    s.wait = WaitKind::GameTime;
    s.deadline = Engine::Current().Clocks().gameTime + wait.seconds;
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(
    const WaitRealSeconds& wait) {
    RoutineState& s = StateOf(*this);
    s.wait = WaitKind::RealTime;
    s.deadline = Engine::Current().Clocks().realtime + wait.seconds;
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    RoutineState& s = StateOf(*this);
    s.wait = WaitKind::Condition;
    s.condition = std::move(wait.predicate);
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
    RoutineState& s = StateOf(*this);
    s.wait = WaitKind::Condition;
    auto predicate = std::move(wait.predicate);
    // Negated so that the scheduler handles both predicate waits alike: true means due. A missing
    // predicate ends the wait at its first check.
    s.condition = [predicate] { return !predicate || !predicate(); };
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(
    std::shared_ptr<YieldInstruction> instruction) {
    RoutineState& s = StateOf(*this);
    s.wait = WaitKind::Instruction;
    s.instruction = std::move(instruction);
    return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(
    const RoutineHandle& other) {
    RoutineState& s = StateOf(*this);
    s.wait = WaitKind::Routine;
    // Keeps the awaited state readable after that routine has ended and left its component's list.
    // A dead handle gives null, which the scheduler treats as already finished.
    s.awaited = other.State();
    return {};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    return NestedAwaiter(nested.Release());
}

std::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(
    Handle parent) noexcept {
    promise_type& child_promise = child.promise();
    child_promise.parent = parent;
    // Sharing the parent's state makes a wait inside the child suspend the whole run. Returning
    // the child starts it within the same resume, with no frame lost.
    child_promise.state = parent.promise().state;
    child_promise.state->current = child;
    return child;
}

}  // namespace engine
