/*
 * Ends an operation once, as success or failure; later Complete or Fail calls change nothing, so
 * the first outcome stays.
 */
#include "platform/data/AsyncOperation.h"

#include <algorithm>

#include "platform/core/Guard.h"

namespace engine {

void AsyncOperation::OnCompleted(Callback callback) {
    if (!callback)
        return;
    if (done_) {
        CallGuarded(nullptr, "AsyncOperation completed", [&] { callback(*this); });
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Complete() {
    if (done_)
        return;
    Finish();
}

void AsyncOperation::Fail(std::string error) {
    if (done_)
        return;
    failed_ = true;
    error_ = std::move(error);
    Finish();
}

void AsyncOperation::Finish() {
    done_ = true;
    progress_ = 1;
    // Keeps a shared-owned operation alive if a callback drops its last outside reference.
    auto keepAlive = weak_from_this().lock();
    // The list leaves the member first, so a callback cannot alter it mid-loop.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks)
        CallGuarded(nullptr, "AsyncOperation completed", [&] { cb(*this); });
}

}  // namespace engine
