#pragma once
// Routines: resumable functions on C++20 coroutines, started by a component.
//
//   Routine Door::Open() {
//       co_await WaitSeconds{0.5f};
//       co_await WaitUntil{[this] { return ready_; }};
//       co_await Slide();            // another Routine, run nested to its end
//   }
//   StartRoutine(Open());
//
// StartRoutine runs the first step inside the call. A routine stops when its component's object is
// deactivated or destroyed (not when only the component is disabled); its frame never outlives the
// component. An exception in any step is logged and ends the routine and every routine awaiting it;
// it never reaches the caller of StartRoutine. A wait of 0 s still resumes on a later frame.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

/// Base of custom waits (asynchronous operations among them): the routine resumes once
/// KeepWaiting() turns false, checked once per frame in the routine phase.
class YieldInstruction {
  public:
    /// Destroys the wait.
    virtual ~YieldInstruction() = default;
    /// True while the awaiting routine must stay suspended.
    virtual bool KeepWaiting() const = 0;
};

/// Resume on the next frame.
struct NextFrame {};
/// Resume once this many game seconds have passed (scaled by TimeScale).
struct WaitSeconds {
    /// Game seconds to wait; 0 still waits until a later frame.
    float seconds = 0;
};
/// Resume once this many real seconds have passed; one object may be awaited by several
/// routines, each counting from its own await.
struct WaitRealSeconds {
    /// Real seconds to wait, whatever the TimeScale.
    float seconds = 0;
};
/// Resume on the first frame where the predicate is true (checked from the next frame on).
struct WaitUntil {
    /// Condition to wait for; runs once per frame in the routine phase.
    std::function<bool()> predicate;
};
/// Resume on the first frame where the predicate is false (checked from the next frame on).
struct WaitWhile {
    /// Condition to wait out; runs once per frame in the routine phase.
    std::function<bool()> predicate;
};

/// A handle to a started routine; a dead handle is harmless everywhere.
class RoutineHandle {
  public:
    /// A handle to no routine.
    RoutineHandle() = default;
    /// Watches a routine's state without keeping it alive.
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    /// True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    /// The shared state (internal).
    std::shared_ptr<RoutineState> State() const { return state_.lock(); }

  private:
    std::weak_ptr<RoutineState> state_;
};

/// The coroutine type of routines. Move-only; owns its frame until started.
class Routine {
  public:
    /// The frame's promise: hooks that the compiler calls, not game code.
    struct promise_type;
    /// The owning coroutine handle.
    using Handle = std::coroutine_handle<promise_type>;

    /// Hooks that the compiler calls for a routine frame.
    struct promise_type {
        RoutineState* state = nullptr;  ///< The top-level run this frame belongs to.
        Handle parent;                  ///< The routine awaiting this one when nested.

        /// Creates the routine object that owns this frame.
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        /// A routine does not run until StartRoutine.
        std::suspend_always initial_suspend() noexcept { return {}; }
        /// Hands control back to the awaiting routine or to the scheduler when the frame ends.
        struct FinalAwaiter {
            /// Never ready: the frame always suspends at its end.
            bool await_ready() noexcept { return false; }
            /// Resumes the awaiting routine, or returns to the scheduler.
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            /// Nothing to resume with.
            void await_resume() noexcept {}
        };
        /// Ends the frame through FinalAwaiter.
        FinalAwaiter final_suspend() noexcept { return {}; }
        /// Nothing to return.
        void return_void() {}
        /// Logs the exception and ends this routine and every routine awaiting it.
        void unhandled_exception();

        /// Suspends after the wait was written into the routine's state; registers it there.
        struct WaitAwaiter {
            /// Never ready: every wait suspends at least once.
            bool await_ready() const noexcept { return false; }
            /// Registers the wait with the scheduler.
            void await_suspend(Handle self) const noexcept;
            /// Nothing to resume with.
            void await_resume() const noexcept {}
        };
        /// Wait for the next frame.
        WaitAwaiter await_transform(NextFrame);
        /// Wait for game seconds.
        WaitAwaiter await_transform(WaitSeconds wait);
        /// Wait for real seconds.
        WaitAwaiter await_transform(const WaitRealSeconds& wait);
        /// Wait until the predicate is true.
        WaitAwaiter await_transform(WaitUntil wait);
        /// Wait while the predicate is true.
        WaitAwaiter await_transform(WaitWhile wait);
        /// Wait while the instruction keeps waiting.
        WaitAwaiter await_transform(std::shared_ptr<YieldInstruction> instruction);
        /// Wait for another started routine to end.
        WaitAwaiter await_transform(const RoutineHandle& other);

        /// Runs a nested routine at once and owns its frame while awaited.
        struct NestedAwaiter {
            /// The nested routine's frame; empty once handed over.
            Handle child;
            /// Owns a nested frame.
            explicit NestedAwaiter(Handle h) : child(h) {}
            /// Takes the other's frame.
            NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
            /// Not copyable: one owner per frame.
            NestedAwaiter(const NestedAwaiter&) = delete;
            /// Destroys the nested frame when still held.
            ~NestedAwaiter() {
                if (child)
                    child.destroy();
            }
            /// Ready at once when there is no nested frame.
            bool await_ready() const noexcept { return !child; }
            /// Switches to the nested routine straight away.
            std::coroutine_handle<> await_suspend(Handle parent) noexcept;
            /// Nothing to resume with.
            void await_resume() const noexcept {}
        };
        /// Runs a nested routine to its end.
        NestedAwaiter await_transform(Routine&& nested);
        /// Runs a nested routine to its end; the routine is moved from.
        NestedAwaiter await_transform(Routine& nested) {
            return await_transform(std::move(nested));
        }
    };

    /// A routine holding no frame.
    Routine() = default;
    /// Takes the other's frame, leaving it empty.
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    /// Destroys an unstarted frame held here, then takes the other's.
    Routine& operator=(Routine&& other) noexcept;
    /// Destroys a frame that was never started.
    ~Routine();

    /// True when the routine holds a frame that has not been started.
    bool Valid() const { return static_cast<bool>(handle_); }
    /// Hands the frame over (internal: the scheduler takes ownership when starting it).
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
