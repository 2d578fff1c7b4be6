#pragma once
// The engine's JSON serialiser for plain records (types with VisitFields).
//
// ToJson writes the declared fields in declaration order: integers and enums as numbers, floats
// as their shortest round-trip text, bools, strings, nested records as objects, lists as arrays,
// vectors and quaternions as {"x","y","z","w"}, colours as {"r","g","b","a"}, rects as
// {"x","y","width","height"}; references as {"instanceID": n}; events are not written. Indented
// output uses 4 spaces, "key": value, and [] / {} for empty containers.
//
// FromJsonOverwrite parses the whole text first (a parse error changes nothing and returns
// false), then populates: present keys replace, nested records merge key by key, lists are
// replaced whole, absent keys keep the field, unknown keys are ignored, a wrong-typed value is
// ignored with the warning "FromJsonOverwrite: field '<path>': <why>; value ignored". References
// and events are never read from record JSON. An enum reads as its number or as a name from its
// table (EnumNames.h); an unknown name is refused: "unknown name '<text>' for enum <Enum>".
//
// ParseJson / DumpJson are the general reader and writer (one-line output unless indented).
// Both refuse values nested deeper than kMaxJsonDepth arrays and objects: no real file comes near
// it, and a hostile one would otherwise exhaust the stack wherever a value is copied or written.

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/data/FieldContext.h"
#include "platform/data/JsonFields.h"
#include "platform/data/JsonTextWriter.h"

namespace engine {

/// Result of parsing a JSON text.
struct JsonParseResult {
    bool ok = false;    ///< True when the whole text is one valid JSON value.
    Json value;         ///< The value (null when not ok).
    std::string error;  ///< Why it failed ("parse error at line 1, column 5: ...").
};

/// The deepest nesting of arrays and objects that a JSON text or value may have.
constexpr int kMaxJsonDepth = 128;

/// Parses a whole JSON text (no exceptions; an empty text is an error, and so is a text nested
/// deeper than kMaxJsonDepth, which is refused before any value is built).
JsonParseResult ParseJson(std::string_view text);
/// The nesting depth of a value (0 for a scalar, 1 for [1]), counted without recursion.
int JsonDepth(const Json& value);
/// Writes a JSON value: one line, or indented with 4 spaces. Invalid UTF-8 is replaced. A value
/// nested deeper than kMaxJsonDepth is written as null with an error logged.
std::string DumpJson(const Json& value, bool indented = false);

namespace detail {
/// The length of the last text of a T, to reserve the next one's room at once.
template <class T>
inline std::atomic<std::size_t> lastTextSize{0};
}  // namespace detail

/// The JSON text of a record's declared fields, written straight into the text (the same bytes
/// as DumpJson(ToJsonValue(record), indented)).
template <class T>
std::string ToJson(const T& record, bool indented = false) {
    std::string out;
    out.reserve(detail::lastTextSize<T>.load(std::memory_order_relaxed) + 64);
    JsonTextWriter writer(out, indented);
    WriteRecordText(const_cast<T&>(record), writer);
    if (writer.Failed())
        return JsonTooDeepText();
    detail::lastTextSize<T>.store(out.size(), std::memory_order_relaxed);
    return out;
}

/// The JSON value of a record's declared fields.
template <class T>
Json ToJsonValue(const T& record) {
    FieldWriteContext ctx(FieldMode::Record);
    return WriteRecord(const_cast<T&>(record), ctx);
}

/// Populates a record from an already parsed JSON object (the rules above). Returns false,
/// changing nothing, when value is not an object.
template <class T>
bool FromJsonValueOverwrite(const Json& value, T& record, std::string* error = nullptr) {
    if (!value.is_object()) {
        std::string why = "expected a JSON object, found " + JsonKindName(value);
        if (error)
            *error = why;
        else
            Debug::LogError("FromJsonOverwrite: " + why);
        return false;
    }
    FieldReadContext ctx(FieldMode::Record);
    ReadRecord(value, record, ctx);
    return true;
}

/// Populates a record from JSON text. On a parse error returns false with nothing changed; the
/// reason goes to *error when given, else it is logged as "FromJsonOverwrite: <reason>".
template <class T>
bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
    JsonParseResult parsed = ParseJson(text);
    if (!parsed.ok) {
        if (error)
            *error = parsed.error;
        else
            Debug::LogError("FromJsonOverwrite: " + parsed.error);
        return false;
    }
    return FromJsonValueOverwrite(parsed.value, record, error);
}

/// A new record built from defaults and then populated from text; nullopt on a parse error.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    T record{};
    if (!FromJsonOverwrite(text, record, error))
        return std::nullopt;
    return record;
}

}  // namespace engine
