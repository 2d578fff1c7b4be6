#pragma once
// Timer: a one-shot countdown ticked by the hub's TimerManager. It stops itself before calling
// OnComplete (so the callback runs once); a cancelled timer never calls back. TimeRemaining is
// not clamped and may end below 0.

#include <functional>

namespace Tessik {

/// A one-shot countdown.
class Timer {
  public:
    /// A running timer of duration seconds.
    Timer(float duration, std::function<void()> onComplete)
        : OnComplete(std::move(onComplete)), duration_(duration), timeRemaining_(duration) {}

    /// Called once when the countdown reaches 0 (may be empty).
    std::function<void()> OnComplete;
    /// The full duration, seconds.
    float Duration() const { return duration_; }
    /// Seconds left (may be below 0 once finished).
    float TimeRemaining() const { return timeRemaining_; }
    /// True until it finished or was cancelled.
    bool IsRunning() const { return isRunning_; }

    /// Counts down by deltaTime seconds; at or below 0 it stops, then calls OnComplete.
    void Tick(float deltaTime) {
        if (!isRunning_)
            return;
        timeRemaining_ -= deltaTime;
        if (timeRemaining_ <= 0) {
            isRunning_ = false;
            if (OnComplete)
                OnComplete();
        }
    }
    /// Stops the timer; the callback never runs.
    void Cancel() { isRunning_ = false; }

  private:
    float duration_;
    float timeRemaining_;
    bool isRunning_ = true;
};

}  // namespace Tessik
