#pragma once
// How a remote value becomes a settings field's value, by the field's type: texts, doubles and
// 64-bit integers as read; 32-bit integers only when the value lies in their range (a cut-down
// value would be a different setting); floats are the double narrowed; byte lists are the text's
// bytes; anything else is the text read as JSON into that type. A value that does not hold the type
// leaves the field unchanged.

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/firebase/RemoteConfigValue.h"

namespace Orvik::Firebase::RemoteConfig {

/// The field type's name in the update log ("Int32", "Boolean", ...; "Object" for records).
template <class F>
std::string FieldTypeName() {
    if constexpr (std::is_same_v<F, std::string>)
        return "String";
    else if constexpr (std::is_same_v<F, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<F, double>)
        return "Double";
    else if constexpr (std::is_same_v<F, float>)
        return "Single";
    else if constexpr (std::is_same_v<F, std::int64_t>)
        return "Int64";
    else if constexpr (std::is_same_v<F, std::int32_t>)
        return "Int32";
    else if constexpr (std::is_same_v<F, std::vector<std::uint8_t>>)
        return "Byte[]";
    else
        return engine::ReadableTypeName(typeid(F));
}

/// Stores value into field by the field's type; false (field unchanged) when it does not fit.
template <class F>
bool ConvertRemoteValue(const ConfigValue& value, F& field) {
    if constexpr (std::is_same_v<F, std::string>) {
        field = value.StringValue();
        return true;
    } else if constexpr (std::is_same_v<F, std::vector<std::uint8_t>>) {
        field = value.ByteArrayValue();
        return true;
    } else if constexpr (std::is_same_v<F, bool>) {
        auto flag = value.BooleanValue();
        if (flag)
            field = *flag;
        return flag.has_value();
    } else if constexpr (std::is_same_v<F, double>) {
        auto number = value.DoubleValue();
        if (number)
            field = *number;
        return number.has_value();
    } else if constexpr (std::is_same_v<F, float>) {
        auto number = value.DoubleValue();
        const bool fits = number && *number >= -std::numeric_limits<float>::max() &&
                          *number <= std::numeric_limits<float>::max();
        if (fits)
            field = static_cast<float>(*number);
        return fits;
    } else if constexpr (std::is_same_v<F, std::int64_t>) {
        auto number = value.LongValue();
        if (number)
            field = *number;
        return number.has_value();
    } else if constexpr (std::is_same_v<F, std::int32_t>) {
        auto number = value.LongValue();
        const bool fits = number && *number >= std::numeric_limits<std::int32_t>::min() &&
                          *number <= std::numeric_limits<std::int32_t>::max();
        if (fits)
            field = static_cast<std::int32_t>(*number);
        return fits;
    } else {
        engine::JsonParseResult parsed = engine::ParseJson(value.StringValue());
        if (!parsed.ok)
            return false;
        F converted = field;
        engine::FieldReadContext ctx(engine::FieldMode::Record);
        if (!engine::ReadValue(parsed.value, converted, ctx))
            return false;
        field = std::move(converted);
        return true;
    }
}

}  // namespace Orvik::Firebase::RemoteConfig
