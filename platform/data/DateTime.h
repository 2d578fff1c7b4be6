#pragma once
// DateTime: a date and time as 100-nanosecond ticks since 0001-01-01 00:00 with a kind (Utc,
// Local or Unspecified), proleptic Gregorian calendar. Comparisons and differences look at the
// ticks alone, not the kind. Conversions between UTC and local time use the
// engine's injectable zone (WallClock). Arithmetic past the representable range (years 1..9999)
// saturates at MinValue / MaxValue instead of failing.
//
// Round-trip text ("o"): "2026-12-27T11:20:31.1234567Z" for UTC,
// "2026-12-27T18:20:31.1234567+07:00" for local (the zone offset at that time),
// "2026-12-27T11:20:31.1234567" for unspecified. ParseRoundTrip reads exactly that shape back: Z
// gives Utc, an offset gives a Local time converted into the current zone, nothing gives
// Unspecified.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/TimeSpan.h"

namespace engine {

/// What a DateTime's clock value means.
enum class DateTimeKind : int {
    Unspecified = 0,  ///< Neither UTC nor local: converted as the conversion assumes.
    Utc = 1,          ///< Coordinated universal time.
    Local = 2         ///< Time in the engine's zone.
};

/// Day of the week (Sunday = 0).
enum class DayOfWeek : int {
    Sunday = 0,  ///< Day 0 of the week.
    Monday,      ///< Day 1 of the week.
    Tuesday,     ///< Day 2 of the week.
    Wednesday,   ///< Day 3 of the week.
    Thursday,    ///< Day 4 of the week.
    Friday,      ///< Day 5 of the week.
    Saturday     ///< Day 6 of the week.
};

/// A date and time with a kind.
class DateTime {
  public:
    /// Ticks of 9999-12-31 23:59:59.9999999, the last representable moment.
    static constexpr std::int64_t kMaxTicks = 3155378975999999999LL;

    /// 0001-01-01 00:00, Unspecified (the "zero" date-time).
    constexpr DateTime() = default;
    /// From ticks (clamped to the valid range).
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind)
        : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), kind_(kind) {}
    /// From calendar fields; invalid fields give MinValue.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    /// 0001-01-01 00:00, Unspecified.
    static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }
    /// 9999-12-31 23:59:59.9999999, Unspecified.
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks, DateTimeKind::Unspecified); }
    /// 1970-01-01T00:00:00Z.
    static DateTime UnixEpoch();
    /// Now as UTC (engine wall clock).
    static DateTime UtcNow();
    /// Now as local time (engine wall clock and zone).
    static DateTime Now();
    /// Today's local date at midnight.
    static DateTime Today();
    /// True for a valid calendar date.
    static bool IsValidDate(int year, int month, int day);
    /// Days in a month (0 for an invalid month).
    static int DaysInMonth(int year, int month);

    /// Ticks since 0001-01-01 00:00.
    constexpr std::int64_t Ticks() const { return ticks_; }
    /// What the clock value means.
    constexpr DateTimeKind Kind() const { return kind_; }
    /// Calendar year, 1..9999.
    int Year() const;
    /// Calendar month, 1..12.
    int Month() const;
    /// Day of the month, 1..31.
    int Day() const;
    /// Hour of the day, 0..23.
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    /// Minute of the hour, 0..59.
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    /// Second of the minute, 0..59.
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
    /// Millisecond of the second, 0..999.
    int Millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000);
    }
    /// Day of the week.
    DayOfWeek GetDayOfWeek() const {
        return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
    }
    /// The date part (midnight), same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }
    /// Time since midnight.
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    /// As UTC (a Utc value is unchanged; Unspecified is taken as local).
    DateTime ToUniversalTime() const;
    /// As local time (a Local value is unchanged; Unspecified is taken as UTC).
    DateTime ToLocalTime() const;
    /// Same ticks with another kind.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    /// Adds a span, saturating at MinValue / MaxValue; keeps the kind.
    DateTime Add(TimeSpan span) const { return DateTime(SaturatingAdd(span.Ticks()), kind_); }
    /// Adds ticks, saturating at MinValue / MaxValue; keeps the kind.
    DateTime AddTicks(std::int64_t ticks) const { return DateTime(SaturatingAdd(ticks), kind_); }
    /// Adds fractional milliseconds (saturating).
    DateTime AddMilliseconds(double v) const { return Add(TimeSpan::FromMilliseconds(v)); }
    /// Adds fractional seconds (saturating).
    DateTime AddSeconds(double v) const { return Add(TimeSpan::FromSeconds(v)); }
    /// Adds fractional minutes (saturating).
    DateTime AddMinutes(double v) const { return Add(TimeSpan::FromMinutes(v)); }
    /// Adds fractional hours (saturating).
    DateTime AddHours(double v) const { return Add(TimeSpan::FromHours(v)); }
    /// Adds fractional days (saturating).
    DateTime AddDays(double v) const { return Add(TimeSpan::FromDays(v)); }
    /// this - other, ignoring kinds.
    TimeSpan Subtract(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    /// Subtracts a span, saturating at MinValue / MaxValue; keeps the kind.
    DateTime Subtract(TimeSpan span) const { return AddTicks(-span.Ticks()); }

    /// Seconds since 1970-01-01T00:00:00Z of this time converted to UTC (floor).
    std::int64_t ToUnixTimeSeconds() const;
    /// The UTC time of a Unix timestamp in seconds.
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);

    /// The round-trip text ("o").
    std::string ToRoundTripString() const;
    /// The invariant general text ("G"): "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// Parses the round-trip text exactly; nullopt when the text has any other shape.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    /// Adds a span (saturating).
    friend DateTime operator+(const DateTime& t, TimeSpan s) { return t.Add(s); }
    /// Subtracts a span (saturating).
    friend DateTime operator-(const DateTime& t, TimeSpan s) { return t.Subtract(s); }
    /// Difference of two times, ignoring kinds.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return a.Subtract(b); }
    /// Compares ticks only.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    /// Orders by ticks only.
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks_ <=> b.ticks_;
    }

  private:
    std::int64_t SaturatingAdd(std::int64_t delta) const;
    void Civil(int& year, int& month, int& day) const;
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
