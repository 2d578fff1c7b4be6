/*
 * Turns a value's text into a number or a flag, and answers none unless the whole text fits.
 * Numbers go through std::from_chars, which ignores the locale and reports where it stopped, so
 * trailing characters are caught.
 */
#include "services/framework/firebase/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Orvik::Firebase::RemoteConfig {

const char* ValueSourceName(ValueSource source) {
    switch (source) {
        case ValueSource::StaticValue:
            return "StaticValue";
        case ValueSource::RemoteValue:
            return "RemoteValue";
        case ValueSource::DefaultValue:
            return "DefaultValue";
    }
    return "";
}

std::optional<double> ConfigValue::DoubleValue() const {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // 1.5x stops at the x and gives none, as does a leading space or plus sign. from_chars accepts
    // inf and nan, so isfinite refuses those.
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> ConfigValue::LongValue() const {
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes no plus sign, so it is skipped first: +5 reads as 5. Both 12.0 and
    // 9223372036854775808 give none.
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end)
        return std::nullopt;
    return value;
}

std::optional<bool> ConfigValue::BooleanValue() const {
    std::string lower = text;
    // The unsigned char parameter matters: passing a negative char to tolower is undefined
    // behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (lower == yes)
            return true;
    // The empty text counts as false, so a static value reads as false, not as none.
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
        if (lower == no)
            return false;
    return std::nullopt;
}

}  // namespace Orvik::Firebase::RemoteConfig
