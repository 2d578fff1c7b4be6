/*
 * Turns numbers, enum values and numbered-placeholder strings into text that does not depend on
 * the locale. FormatComposite scans the format once and calls each argument's type-erased
 * formatter, which for numbers leads to FormatInteger, FormatUnsigned or FormatFloating. Those
 * choose between three routes: shortest text, a letter with a precision, or a custom digit
 * pattern. The letter and pattern routes share FixedParts for rounding, then Group and Signed,
 * which work on bare digits and so run after it. An unusable specifier is returned as the text; a
 * malformed item stays in the output and is logged once at the end.
 */
#include "platform/data/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/data/TypeRegistry.h"

namespace engine {

namespace {

// Builds the text from the right, so groups count from the last digit: "1234567" gives
// "1,234,567". It expects bare digits; a minus sign would be counted as one, which is why callers
// add the sign afterwards.
std::string Group(const std::string& digits) {
    std::string out;
    int n = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // The test on n keeps a comma from following the last digit.
        if (n && n % 3 == 0)
            out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++n;
    }
    return out;
}

// Precision digits after the letter ("D2" -> 2); fallback when absent, -1 when malformed.
int Precision(std::string_view spec, int fallback) {
    if (spec.size() == 1)
        return fallback;
    int value = 0;
    auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), value);
    // Values above 99 count as malformed, which also bounds the zero padding and the digits
    // FixedParts is asked for.
    if (r.ec != std::errc() || r.ptr != spec.data() + spec.size() || value > 99)
        return -1;
    return value;
}

// One letter followed by nothing but digits is standard: "N" and "D2" pass, while "0.00" and
// "#,##0" go to Custom. The casts matter because isalpha and isdigit are undefined for negative
// char values.
bool IsStandard(std::string_view spec) {
    if (spec.empty() || !std::isalpha(static_cast<unsigned char>(spec[0])))
        return false;
    for (std::size_t i = 1; i < spec.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(spec[i])))
            return false;
    return true;
}

// Fixed text of |value| with `decimals` digits, split into integer and fraction digits. Rounds
// half away from zero on the exact decimal digits (printf would round ties to even).
void FixedParts(double value, int decimals, std::string& integer, std::string& fraction) {
    // The 40 extra digits push fmt's own rounding far behind the cut, so the digit tested below is
    // the value's real one: 2.5 with 0 decimals reads "2.5000..." and becomes 3. They also
    // guarantee a '.' in the text. The value must be finite, since "inf" and "nan" have no digits
    // to split.
    std::string text = fmt::format("{:.{}f}", std::fabs(value), decimals + 40);
    auto dot = text.find('.');
    std::string digits =
        text.substr(0, dot) + text.substr(dot + 1, static_cast<std::size_t>(decimals));
    const std::size_t intLength = dot;
    // Looks at the first dropped digit and, from 5 up, adds one to the last kept digit, carrying
    // through nines.
    if (text[dot + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
                continue;
            }
            ++digits[i];
            break;
        }
        // The carry ran off the front: 9.99 with 1 decimal has the digits "99", which become "00"
        // and then "100". When the loop stopped at the first digit instead, that digit was
        // incremented and cannot be '0'.
        if (i == 0 && digits[0] == '0')
            digits.insert(digits.begin(), '1');
    }
    // Grows by one when a carry added a digit: "100" with 1 decimal splits into "10" and "0".
    const std::size_t newIntLength =
        intLength + (digits.size() - intLength - static_cast<std::size_t>(decimals));
    integer = digits.substr(0, newIntLength);
    fraction = digits.substr(newIntLength);
}

// Drops the minus when rounding left nothing but zeros, so -0.001 under "F2" reads "0.00" and not
// "-0.00".
std::string Signed(bool negative, std::string body) {
    bool allZero = body.find_first_not_of("0.,") == std::string::npos;
    return negative && !allZero ? "-" + body : body;
}

// Custom patterns: [prefix] integer part of 0/#/, [. fraction of 0/#] [suffix].
std::string Custom(double value, std::string_view spec) {
    std::size_t first = spec.find_first_of("0#.,");
    // A pattern without any placeholder is plain text and is returned without the value.
    if (first == std::string_view::npos)
        return std::string(spec);
    std::size_t last = spec.find_last_of("0#.,");
    // For "0.00 s" the prefix is empty, the core is "0.00" and the suffix is " s".
    std::string_view prefix = spec.substr(0, first), core = spec.substr(first, last - first + 1),
                     suffix = spec.substr(last + 1);
    std::size_t dot = core.find('.');
    std::string_view intPart = core.substr(0, dot);
    std::string_view fracPart =
        dot == std::string_view::npos ? std::string_view() : core.substr(dot + 1);
    int minInt = 0, required = 0, optional = 0;
    for (char c : intPart)
        minInt += c == '0';
    for (char c : fracPart) {
        required += c == '0';
        optional += c == '#';
    }
    const bool grouping = intPart.find(',') != std::string_view::npos;
    std::string integer, fraction;
    // Rounds to the most digits the pattern allows; the optional ones are trimmed afterwards.
    FixedParts(value, required + optional, integer, fraction);
    // Trailing zeros go until the '0' places are reached: under "0.0#", 2 starts with the fraction
    // "00" and ends as "2.0".
    while (static_cast<int>(fraction.size()) > required && !fraction.empty() &&
           fraction.back() == '0')
        fraction.pop_back();
    // Without a '0' before the point, a zero integer part is left out: 0.5 under "#.##" gives
    // ".5".
    if (integer == "0" && minInt == 0)
        integer.clear();
    while (static_cast<int>(integer.size()) < minInt)
        integer.insert(integer.begin(), '0');
    // Grouping follows the padding so that added zeros are grouped too: 5 under "0,000" becomes
    // "0005", then "0,005".
    if (grouping)
        integer = Group(integer);
    std::string body = integer + (fraction.empty() ? "" : "." + fraction);
    // Zero under "#" has lost both its parts by now, and still has to show something.
    if (body.empty())
        body = "0";
    return std::string(prefix) + Signed(value < 0, body) + std::string(suffix);
}

// Gives the fewest digits that read back as the same value. A float must be narrowed first, or
// 0.1f would show the digits of its double, 0.10000000149011612.
std::string Shortest(double value, bool isFloat) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Enough for both calls: the fixed form is used just for exponents from -5 to 14, so it stays
    // short.
    char buffer[64];
    std::to_chars_result r =
        isFloat ? std::to_chars(buffer, buffer + 64, static_cast<float>(value),
                                std::chars_format::scientific)
                : std::to_chars(buffer, buffer + 64, value, std::chars_format::scientific);
    // to_chars writes no terminator, and atoi below needs one.
    std::string sci(buffer, r.ptr);
    auto e = sci.find('e');
    int exponent = std::atoi(sci.c_str() + e + 1);
    // The scientific text is made first to learn the decimal exponent. 0.00001 (exponent -5) stays
    // fixed, while 1e15 becomes "1E+15" and 1e-7 becomes "1E-07", with at least two exponent
    // digits.
    if (exponent < -5 || exponent >= 15) {
        std::string mantissa = sci.substr(0, e);
        int absExp = std::abs(exponent);
        return mantissa + "E" + (exponent < 0 ? "-" : "+") + (absExp < 10 ? "0" : "") +
               std::to_string(absExp);
    }
    r = isFloat ? std::to_chars(buffer, buffer + 64, static_cast<float>(value),
                                std::chars_format::fixed)
                : std::to_chars(buffer, buffer + 64, value, std::chars_format::fixed);
    std::string text(buffer, r.ptr);
    return text == "-0" ? "-0" : text;
}

}  // namespace

std::string FormatInteger(std::int64_t value, std::string_view spec) {
    if (spec.empty() || spec == "G" || spec == "g")
        return std::to_string(value);
    if (!IsStandard(spec))
        return Custom(static_cast<double>(value), spec);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    // The fallback -2 tells an absent precision from a malformed one (-1), and as a negative
    // length it makes the padding loops below do nothing.
    const int precision = Precision(spec, -2);
    if (precision == -1)
        return std::string(spec);
    // Adding 1 before negating keeps INT64_MIN in range: -(value + 1) is INT64_MAX, and the final
    // 1 is added unsigned.
    const std::uint64_t magnitude = value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1
                                              : static_cast<std::uint64_t>(value);
    switch (kind) {
        case 'D': {
            std::string digits = std::to_string(magnitude);
            // Precision counts digits without the sign, so -5 under "D2" is "-05".
            while (static_cast<int>(digits.size()) < precision)
                digits.insert(digits.begin(), '0');
            return (value < 0 ? "-" : "") + digits;
        }
        case 'X': {
            // The letter's own case picks the digit case, so this reads spec[0] and not the
            // upper-cased kind. The cast keeps the bits: -1 prints as sixteen F digits.
            std::string hex = spec[0] == 'x'
                                  ? fmt::format("{:x}", static_cast<std::uint64_t>(value))
                                  : fmt::format("{:X}", static_cast<std::uint64_t>(value));
            while (static_cast<int>(hex.size()) < precision)
                hex.insert(hex.begin(), '0');
            return hex;
        }
        // Letters such as N, F and P share the floating-point code. FormatFloating calls back here
        // for 'D' alone, which is handled above, so the two cannot recurse endlessly.
        default:
            return FormatFloating(static_cast<double>(value), spec, false);
    }
}

std::string FormatUnsigned(std::uint64_t value, std::string_view spec) {
    if (value <= static_cast<std::uint64_t>(INT64_MAX))
        return FormatInteger(static_cast<std::int64_t>(value), spec);
    return std::to_string(value);
}

std::string FormatFloating(double value, std::string_view spec, bool isFloat) {
    if (spec.empty() || spec == "G" || spec == "g" || spec == "R" || spec == "r")
        return Shortest(value, isFloat);
    // Must come before the pattern and precision routes, because FixedParts needs a finite value.
    if (std::isnan(value) || std::isinf(value))
        return Shortest(value, isFloat);
    if (!IsStandard(spec))
        return Custom(value, spec);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    std::string integer, fraction;
    switch (kind) {
        case 'F':
        case 'N': {
            int precision = Precision(spec, 2);
            if (precision < 0)
                return std::string(spec);
            FixedParts(value, precision, integer, fraction);
            if (kind == 'N')
                integer = Group(integer);
            return Signed(value < 0, integer + (fraction.empty() ? "" : "." + fraction));
        }
        case 'P': {
            int precision = Precision(spec, 2);
            if (precision < 0)
                return std::string(spec);
            // Scales before rounding, so the precision applies to the percentage: 0.5 under "P1"
            // gives "50.0 %".
            FixedParts(value * 100, precision, integer, fraction);
            return Signed(value < 0, Group(integer) + (fraction.empty() ? "" : "." + fraction)) +
                   " %";
        }
        case 'D':
            // Just whole numbers can take 'D', and the bound lies below INT64_MAX (about 9.22e18),
            // so the cast is defined. 5.0 under "D2" gives "05"; 5.5 gives the specifier back.
            if (std::floor(value) == value && std::fabs(value) < 9.2e18)
                return FormatInteger(static_cast<std::int64_t>(value), spec);
            return std::string(spec);
        default:
            return Shortest(value, isFloat);
    }
}

// FormatValue comes here for enums without compile-time names. With no current engine, no registry
// or no name for the value, the number is the text.
std::string FormatEnum(std::type_index type, std::int64_t value) {
    if (Engine* engine = Engine::TryCurrent()) {
        if (auto* registry = engine->FindModule<TypeRegistry>()) {
            std::string name;
            if (registry->EnumName(type, value, name))
                return name;
        }
    }
    return std::to_string(value);
}

// Example: "{0,5:F1}" with 2.25 splits into index 0, alignment 5 and spec "F1"; the text "2.3" is
// then padded to "  2.3".
std::string FormatComposite(std::string_view format, const FormatArgument* args,
                            std::size_t count) {
    std::string out;
    out.reserve(format.size() + 16 * count);
    bool malformed = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // "}}" gives one brace. A lone '}' is written as well, but marks the format malformed.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}')
                ++i;
            else
                malformed = true;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            malformed = true;
            out.append(format.substr(i));
            break;
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The colon is split off before the comma is looked for, since a pattern may contain
        // commas itself, as in "{0:#,##0}".
        if (auto colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (auto comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ')
                a.remove_prefix(1);
            if (std::from_chars(a.data(), a.data() + a.size(), alignment).ec != std::errc())
                malformed = true;
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        std::size_t index = 0;
        auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        // The end-pointer test rejects trailing characters, as in "{0x}". The index test keeps
        // args from being read past count, where Format places an entry with a null formatter.
        if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size() ||
            index >= count) {
            malformed = true;
            out.append(format.substr(i, close - i + 1));
            i = close;
            continue;
        }
        std::string text = args[index].format(args[index].value, spec);
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        // Positive alignment pads on the left, negative on the right; text already wide enough is
        // never cut.
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    // Logged after the loop, so a format with several bad items reports one error.
    if (malformed)
        Debug::LogError("Format: invalid format string '" + std::string(format) + "'");
    return out;
}

}  // namespace engine
