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
    virtual ~YieldInstruction() = default;
    /// True while the awaiting routine must stay suspended.
    virtual bool KeepWaiting() const = 0;
};

/// Resume on the next frame.
struct NextFrame {};
/// Resume once this many game seconds have passed (scaled by TimeScale).
struct WaitSeconds {
    float seconds = 0;
};
/// Resume once this many real seconds have passed; one object may be awaited by several
/// routines, each counting from its own await.
struct WaitRealSeconds {
    float seconds = 0;
};
/// Resume on the first frame where the predicate is true (checked from the next frame on).
struct WaitUntil {
    std::function<bool()> predicate;
};
/// Resume on the first frame where the predicate is false (checked from the next frame on).
struct WaitWhile {
    std::function<bool()> predicate;
};

/// A handle to a started routine; a dead handle is harmless everywhere.
class RoutineHandle {
  public:
    RoutineHandle() = default;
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
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;  ///< The top-level run this frame belongs to.
        Handle parent;                  ///< The routine awaiting this one when nested.

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Suspends after the wait was written into the routine's state; registers it there.
        struct WaitAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle self) const noexcept;
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitSeconds wait);
        WaitAwaiter await_transform(const WaitRealSeconds& wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        WaitAwaiter await_transform(std::shared_ptr<YieldInstruction> instruction);
        WaitAwaiter await_transform(const RoutineHandle& other);

        // Runs a nested routine at once (symmetric transfer) and owns its frame until the
        // awaiting expression ends, so a stopped parent takes its children down with it.
        struct NestedAwaiter {
            Handle child;
            explicit NestedAwaiter(Handle h) : child(h) {}
            NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
            NestedAwaiter(const NestedAwaiter&) = delete;
            ~NestedAwaiter() {
                if (child)
                    child.destroy();
            }
            bool await_ready() const noexcept { return !child; }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept;
            void await_resume() const noexcept {}
        };
        NestedAwaiter await_transform(Routine&& nested);
        NestedAwaiter await_transform(Routine& nested) {
            return await_transform(std::move(nested));
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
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
