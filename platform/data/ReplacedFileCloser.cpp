#include "platform/data/detail/ReplacedFileCloser.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <utility>

namespace engine::detail {

namespace {

// Set once the process's closer is gone; trivially destructible, so it still reads true while the
// remaining statics are destroyed.
std::atomic<bool> sharedGone{false};

struct SharedCloser {
    ReplacedFileCloser closer;
    ~SharedCloser() { sharedGone.store(true); }
};

void CloseAll(const std::vector<int>& fds) {
    for (int fd : fds)
        if (fd >= 0)
            ::close(fd);
}

}  // namespace

ReplacedFileCloser::~ReplacedFileCloser() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
    CloseAll(queue_);  // the worker leaves nothing behind; this only guards a worker that never ran
}

void ReplacedFileCloser::Close(std::vector<int> fds) {
    std::erase_if(fds, [](int fd) { return fd < 0; });
    if (fds.empty())
        return;
    {
        std::lock_guard lock(mutex_);
        if (!worker_.joinable() && !stopping_) {
            try {
                worker_ = std::thread(&ReplacedFileCloser::Run, this);
            } catch (const std::system_error&) {
                // No thread now: these close below, and a later Close tries again.
            }
        }
        if (worker_.joinable()) {
            queue_.insert(queue_.end(), fds.begin(), fds.end());
            wake_.notify_one();
            return;
        }
    }
    CloseAll(fds);
}

void ReplacedFileCloser::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

bool ReplacedFileCloser::HasWorker() const {
    std::lock_guard lock(mutex_);
    return worker_.joinable();
}

void ReplacedFileCloser::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;  // stopping, and everything handed over is closed
        std::vector<int> batch = std::exchange(queue_, {});
        busy_ = true;
        lock.unlock();
        CloseAll(batch);
        lock.lock();
        busy_ = false;
        if (queue_.empty())
            idle_.notify_all();
    }
}

ReplacedFileCloser& ReplacedFileCloser::Shared() {
    static SharedCloser shared;
    return shared.closer;
}

void ReplacedFileCloser::Release(std::vector<int> fds) {
    if (sharedGone.load()) {
        CloseAll(fds);
        return;
    }
    Shared().Close(std::move(fds));
}

}  // namespace engine::detail
