#pragma once
// ReplacedFileCloser: closes the files a durable save held open past its renames (see Files.cpp),
// away from the saving thread. Closing the last descriptor of a replaced file frees its old
// blocks, which costs about as much as flushing them; a save should not wait for that.
//
// One worker thread, started when the first descriptors are handed over, closes them in the
// order they came. Every descriptor handed over is closed exactly once: by the worker, or on the
// calling thread when no thread can start, or by the destructor, which closes everything still
// queued and joins the worker before it returns.
//
// Where it lives: Files uses the process's closer, Shared(), a function-local static. It is made
// on the first save that replaces a file and destroyed with the other statics when the process
// ends normally (return from main or exit), so every queued descriptor is closed before the
// process is gone. After it is destroyed, Release closes on the calling thread (a save from a
// later static's destructor still loses nothing).

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {

/// Closes handed-over file descriptors on a worker thread of its own.
class ReplacedFileCloser {
  public:
    /// An idle closer; its worker starts on the first Close.
    ReplacedFileCloser() = default;
    /// Closes everything still queued, stops the worker and joins it.
    ~ReplacedFileCloser();
    /// Not copyable: one queue, one worker.
    ReplacedFileCloser(const ReplacedFileCloser&) = delete;
    /// Not copyable.
    ReplacedFileCloser& operator=(const ReplacedFileCloser&) = delete;

    /// Takes the descriptors (each closed exactly once, later); closes them here when the worker
    /// cannot start. Negative entries are skipped.
    void Close(std::vector<int> fds);
    /// Waits until every descriptor handed over so far is closed.
    void WaitIdle();
    /// True once a worker thread has been started (tests).
    bool HasWorker() const;

    /// The process's closer (made on first use, destroyed with the statics at a normal exit).
    static ReplacedFileCloser& Shared();
    /// Hands the descriptors to Shared(), or closes them here once it has been destroyed.
    static void Release(std::vector<int> fds);

  private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the worker: work queued or stopping
    std::condition_variable idle_;  // WaitIdle: nothing queued, nothing being closed
    std::vector<int> queue_;
    bool busy_ = false;  // the worker holds a batch it is closing
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine::detail
