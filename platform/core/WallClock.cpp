/*
 * Answers UTC now and the local offset from the current engine's WallClockState. A frozen value
 * wins over an injected source, which wins over the system clock. The zone is chosen separately,
 * so it still applies while the clock is frozen.
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <ctime>

#include "platform/core/Engine.h"

namespace engine {

namespace {

WallClockState& Wall() {
    return Engine::Current().Wall();
}

std::int64_t SystemUtcTicks() {
    using namespace std::chrono;
    auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + since / 100;
}

std::int64_t SystemOffsetTicks(std::int64_t utcTicks) {
    std::time_t seconds = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving at the given instant.
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

std::int64_t WallClock::UtcNowTicks() {
    WallClockState& w = Wall();
    if (w.frozen)
        return w.frozenUtc;
    return w.utcSource ? w.utcSource() : SystemUtcTicks();
}

std::int64_t WallClock::LocalOffsetTicks(std::int64_t utcTicks) {
    WallClockState& w = Wall();
    return w.zone ? w.zone(utcTicks) : SystemOffsetTicks(utcTicks);
}

void WallClock::SetUtcSource(std::function<std::int64_t()> source) {
    // Unfreezes, since UtcNowTicks ignores the source while frozen.
    Wall().frozen = false;
    Wall().utcSource = std::move(source);
}

void WallClock::SetUtcNow(std::int64_t utcTicks) {
    Wall().frozen = true;
    Wall().frozenUtc = utcTicks;
}

void WallClock::Advance(std::int64_t ticks) {
    WallClockState& w = Wall();
    // A running clock is first frozen at its current reading, and stays frozen afterwards.
    if (!w.frozen)
        SetUtcNow(UtcNowTicks());
    w.frozenUtc += ticks;
}

void WallClock::SetZone(std::function<std::int64_t(std::int64_t)> zone) {
    Wall().zone = std::move(zone);
}

void WallClock::SetFixedZoneMinutes(int minutes) {
    // Widened before multiplying: 420 minutes is 252,000,000,000 ticks, too many for 32 bits.
    std::int64_t offset = static_cast<std::int64_t>(minutes) * 60 * kTicksPerSecond;
    Wall().zone = [offset](std::int64_t) { return offset; };
}

}  // namespace engine
