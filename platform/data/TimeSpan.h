#pragma once
// TimeSpan: a signed duration in 100-nanosecond ticks.

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

/// A signed duration in 100 ns ticks.
class TimeSpan {
  public:
    /// Ticks in one millisecond.
    static constexpr std::int64_t kTicksPerMillisecond = 10000;
    /// Ticks in one second.
    static constexpr std::int64_t kTicksPerSecond = 10000000;
    /// Ticks in one minute.
    static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
    /// Ticks in one hour.
    static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
    /// Ticks in one day.
    static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

    /// A zero span.
    constexpr TimeSpan() = default;
    /// A span of this many ticks.
    explicit constexpr TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    /// hours:minutes:seconds.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    /// The zero span.
    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    /// A span of fractional days; non-finite values give zero, huge ones the limit.
    static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }
    /// A span of fractional hours (same limits as FromDays).
    static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
    /// A span of fractional minutes (same limits as FromDays).
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
    /// A span of fractional seconds (same limits as FromDays).
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
    /// A span of fractional milliseconds (same limits as FromDays).
    static TimeSpan FromMilliseconds(double ms) { return FromUnits(ms, kTicksPerMillisecond); }

    /// The span in ticks.
    constexpr std::int64_t Ticks() const { return ticks_; }
    /// Whole days (truncated toward zero).
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    /// Hours past the whole days, 0..23 (negative for a negative span).
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    /// Minutes past the whole hours, 0..59 (negative for a negative span).
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    /// Seconds past the whole minutes, 0..59 (negative for a negative span).
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    /// Milliseconds past the whole seconds, 0..999 (negative for a negative span).
    constexpr int Milliseconds() const {
        return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
    }
    /// The span in fractional days.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    /// The span in fractional hours.
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    /// The span in fractional minutes.
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    /// The span in fractional seconds.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    /// The span in fractional milliseconds.
    constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / kTicksPerMillisecond;
    }

    /// The constant ("c") text: [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;

    /// Sum of two spans (no overflow check).
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    /// Difference of two spans (no overflow check).
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    /// The span negated.
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    /// Spans order by their ticks.
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    static TimeSpan FromUnits(double value, std::int64_t unit);
    std::int64_t ticks_ = 0;
};

}  // namespace engine
