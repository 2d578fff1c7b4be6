#pragma once
// TimeUtility: date-time text and arithmetic over engine::DateTime (100-ns ticks with a kind).
//
// Text is the round-trip format "o" with the invariant culture. The "now" values come from the
// engine's wall clock (injectable). IsTimeInPast, IsTimeInFuture, GetTimeRemaining and
// GetTimeElapsed convert a local time to UTC before comparing it with UTC now (comparing the raw
// clock values of a local and a UTC time would be off by the zone offset); UTC and unspecified
// times are compared as they are. Failures are logged and absorbed; messages begin with the
// operation's name.

#include <cstdint>
#include <string>

#include "platform/data/Data.h"

namespace Tessik {

/// Date-time operations (static).
class TimeUtility {
  public:
    /// The "o" text: 2024-05-01T10:20:30.1234567+07:00 (Z for UTC, nothing for unspecified).
    static std::string DateTimeToString(const engine::DateTime& dateTime);
    /// Parses exactly "o" text keeping the kind (an offset gives a local time in the current
    /// zone); empty or unreadable text warns and gives defaultValue.
    static engine::DateTime StringToDateTime(const std::string& dateTimeString,
                                             engine::DateTime defaultValue = engine::DateTime());
    /// Stores DateTimeToString(dateTime) under key in the preference store.
    static void SaveDateTimeToPreferences(const std::string& key, const engine::DateTime& dateTime);
    /// The stored date-time of key, else defaultValue.
    static engine::DateTime LoadDateTimeFromPreferences(
        const std::string& key, engine::DateTime defaultValue = engine::DateTime());
    /// dateTime moved forward by duration.
    static engine::DateTime AddDuration(const engine::DateTime& dateTime,
                                        engine::TimeSpan duration);
    /// dateTime moved back by duration.
    static engine::DateTime SubtractDuration(const engine::DateTime& dateTime,
                                             engine::TimeSpan duration);
    /// endDateTime minus startDateTime (clock values).
    static engine::TimeSpan GetTimeDifference(const engine::DateTime& startDateTime,
                                              const engine::DateTime& endDateTime);
    /// Now, as UTC.
    static engine::DateTime GetCurrentUtcTime();
    /// Now, as local time.
    static engine::DateTime GetCurrentLocalTime();
    /// True when the time (a local one converted to UTC) is earlier than UTC now.
    static bool IsTimeInPast(const engine::DateTime& dateTimeToCheck);
    /// True when the time (a local one converted to UTC) is later than UTC now.
    static bool IsTimeInFuture(const engine::DateTime& dateTimeToCheck);
    /// The text of dateTime in format (default "G"); an invalid format logs an error and gives
    /// the general text.
    static std::string FormatDateTimeFriendly(const engine::DateTime& dateTime,
                                              const std::string& format = "G");
    /// Whole seconds since 1970-01-01T00:00:00Z of the time converted to UTC.
    static std::int64_t ToUnixTimestamp(const engine::DateTime& dateTime);
    /// The UTC date-time of a Unix timestamp in seconds.
    static engine::DateTime FromUnixTimestamp(std::int64_t unixTimestamp);
    /// The span until futureDateTime; zero when it is not later than UTC now.
    static engine::TimeSpan GetTimeRemaining(const engine::DateTime& futureDateTime);
    /// The span since pastDateTime; zero when it is not earlier than UTC now.
    static engine::TimeSpan GetTimeElapsed(const engine::DateTime& pastDateTime);
};

}  // namespace Tessik
