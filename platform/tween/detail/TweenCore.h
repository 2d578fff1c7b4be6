#pragma once
// TweenCore: the shared timeline of every tween and sequence (internal; game code uses
// TweenHandle and the Tween facade).
//
// A tween's position runs from 0 to delay + duration x loops (infinite with loops -1). Going to a
// position is absolute (Goto), so a step that crosses a cycle or a sequence boundary hands the
// rest of the frame's time on and loses none. Start values are read once, when the delay is over.
// Callbacks run through CallGuarded; after each one the tween checks whether it was killed or
// asked to complete, so a callback may kill its own tween (or its sequence) safely.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace engine::tween_detail {

class SequenceTween;

/// Frame times are floats; a tween within this many seconds of its end has reached it, so a run
/// of uneven frames that add up to the duration ends the tween in that frame.
inline constexpr double kEndTolerance = 1e-5;

/// The callbacks of a tween; allocated only when one is set, to keep plain tweens small.
struct TweenCallbacks {
    std::function<void()> onStart, onUpdate, onComplete, onKill;
};

/// Base of every tween kind.
class TweenCore {
  protected:
    // Hot state first: one frame step of a plain tween touches only these and the target.
    double position_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool running_ = false;
    bool completeRequested_ = false;
    bool fast_ = false;     // may take the fast path in Advance
    double fastLimit_ = 0;  // the fast path stops short of this position (the end)

  public:
    virtual ~TweenCore() = default;

    // Options, set through the handle before the tween runs ---------------------------------------
    float duration = 0;  ///< Seconds per cycle.
    float delay = 0;     ///< Seconds before the first cycle.
    int loops = 1;       ///< Cycles; -1 for endless.
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;           ///< Ignored by sequences (their timeline is linear).
    bool unscaled = false;              ///< Advance by unscaled time (top-level tweens only).
    bool relative = false;              ///< End value is an offset from the start value.
    std::shared_ptr<LifeToken> target;  ///< What it animates: dies with it, found by Kill(target).
    std::shared_ptr<LifeToken> owner;   ///< Whose callbacks it runs: dies with it, without a call.

    /// The callbacks, created on first use.
    TweenCallbacks& Callbacks() {
        if (!callbacks_)
            callbacks_ = std::make_unique<TweenCallbacks>();
        return *callbacks_;
    }

    // State ------------------------------------------------------------------------------------
    /// True once killed (or finished and removed); a killed tween never runs again.
    bool Killed() const { return killed_; }
    /// True once the last cycle reached its end.
    bool Completed() const { return completed_; }
    /// True once the delay was over and the start values were read.
    bool Started() const { return started_; }
    /// True when it belongs to a sequence.
    bool Nested() const { return parent_ != nullptr; }
    /// Position on the timeline, delay included.
    double Position() const { return position_; }
    /// Seconds of all cycles (+inf when endless).
    double TotalDuration() const;
    /// Delay plus TotalDuration().
    double FullDuration() const { return delay + TotalDuration(); }
    bool Infinite() const { return loops < 0; }

    /// Top-level frame step by dt seconds.
    void Advance(double dt) {
        const double to = position_ + dt;
        // Fast path for a running plain tween short of its end with no per-step callback: only
        // the value changes, so skip the timeline bookkeeping (most tweens, most frames).
        if (fast_ && to < fastLimit_ && !Has(&TweenCallbacks::onUpdate)) {
            const double from = position_;
            position_ = to;
            Render(from - delay, to - delay, false);
            return;
        }
        Goto(to, false);
    }
    /// Moves to an absolute timeline position, running what lies between (silent: no callbacks).
    void Goto(double position, bool silent);
    /// Jumps to the end (of the current cycle when endless), runs on-complete, then kills it.
    void Complete();
    /// Kills it; with complete, completes it first. on-kill runs once.
    void Kill(bool complete);
    /// Kills it without any callback (its target died; its callbacks may belong to the dead).
    void Drop();
    /// True while every object it is bound to lives (checked before every frame step).
    bool TargetsAlive() const {
        if (compound_)
            return CompoundTargetsAlive();
        return (!target || target->target) && (!owner || owner->target);
    }
    /// True while it and every sequence holding it are bound to live objects only.
    bool AliveInChain() const { return TargetsAlive() && (!parent_ || parent_->AliveInChain()); }
    /// True when it (or, for a sequence, one of its tweens) animates this object.
    virtual bool UsesTarget(const LifeToken* token) const;

  protected:
    /// For tweens made of tweens (sequences): whether all their targets live.
    virtual bool CompoundTargetsAlive() const { return true; }
    bool compound_ = false;  // set by sequences, so plain tweens skip the virtual call

    /// Reads start values; called once when the delay is over.
    virtual void Begin() = 0;
    /// Shows the tween at elapsed seconds after the delay, coming from fromElapsed.
    virtual void Render(double fromElapsed, double toElapsed, bool silent) = 0;
    /// Marks it (and anything it owns) dead.
    virtual void MarkDead() { killed_ = true; }

    /// Cycle index and eased progress at elapsed seconds (for single-value tweens).
    struct Sample {
        double cycle = 0;  ///< Whole cycles to add (Incremental loops only, else 0).
        float eased = 0;   ///< Eased progress within the cycle, yoyo applied.
        bool atEnd() const { return cycle == 0 && eased == 1.0f; }
        bool atStart() const { return cycle == 0 && eased == 0.0f; }
    };
    Sample SampleAt(double elapsed) const {
        if (elapsed >= 0 && elapsed < duration) {  // the first cycle: no loop arithmetic
            Sample s;
            s.eased = EaseValue(ease, static_cast<float>(elapsed / duration));
            return s;
        }
        return SampleLater(elapsed);
    }
    Sample SampleLater(double elapsed) const;
    /// True when the tween or its sequence was killed, asked to complete, or lost its owner or a
    /// target: stop at once.
    bool Halted() const {
        return killed_ || completeRequested_ || !TargetsAlive() || (parent_ && parent_->Halted());
    }
    /// Runs a callback through the guarded boundary (context: the target, else the owner); nothing
    /// runs once the owner or a target of the tween, or of a sequence holding it, died.
    void Call(const std::function<void()>& fn, const char* name) const;
    /// Runs one of the tween's own callbacks, if set. It runs a copy, so the callback may
    /// replace itself (or the tween's other callbacks) safely.
    void Fire(std::function<void()> TweenCallbacks::*which, const char* name) const {
        if (!callbacks_ || !(callbacks_.get()->*which))
            return;
        const std::function<void()> fn = callbacks_.get()->*which;
        Call(fn, name);
    }
    /// True when that callback is set.
    bool Has(std::function<void()> TweenCallbacks::*which) const {
        return callbacks_ && static_cast<bool>(callbacks_.get()->*which);
    }
    /// The live object for log lines, or null.
    const Object* Context() const;

    friend class SequenceTween;
    TweenCore* parent_ = nullptr;  // the sequence holding it

  private:
    std::unique_ptr<TweenCallbacks> callbacks_;
    void RunTo(double from, double to, double full, bool silent);
    void CompleteNow();
};

}  // namespace engine::tween_detail
