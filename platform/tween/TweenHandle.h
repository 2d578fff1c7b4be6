#pragma once
// TweenHandle and SequenceHandle: weak handles to a running tween or sequence, with the chained
// options. A handle never keeps a tween alive: once the tween finished or was killed, IsActive()
// is false and every call is a no-op, so handles may be stored across frames freely.
//
// Set options in the statement that creates the tween (they are read when it starts; changing the
// delay or the loops of a running tween has no defined effect). Options of a tween placed in a
// sequence belong to the sequence's timeline: its own SetUpdate is ignored, and Kill/Complete on
// it are refused with a warning (kill the sequence instead).

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/detail/TweenCore.h"

namespace engine {

namespace tween_detail {
/// Refuses control of a nested tween with a warning; true when the tween may be controlled.
bool MayControl(const TweenCore& core, const char* operation);
}  // namespace tween_detail

/// The options and controls shared by tween and sequence handles (Self is the handle type).
template <class Self>
class TweenOptions {
  public:
    /// A none handle: inactive, every call a no-op.
    TweenOptions() = default;
    /// A handle to a tween (used by the facade and by wrappers in other modules).
    explicit TweenOptions(const std::shared_ptr<tween_detail::TweenCore>& core) : core_(core) {}

    /// Easing curve (default kDefaultEase, OutQuad).
    Self& SetEase(Ease ease) {
        return Set([&](auto& c) { c.ease = ease; });
    }
    /// Cycles (-1 or any negative: endless; 0 counts as 1; default 1) and how each cycle goes
    /// on (default Restart).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](auto& c) {
            c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c.loopType = type;
        });
    }
    /// Seconds to wait before starting (default 0; start values are read when it ends).
    Self& SetDelay(float seconds) {
        return Set([&](auto& c) { c.delay = seconds > 0 ? seconds : 0; });
    }
    /// The end value is an offset from the start value (default false).
    Self& SetRelative(bool relative = true) {
        return Set([&](auto& c) { c.relative = relative; });
    }
    /// true: advance by unscaled time, unaffected by Time::TimeScale (default false: game time).
    Self& SetUpdate(bool unscaled) {
        return Set([&](auto& c) { c.unscaled = unscaled; });
    }
    /// Binds it to an object: it dies with it and Tween::Kill(target) finds it.
    Self& SetTarget(const Object* target) {
        return Set([&](auto& c) { c.target = target ? target->Token() : nullptr; });
    }
    /// Runs once when the delay is over, after the start values were read.
    Self& OnStart(std::function<void()> fn) {
        return Set([&](auto& c) { c.Callbacks().onStart = std::move(fn); });
    }
    /// Runs after every step that moved it.
    Self& OnUpdate(std::function<void()> fn) {
        return Set([&](auto& c) { c.Callbacks().onUpdate = std::move(fn); });
    }
    /// Runs when the last cycle ends (or on Complete / Kill(true)); never on a plain Kill.
    Self& OnComplete(std::function<void()> fn) {
        return Set([&](auto& c) { c.Callbacks().onComplete = std::move(fn); });
    }
    /// Runs once when it goes: killed, or finished. Not when its target died.
    Self& OnKill(std::function<void()> fn) {
        return Set([&](auto& c) { c.Callbacks().onKill = std::move(fn); });
    }

    /// True while it has not finished and was not killed.
    bool IsActive() const {
        auto c = core_.lock();
        return c && !c->Killed();
    }
    /// Stops it where it is; with complete, first jumps to the end and runs on-complete.
    void Kill(bool complete = false) {
        if (auto c = core_.lock(); c && tween_detail::MayControl(*c, "Kill"))
            c->Kill(complete);
    }
    /// Jumps to the end, runs on-complete and ends it (an endless tween ends its current cycle).
    void Complete() {
        if (auto c = core_.lock(); c && tween_detail::MayControl(*c, "Complete"))
            c->Complete();
    }
    /// Seconds per cycle, or 0 for a none handle.
    float Duration() const {
        auto c = core_.lock();
        return c ? c->duration : 0;
    }
    /// Seconds played so far, delay included, or 0.
    double Elapsed() const {
        auto c = core_.lock();
        return c ? c->Position() : 0;
    }
    /// The tween itself, for wrappers in other modules; null when gone.
    std::shared_ptr<tween_detail::TweenCore> Core() const { return core_.lock(); }

  protected:
    template <class F>
    Self& Set(F&& f) {
        if (auto c = core_.lock())
            f(*c);
        return static_cast<Self&>(*this);
    }
    std::weak_ptr<tween_detail::TweenCore> core_;
};

/// Handle to a tween, a delayed call or (converted) a sequence.
class TweenHandle : public TweenOptions<TweenHandle> {
  public:
    /// An empty handle, or one over a running tween.
    using TweenOptions<TweenHandle>::TweenOptions;
};

/// Handle to a sequence: builds its timeline, then behaves as a tween handle.
class SequenceHandle : public TweenOptions<SequenceHandle> {
  public:
    /// An empty handle, or one over a sequence.
    using TweenOptions<SequenceHandle>::TweenOptions;

    /// Adds a tween after everything so far.
    SequenceHandle& Append(const TweenHandle& tween);
    /// Adds a tween at the start time of the item added last (runs alongside it).
    SequenceHandle& Join(const TweenHandle& tween);
    /// Adds a tween at a time in seconds from the sequence's start.
    SequenceHandle& Insert(float at, const TweenHandle& tween);
    /// Adds a pause of seconds at the end.
    SequenceHandle& AppendInterval(float seconds);
    /// Adds a pause of seconds at the start, shifting everything later.
    SequenceHandle& PrependInterval(float seconds);
    /// Adds a callback after everything so far.
    SequenceHandle& AppendCallback(std::function<void()> fn);
    /// Adds a callback at a time in seconds from the sequence's start.
    SequenceHandle& InsertCallback(float at, std::function<void()> fn);

    /// The same sequence as a plain tween handle (to store it or nest it in another sequence).
    operator TweenHandle() const { return TweenHandle(core_.lock()); }
};

}  // namespace engine
