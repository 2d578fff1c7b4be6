/*
 * Writes a date-time as text by walking a format string from left to right. FormatDateTimePattern
 * first replaces a one-letter format by its full pattern, then FormatCustom copies literal text
 * and passes each run of a field letter to AppendField. An invalid run or an unfinished quote or
 * escape returns false up that chain, where it becomes a single error message and the partial text
 * is dropped.
 */
#include "foundation/framework/DateTimeFormat.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace Tessik {

namespace {

// Indexed by the number of the weekday, so Sunday must stay first; kMonths is indexed by month
// minus 1.
constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr const char* kBadFormat = "Input string was not in a correct format.";

// The width is a minimum and does not count the sign: 7 at width 2 gives "07", 2024 at width 2
// stays "2024", and -5 at width 2 gives "-05".
std::string Padded(std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

/// Offset from UTC used by "z" and "K": zero for UTC, the zone's offset otherwise.
std::int64_t OffsetTicks(const engine::DateTime& t) {
    if (t.Kind() == engine::DateTimeKind::Utc)
        return 0;
    // Local minus UTC gives the signed offset: 09:00 in a zone where UTC is 02:00 yields plus
    // seven hours.
    return t.Ticks() - t.ToUniversalTime().Ticks();
}

// The sign is taken before the value is made absolute, so hours and minutes are both split from a
// positive number. An offset of minus 3 h 30 min gives "-3" for length 1, "-03" for length 2 and
// "-03:30" for length 3.
std::string OffsetText(std::int64_t ticks, int length) {
    const char sign = ticks < 0 ? '-' : '+';
    const std::int64_t minutes = std::llabs(ticks) / engine::TimeSpan::kTicksPerMinute;
    const std::int64_t hours = minutes / 60;
    if (length == 1)
        return sign + std::to_string(hours);
    if (length == 2)
        return sign + Padded(hours, 2);
    return sign + Padded(hours, 2) + ":" + Padded(minutes % 60, 2);
}

/// The pattern of a standard one-letter format; null when the letter is not one.
const char* StandardPattern(char c) {
    // These patterns run through FormatCustom like custom ones, so literal letters need quotes:
    // the M of an unquoted GMT would print the month. "o" is missing here because the caller
    // answers it earlier, and "U" can share the pattern of "F" because the caller converts the
    // time to UTC.
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'R':
        case 'r':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            return nullptr;
    }
}

// At least 1 for an index inside the text, so the caller's loop moves forward.
int RunLength(std::string_view f, std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && f[j] == f[i])
        ++j;
    return static_cast<int>(j - i);
}

/// Appends one letter field of the given run length; false for an invalid one.
bool AppendField(const engine::DateTime& t, char c, int n, std::string& out) {
    switch (c) {
        // One or two letters give the number, three the first three letters of the name ("Wed"),
        // four or more the whole name. Months follow the same scheme.
        case 'd':
            if (n <= 2)
                out += Padded(t.Day(), n);
            else
                out += std::string(kDays[static_cast<int>(t.GetDayOfWeek())])
                           .substr(0, n == 3 ? 3 : std::string::npos);
            return true;
        case 'M':
            if (n <= 2)
                out += Padded(t.Month(), n);
            else
                out +=
                    std::string(kMonths[t.Month() - 1]).substr(0, n == 3 ? 3 : std::string::npos);
            return true;
        case 'y':
            // For the year 2005 "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
            if (n <= 2)
                out += Padded(t.Year() % 100, n);
            else
                out += Padded(t.Year(), n);
            return true;
        case 'h':
            // Hours 0 and 12 both show as 12, and 15 shows as 3.
            out += Padded(t.Hour() % 12 == 0 ? 12 : t.Hour() % 12, n >= 2 ? 2 : 1);
            return true;
        case 'H':
            out += Padded(t.Hour(), n >= 2 ? 2 : 1);
            return true;
        case 'm':
            out += Padded(t.Minute(), n >= 2 ? 2 : 1);
            return true;
        case 's':
            out += Padded(t.Second(), n >= 2 ? 2 : 1);
            return true;
        case 't':
            out += n == 1 ? (t.Hour() < 12 ? "A" : "P") : (t.Hour() < 12 ? "AM" : "PM");
            return true;
        case 'g':
            out += "A.D.";
            return true;
        case 'z':
            out += OffsetText(OffsetTicks(t), n >= 3 ? 3 : n);
            return true;
        case 'K':
            // A time that is neither UTC nor local adds nothing.
            if (t.Kind() == engine::DateTimeKind::Utc)
                out += 'Z';
            else if (t.Kind() == engine::DateTimeKind::Local)
                out += OffsetText(OffsetTicks(t), 3);
            return true;
        case 'f':
        case 'F': {
            // The fraction of a second is held as seven digits, so a longer run is invalid.
            if (n > 7)
                return false;
            // Padding to seven digits before cutting keeps the leading zeros and truncates instead
            // of rounding: 0056000 ticks with "fff" gives "005".
            std::string digits =
                Padded(t.Ticks() % engine::TimeSpan::kTicksPerSecond, 7).substr(0, n);
            if (c == 'F') {
                while (!digits.empty() && digits.back() == '0')
                    digits.pop_back();
                // When the whole fraction is zero, the point written just before it goes too:
                // "ss.FFF" at 5 seconds sharp gives "05", not "05.".
                if (digits.empty() && !out.empty() && out.back() == '.')
                    out.pop_back();
            }
            out += digits;
            return true;
        }
        default:
            return false;
    }
}

// Keep this set equal to the cases of AppendField: a letter missing here is copied as plain text,
// and one without a case there makes the pattern fail.
bool IsFieldLetter(char c) {
    return std::string_view("dMyhHmstgzKfF").find(c) != std::string_view::npos;
}

bool FormatCustom(const engine::DateTime& t, std::string_view f, std::string& out) {
    for (std::size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == '\'' || c == '"') {
            // Only the same kind of quote closes the text, so a double-quoted part may contain an
            // apostrophe. A backslash inside quotes is copied as it is.
            std::size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos)
                return false;
            out.append(f.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 >= f.size())
                return false;
            out += f[i + 1];
            i += 2;
        } else if (c == '%') {
            // The percent sign allows a custom pattern of a single field: "d" alone is the
            // standard short date, while "%d" gives just the day number.
            if (i + 1 >= f.size() || f[i + 1] == '%')
                return false;
            ++i;
            if (IsFieldLetter(f[i])) {
                if (!AppendField(t, f[i], 1, out))
                    return false;
            } else {
                out += f[i];
            }
            ++i;
        } else if (IsFieldLetter(c)) {
            const int n = RunLength(f, i);
            if (!AppendField(t, c, n, out))
                return false;
            i += static_cast<std::size_t>(n);
        } else {
            out += c;
            ++i;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> FormatDateTimePattern(const engine::DateTime& dateTime,
                                                 std::string_view format, std::string& error) {
    if (format.empty())
        format = "G";
    engine::DateTime t = dateTime;
    std::string_view pattern = format;
    if (format.size() == 1) {
        // The round-trip text comes straight from the date-time, so this case must return before
        // the table lookup, which has no entry for it.
        if (format == "o" || format == "O")
            return dateTime.ToRoundTripString();
        const char* standard = StandardPattern(format[0]);
        if (!standard) {
            error = kBadFormat;
            return std::nullopt;
        }
        if (format == "U")
            t = dateTime.ToUniversalTime();
        pattern = standard;
    }
    // Collected in a local string so that a failure returns no half-written text. On success error
    // is left untouched, so callers should test the result and not error.
    std::string out;
    if (!FormatCustom(t, pattern, out)) {
        error = kBadFormat;
        return std::nullopt;
    }
    return out;
}

}  // namespace Tessik
