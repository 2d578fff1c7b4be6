#pragma once
// SequenceTween: a timeline of tweens and callbacks (internal; built through SequenceHandle).
//
// Items sit at start times on the sequence's own linear timeline. A step from a to b runs, in
// start order, every item that begins at or before b, taking each nested tween to its own local
// time (so a move appended after another starts from where that one ended). Callbacks fire when
// the step crosses their time. Restart and Incremental cycles rewind every tween silently to the
// start and play again; Yoyo cycles play the timeline backwards (callbacks fire again on the way
// back). A sequence dies with the target of any of its tweens.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/detail/TweenCore.h"

namespace engine::tween_detail {

class SequenceTween final : public TweenCore {
  public:
    /// Adds a tween at a time on the timeline; false (with a warning) when it cannot be nested.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween, const char* operation);
    /// Adds a callback at a time.
    bool InsertCallback(double at, std::function<void()> callback, const char* operation);
    /// Puts a tween at the end.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    /// Puts a tween at the start time of the item added last.
    bool Join(const std::shared_ptr<TweenCore>& tween);
    /// Lengthens the end by seconds.
    bool AppendInterval(double seconds);
    /// Shifts everything later by seconds.
    bool PrependInterval(double seconds);
    /// Start time of the item added last (Join puts tweens here).
    double LastStart() const { return lastStart_; }

    SequenceTween() { compound_ = true; }
    bool UsesTarget(const LifeToken* token) const override;

  protected:
    bool CompoundTargetsAlive() const override;
    void Begin() override;
    void Render(double fromElapsed, double toElapsed, bool silent) override;
    void MarkDead() override;

  private:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };
    bool CanChange(const char* operation) const;
    void RunLoop(double cycle, double a, double b, bool begin, bool silent);
    void RunSpan(double a, double b, bool begin, bool silent);
    void Grow(double end);

    std::vector<Item> items_;
    double lastStart_ = 0;
    bool rendered_ = false;
};

}  // namespace engine::tween_detail
