/*
 * Converts date-times to and from text, preferences and Unix seconds, and measures them against
 * the current UTC time. Saving and loading share one round-trip text format, so what the save path
 * writes is what the load path parses. Bad input never stops the caller: parsing and loading log
 * and return the caller's default, saving logs and writes nothing, and formatting falls back to
 * the plain text form. The helpers keep no state of their own, so calls need no order.
 */
#include "foundation/framework/TimeUtility.h"

#include "foundation/framework/DateTimeFormat.h"

namespace Tessik {

namespace {

/// A local time as UTC; UTC and unspecified times unchanged.
engine::DateTime ComparableUtc(const engine::DateTime& t) {
    // Puts a local time on the same scale as the UTC clock before comparing: 19:00 local at UTC+7
    // becomes 12:00. An unspecified 19:00 stays 19:00 and is therefore compared as if it were UTC.
    return t.Kind() == engine::DateTimeKind::Local ? t.ToUniversalTime() : t;
}

}  // namespace

std::string TimeUtility::DateTimeToString(const engine::DateTime& dateTime) {
    return dateTime.ToRoundTripString();
}

engine::DateTime TimeUtility::StringToDateTime(const std::string& dateTimeString,
                                               engine::DateTime defaultValue) {
    if (dateTimeString.empty()) {
        engine::Debug::LogWarning("StringToDateTime: Chuỗi đầu vào rỗng hoặc null.");
        return defaultValue;
    }
    // The caller can't tell a default from a parsed value that happens to equal it; only the log
    // shows the difference.
    std::optional<engine::DateTime> parsed = engine::DateTime::ParseRoundTrip(dateTimeString);
    if (!parsed) {
        engine::Debug::LogWarning("StringToDateTime: Không thể phân tích chuỗi '" + dateTimeString +
                                  "' với định dạng 'o'. Trả về giá trị mặc định.");
        return defaultValue;
    }
    return *parsed;
}

void TimeUtility::SaveDateTimeToPreferences(const std::string& key,
                                            const engine::DateTime& dateTime) {
    if (key.empty()) {
        engine::Debug::LogError("SaveDateTimeToPreferences: Khóa không được rỗng hoặc null.");
        return;
    }
    engine::PreferenceStore::SetString(key, DateTimeToString(dateTime));
}

engine::DateTime TimeUtility::LoadDateTimeFromPreferences(const std::string& key,
                                                          engine::DateTime defaultValue) {
    if (key.empty()) {
        engine::Debug::LogError("LoadDateTimeFromPreferences: Khóa không được rỗng hoặc null.");
        return defaultValue;
    }
    // Separates a key that was never saved, which gets a plain log entry, from stored text that is
    // empty or malformed, which gets a warning in StringToDateTime. Both end in defaultValue.
    if (!engine::PreferenceStore::HasKey(key)) {
        engine::Debug::Log("LoadDateTimeFromPreferences: Không tìm thấy khóa '" + key +
                           "'. Trả về giá trị mặc định.");
        return defaultValue;
    }
    return StringToDateTime(engine::PreferenceStore::GetString(key), defaultValue);
}

engine::DateTime TimeUtility::AddDuration(const engine::DateTime& dateTime,
                                          engine::TimeSpan duration) {
    return dateTime.Add(duration);
}

engine::DateTime TimeUtility::SubtractDuration(const engine::DateTime& dateTime,
                                               engine::TimeSpan duration) {
    return dateTime.Subtract(duration);
}

engine::TimeSpan TimeUtility::GetTimeDifference(const engine::DateTime& startDateTime,
                                                const engine::DateTime& endDateTime) {
    // Signed and not clamped, unlike GetTimeRemaining and GetTimeElapsed: an end before the start
    // gives a negative span.
    return endDateTime - startDateTime;
}

engine::DateTime TimeUtility::GetCurrentUtcTime() {
    return engine::DateTime::UtcNow();
}

engine::DateTime TimeUtility::GetCurrentLocalTime() {
    return engine::DateTime::Now();
}

bool TimeUtility::IsTimeInPast(const engine::DateTime& dateTimeToCheck) {
    // Strict, as in IsTimeInFuture, so a time equal to the current instant is neither past nor
    // future.
    return ComparableUtc(dateTimeToCheck) < GetCurrentUtcTime();
}

bool TimeUtility::IsTimeInFuture(const engine::DateTime& dateTimeToCheck) {
    return ComparableUtc(dateTimeToCheck) > GetCurrentUtcTime();
}

std::string TimeUtility::FormatDateTimeFriendly(const engine::DateTime& dateTime,
                                                const std::string& format) {
    std::string error;
    std::optional<std::string> text = FormatDateTimePattern(dateTime, format, error);
    if (!text) {
        engine::Debug::LogError("FormatDateTimeFriendly: Định dạng không hợp lệ '" + format +
                                "'. Lỗi: " + error);
        // A rejected pattern still yields displayable text, so callers need no failure check.
        return dateTime.ToString();
    }
    return *text;
}

std::int64_t TimeUtility::ToUnixTimestamp(const engine::DateTime& dateTime) {
    return dateTime.ToUnixTimeSeconds();
}

engine::DateTime TimeUtility::FromUnixTimestamp(std::int64_t unixTimestamp) {
    return engine::DateTime::FromUnixTimeSeconds(unixTimestamp);
}

engine::TimeSpan TimeUtility::GetTimeRemaining(const engine::DateTime& futureDateTime) {
    // Read once, so the test and the subtraction use the same instant; with two reads, a deadline
    // passing in between could give a negative result. With now at 12:00:00, 12:00:05 gives 5
    // seconds and 11:59:00 gives zero.
    const engine::DateTime now = GetCurrentUtcTime();
    const engine::DateTime future = ComparableUtc(futureDateTime);
    return future > now ? future - now : engine::TimeSpan::Zero();
}

engine::TimeSpan TimeUtility::GetTimeElapsed(const engine::DateTime& pastDateTime) {
    const engine::DateTime now = GetCurrentUtcTime();
    const engine::DateTime past = ComparableUtc(pastDateTime);
    // Mirror of GetTimeRemaining: a time still ahead counts as zero elapsed, not as a negative
    // span.
    return past < now ? now - past : engine::TimeSpan::Zero();
}

}  // namespace Tessik
