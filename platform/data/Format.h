#pragma once
// Composite formatting with numbered placeholders, through fmt:
//     Format("{0}:ShowBanner: {1}", name, true)   -> "Ads:ShowBanner: True"
//     Format("checkpoint_{0}_{1:D2}", 1, 5)        -> "checkpoint_1_05"
//     Format("{0:0.00} s", 1.5f)                  -> "1.50 s"
// Items are "{index[,alignment][:format]}"; "{{" and "}}" are literal braces. Supported formats:
//   integers  "" "D<n>" (zero padded) "X<n>"/"x<n>" "N<n>" "F<n>" and custom patterns
//   floats    "" (shortest round-trip text, "1E+20" style exponents) "F<n>" "N<n>" "P<n>" "G"
//             and custom patterns such as "0.00", "0.##", "#,##0.0", "00"
//   bools     "True" / "False"; enums: their name (EnumNames.h), else the number
//   text as is; DateTime: "o" round-trip, else "MM/dd/yyyy HH:mm:ss"; other types: ToString(),
//   else fmt's formatting.
// A malformed item (bad index, unclosed brace) is written as it stands and logs an error; it
// never throws. Texts are culture-invariant ("." decimal point, "," group separator).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include <fmt/format.h>

#include "platform/core/EnumNames.h"

namespace engine {

/// "True" or "False".
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

/// Formats an integer with a numeric format ("D2", "N0", ...).
std::string FormatInteger(std::int64_t value, std::string_view spec);
/// Formats an unsigned integer with a numeric format ("D2", "N0", ...).
std::string FormatUnsigned(std::uint64_t value, std::string_view spec);
/// Formats a floating-point value (isFloat: shortest text of a float, not a double).
std::string FormatFloating(double value, std::string_view spec, bool isFloat);
/// The registered name of an enum value, or its number.
std::string FormatEnum(std::type_index type, std::int64_t value);

/// One value of a composite format.
template <class T>
std::string FormatValue(const T& value, std::string_view spec) {
    if constexpr (std::is_array_v<T>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return BoolText(value);
    } else if constexpr (std::is_enum_v<T>) {
        if (!spec.empty())
            return FormatInteger(static_cast<std::int64_t>(value), spec);
        if constexpr (HasEnumNames<T>)
            return EnumText(value);
        else
            return FormatEnum(typeid(T), static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return FormatInteger(value, spec);
    } else if constexpr (std::is_integral_v<T>) {
        return FormatUnsigned(value, spec);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatFloating(static_cast<double>(value), spec, std::is_same_v<T, float>);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (requires { value.ToRoundTripString(); }) {
        return spec == "o" || spec == "O" ? value.ToRoundTripString() : value.ToString();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return fmt::format("{}", value);
    }
}

/// One argument of a composite format, type-erased.
struct FormatArgument {
    /// The argument's address; must outlive the format call.
    const void* value;
    /// Formats the argument with a format specifier.
    std::string (*format)(const void*, std::string_view);
};

/// Formats with type-erased arguments (see Format).
std::string FormatComposite(std::string_view format, const FormatArgument* args, std::size_t count);

/// Composite formatting with numbered placeholders (see the header comment).
template <class... A>
std::string Format(std::string_view format, const A&... args) {
    const FormatArgument list[] = {FormatArgument{&args,
                                                  [](const void* p, std::string_view spec) {
                                                      return FormatValue(*static_cast<const A*>(p),
                                                                         spec);
                                                  }}...,
                                   FormatArgument{nullptr, nullptr}};
    return FormatComposite(format, list, sizeof...(A));
}

}  // namespace engine
