#pragma once
// AsyncOperation: an operation that finishes on a later frame (scene loads and unloads, asset
// loads). Routines can co_await it (it is a YieldInstruction: they resume in the routine phase of
// the frame after it is done). Completion callbacks run once, on the main thread, in the order
// added; a callback added after completion runs at once. A failed operation is done too, with
// Failed() true and the reason in Error() - it never hangs.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

/// A running or finished asynchronous operation.
class AsyncOperation : public YieldInstruction,
                       public std::enable_shared_from_this<AsyncOperation> {
  public:
    /// Completion callback; receives the finished operation.
    using Callback = std::function<void(AsyncOperation&)>;

    ~AsyncOperation() override = default;

    /// True once finished (successfully or not).
    bool IsDone() const { return done_; }
    /// Progress 0..1 (1 once done).
    float Progress() const { return done_ ? 1.0f : progress_; }
    /// True when it finished with an error.
    bool Failed() const { return failed_; }
    /// Why it failed ("" when it did not).
    const std::string& Error() const { return error_; }
    /// Adds a completion callback; runs at once when already done.
    void OnCompleted(Callback callback);
    /// Routines keep waiting while not done.
    bool KeepWaiting() const override { return !done_; }

    /// Sets the progress shown while running (clamped to 0..1).
    void SetProgress(float progress);
    /// Finishes successfully and runs the callbacks.
    void Complete();
    /// Finishes with an error and runs the callbacks.
    void Fail(std::string error);

  private:
    void Finish();
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
    std::string error_;
    std::vector<Callback> callbacks_;
};

}  // namespace engine
