#pragma once
// JsonUtils: whole-object JSON load and save in the persistent data folder, over an object's
// declared fields (VisitFields).
//
// Load overwrites an existing object: every key naming a field sets it; a list or nested record
// in the file replaces the field whole (not merged); unknown keys are ignored; absent fields keep
// their values. A missing file, an unreadable file or text that is not a JSON object is logged and
// changes nothing. Save writes one JSON object on one line, a key per declared field, atomically
// (a failed write leaves the earlier file). Every line begins with the operation's name.

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/data/Data.h"

namespace Orvik::Utilities {

/// JSON persistence of whole objects.
class JsonUtils {
  public:
    /// Overwrites obj's fields from the JSON file fileName in the persistent data folder.
    template <class T>
    static void LoadFromPersistentData(T& obj, const std::string& fileName);
    /// Writes obj as one-line JSON to the file fileName in the persistent data folder.
    template <class T>
    static void SaveToPersistentData(const T& obj, const std::string& fileName);

  private:
    /// Logs and reads the file as one JSON object; false (logged) when there is none to apply.
    static bool ReadObject(const std::string& fileName, engine::Json& out);
    /// Logs and writes the text atomically; a failure is logged.
    static void WriteText(const std::string& fileName, const std::string& text);

    // Resets every top-level record field that the JSON names, so it is replaced, not merged.
    struct ReplaceNestedRecords {
        const engine::Json* json;
        template <class F>
        void operator()(std::string_view name, F& field) {
            if constexpr (engine::HasVisitFields<F> && std::is_default_constructible_v<F> &&
                          std::is_move_assignable_v<F>) {
                if (json->contains(name))
                    field = F{};
            }
        }
        template <class F>
        void operator()(std::string_view, const F&) {}
        template <class F, class H>
        void operator()(std::string_view name, F& field, H&&) {
            (*this)(name, field);
        }
    };
};

template <class T>
void JsonUtils::LoadFromPersistentData(T& obj, const std::string& fileName) {
    engine::Json json;
    if (!ReadObject(fileName, json))
        return;
    ReplaceNestedRecords reset{&json};
    obj.VisitFields(reset);
    engine::FromJsonValueOverwrite(json, obj);
}

template <class T>
void JsonUtils::SaveToPersistentData(const T& obj, const std::string& fileName) {
    WriteText(fileName, engine::ToJson(obj, false));
}

}  // namespace Orvik::Utilities
