#pragma once
// Per-iteration samples of one side of a side-by-side benchmark, reported by their median. On a
// shared machine an iteration now and then loses its core to other work; the median keeps such
// iterations from weighing on either side of a ratio, where a sum of times takes them in whole.

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// The durations of one side, one per iteration, in seconds.
class Samples {
  public:
    /// Adds one iteration's duration.
    void Add(std::chrono::steady_clock::duration d) {
        seconds_.push_back(std::chrono::duration<double>(d).count());
    }
    /// The median duration in seconds (0 when empty).
    double Median() {
        if (seconds_.empty())
            return 0;
        auto mid = seconds_.begin() + static_cast<std::ptrdiff_t>(seconds_.size() / 2);
        std::nth_element(seconds_.begin(), mid, seconds_.end());
        return *mid;
    }

  private:
    std::vector<double> seconds_;
};

}  // namespace bench
