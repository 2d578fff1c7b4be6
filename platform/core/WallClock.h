#pragma once
// The wall clock: UTC now and the local zone, both injectable so tests can cross midnight and
// change zones. Times are 100-nanosecond ticks since 0001-01-01 00:00 (the date-time layer's unit).

#include <cstdint>
#include <functional>

namespace engine {

/// Ticks (100 ns) between 0001-01-01 and 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
/// Ticks in one second.
inline constexpr std::int64_t kTicksPerSecond = 10000000LL;

/// The wall clock of the current engine.
class WallClock {
  public:
    /// Current UTC time in ticks.
    static std::int64_t UtcNowTicks();
    /// Offset of local time from UTC at the given UTC instant, in ticks.
    static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);
    /// Current local time in ticks.
    static std::int64_t LocalNowTicks() { return UtcNowTicks() + LocalOffsetTicks(UtcNowTicks()); }

    /// Replaces the UTC source (empty restores the system clock).
    static void SetUtcSource(std::function<std::int64_t()> source);
    /// Fixes UTC now at this value (a frozen clock that tests move with Advance).
    static void SetUtcNow(std::int64_t utcTicks);
    /// Moves a frozen clock by this many ticks.
    static void Advance(std::int64_t ticks);
    /// Replaces the zone: offset in ticks for a UTC instant (empty restores the system zone).
    static void SetZone(std::function<std::int64_t(std::int64_t utcTicks)> zone);
    /// A fixed zone, offset in minutes east of UTC (for example +420 for UTC+7).
    static void SetFixedZoneMinutes(int minutes);
};

/// Wall-clock state owned by Engine.
struct WallClockState {
    std::function<std::int64_t()> utcSource;  ///< Source of UTC ticks (empty: the system clock).
    std::function<std::int64_t(std::int64_t)>
        zone;  ///< Offset in ticks of the local zone at a UTC time (empty: the system zone).
    bool frozen = false;         ///< True while the clock is frozen.
    std::int64_t frozenUtc = 0;  ///< UTC ticks shown while frozen.
};

}  // namespace engine
