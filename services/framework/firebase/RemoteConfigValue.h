#pragma once
// ConfigValue: one remote-configuration value as the client hands it out: the raw text (the
// service keeps every value as text) and where it came from. The typed readers parse that text
// and answer nothing when it does not hold that type, so a bad server value can never turn into
// a made-up number.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Firebase::RemoteConfig {

/// Where a value came from (names as the service gives them).
enum class ValueSource : int {
    StaticValue = 0,   ///< Nothing set anywhere: an empty text.
    RemoteValue = 1,   ///< Fetched from the server and activated.
    DefaultValue = 2,  ///< From the defaults the game registered.
};

/// "StaticValue", "RemoteValue" or "DefaultValue".
const char* ValueSourceName(ValueSource source);

/// One value and its source.
struct ConfigValue {
    std::string text;                               ///< The raw text ("" for a static value).
    ValueSource source = ValueSource::StaticValue;  ///< Where it came from.

    /// The text as it is.
    const std::string& StringValue() const { return text; }
    /// The text as a number (plain decimal or exponent form); none when it is not one.
    std::optional<double> DoubleValue() const;
    /// The text as a whole 64-bit number; none when it is not one or does not fit.
    std::optional<std::int64_t> LongValue() const;
    /// "true"/"1"/"yes"/"on"/"t"/"y" or "false"/"0"/"no"/"off"/"f"/"n"/"" (any case); else none.
    std::optional<bool> BooleanValue() const;
    /// The text's bytes.
    std::vector<std::uint8_t> ByteArrayValue() const { return {text.begin(), text.end()}; }
};

}  // namespace Orvik::Firebase::RemoteConfig
