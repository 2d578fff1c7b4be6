/*
 * Converts between ticks, calendar fields and text, and between UTC and the engine's zone; it also
 * holds the TimeSpan conversions that need rounding or formatting. Calendar work uses day numbers
 * counted from 1970-01-01, and kDaysTo0001 shifts them to the tick origin at 0001-01-01. Zone
 * offsets come from WallClock, which is asked with UTC ticks, so a local clock value must first be
 * brought near UTC by OffsetAtLocal. Zone conversions and added spans go through SaturatingAdd to
 * stay within the valid years.
 */
#include "platform/data/DateTime.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/WallClock.h"

namespace engine {

namespace {

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so the leap day falls at its end and January and February
    // belong to the year before. For 1970-01-01: y = 1969, era = 4, yoe = 369, doy = 306, doe =
    // 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based year and 400-year eras of 146097 days.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day count before dividing by 365, so the last day of a leap
    // year does not spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months from March on repeat a 153-day pattern every five months. Day 306 gives mp = 10,
    // which is January, and day 306 - 306 + 1 = 1.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

const std::int64_t kDaysTo0001 = DaysFromCivil(1, 1, 1);  // negative: 0001-01-01 before 1970

// Offset of local time from UTC at a local clock value.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    // The first lookup treats the local value as UTC to get a rough offset; the second asks again
    // at the UTC time that offset gives. This matters near a change of offset, where the two
    // lookups can differ.
    return WallClock::LocalOffsetTicks(localTicks - WallClock::LocalOffsetTicks(localTicks));
}

// Accepts plain digits only, no sign or space, and writes out only on success.
bool Digits(std::string_view s, std::size_t at, std::size_t count, int& out) {
    if (at + count > s.size())
        return false;
    int v = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double value, std::int64_t unit) {
    double ticks = value * static_cast<double>(unit);
    if (!std::isfinite(ticks))
        return TimeSpan(0);
    // The largest int64 is not exact as a double and rounds up to 2^63, so a value equal to limit
    // is already too big to cast; hence >= and not >.
    const double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    if (ticks >= limit)
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    if (ticks <= -limit)
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    return TimeSpan(static_cast<std::int64_t>(std::llround(ticks)));
}

std::string TimeSpan::ToString() const {
    // Negating the smallest int64 would overflow, so one is added before the negation and put back
    // as unsigned. For -1 tick this gives 1 and the text "-00:00:00.0000001".
    std::uint64_t t = ticks_ < 0 ? static_cast<std::uint64_t>(-(ticks_ + 1)) + 1
                                 : static_cast<std::uint64_t>(ticks_);
    std::string out = ticks_ < 0 ? "-" : "";
    const std::uint64_t days = t / kTicksPerDay;
    // The day part appears only when it is not zero, and the fraction only when there are ticks
    // below a second.
    if (days)
        out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", t / kTicksPerHour % 24, t / kTicksPerMinute % 60,
                       t / kTicksPerSecond % 60);
    if (t % kTicksPerSecond)
        out += fmt::format(".{:07}", t % kTicksPerSecond);
    return out;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        // ticks_ keeps its default of zero, while the kind is already the one asked for.
        return;
    }
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDaysTo0001;
    ticks_ = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
             minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
             millisecond * TimeSpan::kTicksPerMillisecond;
}

bool DateTime::IsValidDate(int year, int month, int day) {
    // A bad month needs no test of its own: DaysInMonth returns 0 for it, so no day can pass.
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // 2000 is a leap year because 400 divides it; 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

DateTime DateTime::UnixEpoch() {
    return DateTime(kUnixEpochTicks, DateTimeKind::Utc);
}
DateTime DateTime::UtcNow() {
    return DateTime(WallClock::UtcNowTicks(), DateTimeKind::Utc);
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::Civil(int& year, int& month, int& day) const {
    // Whole days since 0001-01-01, moved to the 1970 origin that CivilFromDays expects.
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay + kDaysTo0001, year, month, day);
}
int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

std::int64_t DateTime::SaturatingAdd(std::int64_t delta) const {
    // Compares against the room left instead of adding first, so the sum cannot overflow.
    if (delta > 0 && ticks_ > kMaxTicks - delta)
        return kMaxTicks;
    if (delta < 0 && ticks_ < -delta)
        return 0;
    return ticks_ + delta;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc)
        return *this;
    // The ticks are a local clock value here, so the offset must come from OffsetAtLocal and is
    // taken away.
    return DateTime(SaturatingAdd(-OffsetAtLocal(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local)
        return *this;
    // The ticks already count as UTC, so one direct lookup is enough.
    return DateTime(SaturatingAdd(WallClock::LocalOffsetTicks(ticks_)), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    std::int64_t t = ToUniversalTime().ticks_ - kUnixEpochTicks;
    std::int64_t s = t / TimeSpan::kTicksPerSecond;
    // Integer division rounds toward zero, so times before 1970 need a step down: one tick before
    // the epoch gives 0 with remainder -1, and so -1.
    if (t % TimeSpan::kTicksPerSecond < 0)
        --s;
    return s;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    return DateTime(kUnixEpochTicks, DateTimeKind::Utc)
        .AddTicks(seconds * TimeSpan::kTicksPerSecond);
}

std::string DateTime::ToRoundTripString() const {
    int y, mo, d;
    Civil(y, mo, d);
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", y, mo, d, Hour(),
                                  Minute(), Second(), ticks_ % TimeSpan::kTicksPerSecond);
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        std::int64_t minutes = OffsetAtLocal(ticks_) / TimeSpan::kTicksPerMinute;
        char sign = minutes < 0 ? '-' : '+';
        // The sign is removed before splitting, or both parts would carry it: -90 minutes becomes
        // "-01:30".
        if (minutes < 0)
            minutes = -minutes;
        out += fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
    }
    return out;
}

std::string DateTime::ToString() const {
    int y, mo, d;
    Civil(y, mo, d);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", mo, d, y, Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view s) {
    // yyyy-MM-ddTHH:mm:ss.fffffff then nothing, "Z" or "+hh:mm" / "-hh:mm".
    int y, mo, d, h, mi, se, fraction;
    // The length test comes first, since the fixed positions read below need all 27 characters.
    if (s.size() < 27 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
        s[16] != ':' || s[19] != '.')
        return std::nullopt;
    if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, mo) || !Digits(s, 8, 2, d) ||
        !Digits(s, 11, 2, h) || !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, se) ||
        !Digits(s, 20, 7, fraction))
        return std::nullopt;
    if (!IsValidDate(y, mo, d) || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    DateTime base(y, mo, d, h, mi, se, 0, DateTimeKind::Unspecified);
    // Seven fraction digits are exactly 100-nanosecond ticks, so they are added unscaled.
    std::int64_t ticks = base.ticks_ + fraction;
    std::string_view rest = s.substr(27);
    if (rest.empty())
        return DateTime(ticks, DateTimeKind::Unspecified);
    if (rest == "Z")
        return DateTime(ticks, DateTimeKind::Utc);
    int oh, om;
    if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') || rest[3] != ':' ||
        !Digits(rest, 1, 2, oh) || !Digits(rest, 4, 2, om) || oh > 14 || om > 59)
        return std::nullopt;
    // The offset is local minus UTC, so it is subtracted: 18:20:31+07:00 becomes 11:20:31 UTC.
    std::int64_t offset = (oh * 60 + om) * TimeSpan::kTicksPerMinute * (rest[0] == '-' ? -1 : 1);
    std::int64_t utc = ticks - offset;
    // The constructor would clamp an out-of-range value to a different moment, so such text is
    // rejected instead.
    if (utc < 0 || utc > kMaxTicks)
        return std::nullopt;
    // The text's own offset is not kept: the same moment is shown in the current zone, so the
    // clock fields may differ from those in the text.
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace engine
