/*
 * Plays child tweens and callbacks on one timeline that itself acts as a single tween. Items are
 * added with a start time while the sequence is still at rest; Begin then sorts them. Render turns
 * elapsed time into a cycle number and a time within it, RunLoop mirrors that time for returning
 * yoyo cycles, and RunSpan moves the children and fires the callbacks that the span passes.
 */
#include "platform/tween/detail/SequenceTween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"

namespace engine::tween_detail {
namespace {
// More cycles than this in one frame (a tiny sequence on a long frame) are skipped silently.
constexpr double kMaxCyclesPerStep = 1000;
}  // namespace

// RunSpan holds references into items_ and relies on the order set in Begin, so the timeline must
// not change once it runs.
bool SequenceTween::CanChange(const char* operation) const {
    if (Killed() || Started() || Position() > 0) {
        Debug::LogWarning(std::string("Sequence.") + operation +
                          ": the sequence already started or was killed; ignored");
        return false;
    }
    return true;
}

void SequenceTween::Grow(double end) {
    if (end > duration)
        duration = static_cast<float>(end);
}

bool SequenceTween::Insert(double at, const std::shared_ptr<TweenCore>& tween,
                           const char* operation) {
    if (!CanChange(operation))
        return false;
    // The null test comes first because the later ones dereference the pointer.
    if (!tween || tween.get() == this || tween->Killed() || tween->Nested() || tween->Started() ||
        tween->Position() > 0) {
        Debug::LogWarning(std::string("Sequence.") + operation +
                          ": the tween is dead, running or already in a sequence; ignored");
        return false;
    }
    // An endless child gives the timeline no finite end to grow to, so its loops are set before
    // FullDuration is read below.
    if (tween->Infinite()) {
        Debug::LogWarning(std::string("Sequence.") + operation +
                          ": endless loops cannot be nested; the tween plays once");
        tween->loops = 1;
    }
    at = std::max(0.0, at);
    tween->parent_ = this;
    items_.push_back({at, tween, {}});
    lastStart_ = at;
    Grow(at + tween->FullDuration());
    return true;
}

bool SequenceTween::InsertCallback(double at, std::function<void()> callback,
                                   const char* operation) {
    if (!CanChange(operation))
        return false;
    at = std::max(0.0, at);
    items_.push_back({at, nullptr, std::move(callback)});
    lastStart_ = at;
    Grow(at);
    return true;
}

bool SequenceTween::Append(const std::shared_ptr<TweenCore>& tween) {
    return Insert(duration, tween, "Append");
}

bool SequenceTween::Join(const std::shared_ptr<TweenCore>& tween) {
    return Insert(lastStart_, tween, "Join");
}

bool SequenceTween::AppendInterval(double seconds) {
    if (!CanChange("AppendInterval"))
        return false;
    // lastStart_ stays put: after a one-second Append at 0 and a gap of 0.5, Join starts at 0 and
    // the next Append at 1.5.
    duration += static_cast<float>(std::max(0.0, seconds));
    return true;
}

bool SequenceTween::PrependInterval(double seconds) {
    if (!CanChange("PrependInterval"))
        return false;
    seconds = std::max(0.0, seconds);
    for (Item& item : items_)
        item.at += seconds;
    lastStart_ += seconds;
    duration += static_cast<float>(seconds);
    return true;
}

bool SequenceTween::CompoundTargetsAlive() const {
    if ((target && !target->target) || (owner && !owner->target))
        return false;
    for (const Item& item : items_)
        if (item.tween && !item.tween->TargetsAlive())
            return false;
    return true;
}

bool SequenceTween::UsesTarget(const LifeToken* token) const {
    if (TweenCore::UsesTarget(token))
        return true;
    for (const Item& item : items_)
        if (item.tween && item.tween->UsesTarget(token))
            return true;
    return false;
}

void SequenceTween::MarkDead() {
    TweenCore::MarkDead();
    for (Item& item : items_)
        if (item.tween)
            item.tween->Drop();
}

void SequenceTween::Begin() {
    // A stable sort keeps items with equal times in the order they were added; RunSpan needs
    // ascending times to stop early.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.at < b.at; });
    if (duration <= 0)
        loops = 1;  // an empty timeline cannot cycle
}

void SequenceTween::Render(double from, double to, bool silent) {
    const bool first = !rendered_;
    rendered_ = true;
    if (duration <= 0) {
        if (first)
            RunSpan(0, 0, true, silent);
        return;
    }
    const double d = duration;
    const double total = TotalDuration();
    auto split = [&](double e, double& cycle, double& local) {
        // With d = 2 and three loops, elapsed 5 gives cycle 2 at 1, and elapsed 6 gives cycle 2 at
        // 2 instead of a fourth cycle at 0.
        if (!Infinite() && e >= total) {
            cycle = loops - 1;
            local = d;
        } else {
            cycle = std::floor(e / d);
            local = std::clamp(e - cycle * d, 0.0, d);
        }
    };
    double ca, xa, cb, xb;
    split(from, ca, xa);
    split(to, cb, xb);
    const bool yoyo = loopType == LoopType::Yoyo;
    if (ca == cb) {
        RunLoop(ca, xa, xb, first && to >= from, silent);
        return;
    }
    // Restart loops from 1 to 5 with d = 2 run cycle 0 from 1 to 2, cycle 1 from 0 to 2 and cycle
    // 2 from 0 to 1, with a silent rewind before each later cycle. Yoyo needs no rewind, as a
    // cycle starts where the last one ended.
    if (to > from) {
        RunLoop(ca, xa, d, first, silent);
        for (double c = std::max(ca + 1, cb - kMaxCyclesPerStep); c <= cb && !Halted(); ++c) {
            if (!yoyo)
                RunSpan(d, 0, false, true);  // rewind silently
            if (Halted())
                return;
            RunLoop(c, 0, c == cb ? xb : d, !yoyo, silent);
        }
    } else {
        RunLoop(ca, xa, 0, false, silent);
        for (double c = ca - 1; c >= std::max(cb, ca - kMaxCyclesPerStep) && !Halted(); --c) {
            if (!yoyo)
                RunSpan(0, d, false, true);
            if (Halted())
                return;
            RunLoop(c, d, c == cb ? xb : 0, false, silent);
        }
    }
}

void SequenceTween::RunLoop(double cycle, double a, double b, bool begin, bool silent) {
    // In an odd yoyo cycle of duration 2, the step 0 to 0.5 becomes 2 to 1.5, so RunSpan walks
    // backwards.
    if (loopType == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0) {
        RunSpan(duration - a, duration - b, begin, silent);
    } else {
        RunSpan(a, b, begin, silent);
    }
}

void SequenceTween::RunSpan(double a, double b, bool begin, bool silent) {
    if (b >= a) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (item.at > b)
                break;
            if (!item.tween) {
                // The span excludes its start and includes its end, so a callback at 2 fires in 1
                // to 2 and not again in 2 to 3; begin adds the start itself.
                if (!silent && (item.at > a || (begin && item.at == a)))
                    Call(item.callback, "AppendCallback");
            } else {
                TweenCore& t = *item.tween;
                const double local = std::min(b - item.at, t.FullDuration());
                // The second test starts a child whose local time is still 0, such as one of zero
                // length.
                if (local > t.Position() || (!t.Started() && local >= t.Position()))
                    t.Goto(local, silent);
            }
            if (Halted())
                return;
        }
    } else {
        for (std::size_t i = items_.size(); i-- > 0;) {
            const Item& item = items_[i];
            if (item.at > a)
                continue;
            if (!item.tween) {
                // Going back, a is excluded and b included, so a callback at the yoyo turning
                // point does not fire twice.
                if (!silent && item.at >= b && item.at < a)
                    Call(item.callback, "AppendCallback");
            } else {
                TweenCore& t = *item.tween;
                const double local = std::max(0.0, b - item.at);
                if (local < t.Position())
                    t.Goto(local, silent);
            }
            if (Halted())
                return;
        }
    }
}

}  // namespace engine::tween_detail
