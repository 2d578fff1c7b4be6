/*
 * Moves one tween's playhead, position_, which counts seconds with the delay included. Goto clamps
 * the requested position and RunTo turns the move into Begin, Render and the callbacks, handing
 * Render times with the delay taken off. Completing goes through Goto too, so the last step
 * renders like any other. Callbacks may kill or complete the tween in mid-step, so RunTo rechecks
 * Halted and Goto carries out a postponed completion once the step has unwound.
 */
#include "platform/tween/detail/TweenCore.h"

#include <cmath>
#include <limits>

#include "platform/core/Guard.h"
#include "platform/tween/detail/SequenceTween.h"

namespace engine::tween_detail {
double TweenCore::TotalDuration() const {
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration > 0 ? duration : 0) * loops;
}

const Object* TweenCore::Context() const {
    if (target && target->target)
        return target->target;
    if (owner && owner->target)
        return owner->target;
    return nullptr;
}

void TweenCore::Call(const std::function<void()>& fn, const char* name) const {
    if (fn && AliveInChain())
        CallGuarded(Context(), name, fn);
}

// Compares token identity, not liveness; a null token matches nothing, or it would match tweens
// without a target.
bool TweenCore::UsesTarget(const LifeToken* token) const {
    return token && target.get() == token;
}

TweenCore::Sample TweenCore::SampleLater(double elapsed) const {
    double cycle = 0;
    double t = 1;
    if (elapsed < 0) {
        t = 0;
    } else if (duration > 0) {
        // At the end the last cycle stays at t = 1: with duration 2 and 3 loops, elapsed 5 gives
        // cycle 2 and t 0.5, while 6 keeps cycle 2 instead of opening a cycle 3 at t 0.
        if (!Infinite() && elapsed >= TotalDuration()) {
            cycle = loops - 1;
        } else {
            cycle = std::floor(elapsed / duration);
            t = (elapsed - cycle * duration) / duration;
            t = t < 0 ? 0 : (t > 1 ? 1 : t);
        }
    } else if (!Infinite()) {
        cycle = loops > 0 ? loops - 1 : 0;
    }
    // Odd cycles run backwards, so a Yoyo tween with 2 loops ends on its start value.
    if (loopType == LoopType::Yoyo && (static_cast<long long>(cycle) & 1) != 0)
        t = 1 - t;
    Sample s;
    s.eased = EaseValue(ease, static_cast<float>(t));
    s.cycle = loopType == LoopType::Incremental ? cycle : 0;
    return s;
}

void TweenCore::Goto(double to, bool silent) {
    if (killed_)
        return;
    const double full = FullDuration();
    if (to >= full - kEndTolerance)
        to = full;
    if (to < 0)
        to = 0;
    const double from = position_;
    position_ = to;
    running_ = true;
    RunTo(from, to, full, silent);
    running_ = false;
    if (completeRequested_ && !killed_) {
        completeRequested_ = false;
        CompleteNow();
        Kill(false);
    }
}

void TweenCore::RunTo(double from, double to, double full, bool silent) {
    if (to >= from) {
        if (to < delay)
            return;  // still waiting
        if (!started_) {
            started_ = true;
            Begin();
            // The first step starts at the end of the delay: with delay 1, a step from 0.9 to 1.25
            // renders 0 to 0.25.
            from = delay;
            full = FullDuration();  // Begin may change the length (an empty sequence)
            fast_ = !compound_ && !parent_;
            fastLimit_ = full - kEndTolerance;
            if (!silent)
                Fire(&TweenCallbacks::onStart, "OnStart");
            if (Halted())
                return;
        }
        Render(from - delay > 0 ? from - delay : 0, to - delay, silent);
        if (Halted())
            return;
        if (!silent && Has(&TweenCallbacks::onUpdate)) {
            Fire(&TweenCallbacks::onUpdate, "OnUpdate");
            if (Halted())
                return;
        }
        if (to >= full && !completed_ && !Infinite()) {
            position_ = full;
            completed_ = true;
            if (!silent)
                Fire(&TweenCallbacks::onComplete, "OnComplete");
        }
    } else {
        // A tween that never began has no start values to go back to.
        if (!started_)
            return;
        // Stepping back reopens the tween, so playing forward again can fire onComplete again.
        completed_ = false;
        const double a = from - delay > 0 ? from - delay : 0;
        const double b = to - delay > 0 ? to - delay : 0;
        Render(a, b, silent);
        if (Halted())
            return;
        if (!silent)
            Fire(&TweenCallbacks::onUpdate, "OnUpdate");
    }
}

void TweenCore::CompleteNow() {
    if (completed_ || killed_)
        return;
    if (!Infinite()) {
        Goto(FullDuration(), false);
        return;
    }
    // Endless tweens stop at the end of the current cycle: delay 1, duration 2 and position 4 give
    // elapsed 3, one whole cycle, and end 5.
    double end = position_;
    if (duration > 0) {
        const double elapsed = position_ > delay ? position_ - delay : 0;
        end = delay + (std::floor(elapsed / duration) + 1) * duration;
    }
    Goto(end, false);
    if (killed_ || completed_)
        return;
    // RunTo never completes an endless tween, so that is done here.
    completed_ = true;
    Fire(&TweenCallbacks::onComplete, "OnComplete");
}

void TweenCore::Complete() {
    if (killed_)
        return;
    if (running_ || Halted()) {
        completeRequested_ = true;  // finished by the Goto on the stack, after its callback returns
        return;
    }
    CompleteNow();
    Kill(false);
}

void TweenCore::Kill(bool complete) {
    if (killed_)
        return;
    if (complete && !completed_) {
        Complete();
        return;  // Complete kills it (now, or when the running step unwinds)
    }
    // Marked dead before onKill runs, so a Kill made from that callback returns at once.
    MarkDead();
    Fire(&TweenCallbacks::onKill, "OnKill");
}

void TweenCore::Drop() {
    if (!killed_)
        MarkDead();
}

}  // namespace engine::tween_detail
