#pragma once
// JsonTextWriter: writes JSON text straight into a string, with no value tree in between. Its
// output is byte for byte what DumpJson gives for the same value: one line with no blanks, or
// indented with 4 spaces, "key": value and [] / {} for empty containers; floats in the shortest
// text that reads back as the same double (the same digits DumpJson writes), NaN and infinities as
// null; strings with '"', '\', and the control characters escaped and every other character kept
// as it is; a string that is not valid UTF-8 is written as DumpJson writes it (each bad sequence
// replaced by U+FFFD).
//
// Values nested deeper than kMaxJsonDepth are refused: the writer stops, Failed() turns true and
// the caller writes null instead, as DumpJson does.
//
// WriteRecordText writes a record's declared fields the way ToJson does (the JsonWrite.h
// writers, in Record mode), so ToJson needs no tree. A record type whose fields repeat a name
// (the tree keeps one key, with the last value, at the first key's place) is written through the
// tree, so even then the text is the tree's.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/data/FieldContext.h"
#include "platform/data/JsonWrite.h"

namespace engine {

/// Streams JSON text into a string (see the header comment for the exact format).
class JsonTextWriter {
  public:
    /// Appends to out; indented output uses 4 spaces a level.
    JsonTextWriter(std::string& out, bool indented) : out_(out), indented_(indented) {}

    /// Opens an object (as a value: in a list, or after Key). False once Failed().
    bool BeginObject() { return Open('{', false); }
    /// Closes the innermost object.
    void EndObject() { Close('}'); }
    /// Opens a list. False once Failed().
    bool BeginArray() { return Open('[', true); }
    /// Closes the innermost list.
    void EndArray() { Close(']'); }
    /// Writes the next key of the innermost object.
    void Key(std::string_view key);
    /// Writes null.
    void Null();
    /// Writes true or false.
    void Bool(bool value);
    /// Writes a signed integer.
    void Int(std::int64_t value);
    /// Writes an unsigned integer.
    void UInt(std::uint64_t value);
    /// Writes a double (null when not finite).
    void Double(double value);
    /// Writes a float as ToJson does: the double with the float's shortest text.
    void Float(float value) { Double(FloatForJson(value)); }
    /// Writes a string, escaped.
    void String(std::string_view value);
    /// Writes a whole JSON value.
    void Value(const Json& value);

    /// True when a value nested deeper than kMaxJsonDepth was refused: the text is unusable.
    bool Failed() const { return failed_; }

  private:
    struct Level {
        bool array = false;
        bool empty = true;
    };
    bool Open(char bracket, bool array);
    void Close(char bracket);
    void BeforeValue();
    void NewLine(std::size_t depth);

    std::string& out_;
    bool indented_;
    bool failed_ = false;
    std::vector<Level> levels_;
};

/// Appends a string's JSON text (quoted and escaped) to out, as DumpJson writes it.
void AppendJsonString(std::string& out, std::string_view value);
/// The log line and result of a refused, too deeply nested value: "null".
std::string JsonTooDeepText();

namespace detail {

/// Collects the names a VisitFields declares and tells whether one repeats.
struct FieldNameProbe {
    std::vector<std::string_view> seen;
    bool repeated = false;
    /// Takes a field with a hook.
    template <class F, class H>
    void operator()(std::string_view name, F&, H&&) {
        Add(name);
    }
    /// Takes a plain field.
    template <class F>
    void operator()(std::string_view name, F&) {
        Add(name);
    }
    /// Notes one name.
    void Add(std::string_view name) {
        for (std::string_view s : seen)
            repeated = repeated || s == name;
        seen.push_back(name);
    }
};

/// True when no two of the record type's declared fields share a name (checked once a type).
template <class T>
bool FieldNamesAreUnique(T& record) {
    static const bool unique = [&] {
        FieldNameProbe names;
        record.VisitFields(names);
        return !names.repeated;
    }();
    return unique;
}

/// A reference as records write it: {"instanceID": id}, 0 for none.
inline void WriteRefText(const Object* target, JsonTextWriter& out) {
    if (!out.BeginObject())
        return;
    out.Key("instanceID");
    out.UInt(target ? static_cast<std::uint64_t>(target->GetInstanceID()) : 0);
    out.EndObject();
}

}  // namespace detail

template <class T>
void WriteRecordText(T& record, JsonTextWriter& out);

/// Writes one declared field value of a plain record.
template <class T>
void WriteValueText(T& value, JsonTextWriter& out) {
    static_assert(IsSupportedField<T>(), "unsupported declared field type");
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number = static_cast<std::underlying_type_t<T>>(value);
        WriteValueText(number, out);
    } else if constexpr (kIsInteger<T>) {
        if constexpr (std::is_signed_v<T>)
            out.Int(static_cast<std::int64_t>(value));
        else
            out.UInt(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        out.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.String(value);
    } else if constexpr (kIsMathValue<T>) {
        if (!out.BeginObject())
            return;
        ForEachMathComponent(value, [&](const char* key, float& f) {
            out.Key(key);
            out.Float(f);
        });
        out.EndObject();
    } else if constexpr (kIsRef<T>) {
        detail::WriteRefText(value.Get(), out);
    } else if constexpr (kIsEvent<T>) {
        if (!out.BeginArray())
            return;
        for (auto& p : value.PersistentListeners()) {
            if (!out.BeginObject())
                return;
            out.Key("target");
            detail::WriteRefText(p.target.Get(), out);
            out.Key("method");
            out.String(p.method);
            out.EndObject();
        }
        out.EndArray();
    } else if constexpr (kIsVector<T>) {
        if (!out.BeginArray())
            return;
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            for (bool item : value)
                out.Bool(item);
        } else {
            for (auto& item : value) {
                WriteValueText(item, out);
                if (out.Failed())
                    return;
            }
        }
        out.EndArray();
    } else {
        WriteRecordText(value, out);
    }
}

/// Visitor that writes a record's declared fields as the keys of an open object.
class FieldTextWriter {
  public:
    /// Writes through out.
    explicit FieldTextWriter(JsonTextWriter& out) : out_(out) {}
    /// Writes a field declared with a setter or check like a plain one.
    template <class F, class H>
    void operator()(std::string_view name, F& field, H&&) {
        (*this)(name, field);
    }
    /// Writes a field; events are left out of plain records.
    template <class F>
    void operator()(std::string_view name, F& field) {
        if constexpr (!kIsEvent<F>) {
            if (out_.Failed())
                return;
            out_.Key(name);
            WriteValueText(field, out_);
        }
    }

  private:
    JsonTextWriter& out_;
};

/// Writes a record's declared fields as one object, as ToJson does.
template <class T>
void WriteRecordText(T& record, JsonTextWriter& out) {
    if (!detail::FieldNamesAreUnique(record)) {
        FieldWriteContext ctx(FieldMode::Record);
        out.Value(WriteRecord(record, ctx));
        return;
    }
    if constexpr (requires { record.OnBeforeSerialize(); })
        record.OnBeforeSerialize();
    if (!out.BeginObject())
        return;
    FieldTextWriter writer(out);
    record.VisitFields(writer);
    out.EndObject();
}

}  // namespace engine
