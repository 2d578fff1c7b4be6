#pragma once
// JsonHandle: JSON persistence of plain records (types with VisitFields) in the engine's
// preference store, with a copy in the file "<key>.json" of the persistent data folder.
//
// Every failure is logged and absorbed; messages begin with the operation's name ("JsonLoad<T>: "
// for the generic loader). Populating follows the serialiser's overwrite rule: keys present
// replace fields, nested records merge, lists are replaced whole, absent keys keep the field. A
// text that does not parse, or is not a JSON object, changes nothing.
//
// Forms: a null object is a null pointer; "a new T, or null" is std::optional<T>.

#include <optional>
#include <string>

#include "platform/data/Data.h"

namespace Tessik {

/// Where a loader found its text.
struct JsonSourceText {
    std::string json;    ///< The text (empty when nothing was found).
    std::string source;  ///< "file '<path>'" or "PreferenceStore (khóa '<key>')".
    bool found = false;  ///< True when json holds a non-empty text to parse.
};

/// JSON persistence operations (static).
class JsonHandle {
  public:
    /// Stores obj's indented JSON under nameData (and in "<nameData>.json" when saveToTextFile).
    /// Never flushes the preference store to disk.
    template <class T>
    static void JsonSavePreferences(const T* obj, const std::string& nameData,
                                    bool saveToTextFile = false);

    /// As JsonSavePreferences(obj, nameData, true), and writes "<nameData>.json" and the
    /// preference store's file in one durable batch (a failure of either is logged); false when
    /// nothing was stored (a null object, no name, a serialisation failure): the store's file was
    /// not tried then.
    template <class T>
    static bool JsonSavePreferencesWithStore(const T* obj, const std::string& nameData);

    /// Overwrites objToPopulate's fields from the stored text (the file first when
    /// loadFromTextFilePriority and it has text); true when populated.
    template <class T>
    static bool JsonLoadAndPopulatePreferences(T* objToPopulate, const std::string& nameData,
                                               bool loadFromTextFilePriority = false);

    /// A new T built from the stored text (same source rules), or nullopt.
    template <class T>
    static std::optional<T> JsonLoad(const std::string& nameData,
                                     bool loadFromTextFilePriority = false);

    /// A new T built from json; nullopt for empty text or a parse error.
    template <class T>
    static std::optional<T> ConvertJsonToNewObject(const std::string& json);

    /// The indented JSON of obj; nullopt for null.
    template <class T>
    static std::optional<std::string> ConvertObjectToJson(const T* obj);

    /// Overwrites obj from json; nothing for a null object or empty text.
    template <class T>
    static void PopulateFromJson(T* obj, const std::string& json);

    // Non-generic steps of the operations above (defined in JsonHandle.cpp).
    /// Stores a serialised text and writes the file copy; logs as JsonSavePreferences.
    static void StoreText(const std::string& json, const std::string& nameData, bool saveToTextFile,
                          bool withStoreFile = false);
    /// JsonSavePreferences, optionally writing the preference store's file with the file copy;
    /// true when the text was stored.
    template <class T>
    static bool Save(const T* obj, const std::string& nameData, bool saveToTextFile,
                     bool withStoreFile);
    /// Finds the text for a populate (logging its failures); found is false when nothing to parse.
    static JsonSourceText ReadForPopulate(const std::string& nameData, bool filePriority);
    /// Finds the text for JsonLoad<T> (logging its failures).
    static JsonSourceText ReadForLoad(const std::string& nameData, bool filePriority);
    /// The stored text for the load operations (file first with priority, then the preference).
    static JsonSourceText ReadSource(const std::string& operation, const std::string& nameData,
                                     bool filePriority, bool& fileRead, bool& keyFound);
    /// Logs a serialisation failure of JsonSavePreferences.
    static void LogSerializeError(const std::string& nameData, const std::string& message);
};

template <class T>
void JsonHandle::JsonSavePreferences(const T* obj, const std::string& nameData,
                                     bool saveToTextFile) {
    Save(obj, nameData, saveToTextFile, false);
}

template <class T>
bool JsonHandle::JsonSavePreferencesWithStore(const T* obj, const std::string& nameData) {
    return Save(obj, nameData, true, true);
}

template <class T>
bool JsonHandle::Save(const T* obj, const std::string& nameData, bool saveToTextFile,
                      bool withStoreFile) {
    if (!obj) {
        engine::Debug::LogWarning("JsonSavePreferences: Đối tượng cho khóa '" + nameData +
                                  "' là null. Không lưu.");
        return false;
    }
    if (nameData.empty()) {
        engine::Debug::LogError("JsonSavePreferences: nameData không được rỗng hoặc null.");
        return false;
    }
    std::string json;
    try {
        json = engine::ToJson(*obj, true);
    } catch (const std::exception& e) {
        LogSerializeError(nameData, e.what());
        return false;
    }
    StoreText(json, nameData, saveToTextFile, withStoreFile);
    return true;
}

template <class T>
bool JsonHandle::JsonLoadAndPopulatePreferences(T* objToPopulate, const std::string& nameData,
                                                bool loadFromTextFilePriority) {
    if (!objToPopulate) {
        engine::Debug::LogWarning("JsonLoadAndPopulatePreferences: objToPopulate cho khóa '" +
                                  nameData + "' là null. Không tải.");
        return false;
    }
    if (nameData.empty()) {
        engine::Debug::LogError(
            "JsonLoadAndPopulatePreferences: nameData không được rỗng hoặc null.");
        return false;
    }
    JsonSourceText text = ReadForPopulate(nameData, loadFromTextFilePriority);
    if (!text.found)
        return false;
    std::string error;
    if (!engine::FromJsonOverwrite(text.json, *objToPopulate, &error)) {
        engine::Debug::LogError(
            "JsonLoadAndPopulatePreferences: Lỗi khi phân tích JSON cho khóa '" + nameData +
            "' từ " + text.source + ". JSON: '" + text.json + "'. Lỗi: " + error);
        return false;
    }
    engine::Debug::Log("Đã tải và điền dữ liệu cho khóa '" + nameData + "' từ " + text.source +
                       ": " + text.json);
    return true;
}

template <class T>
std::optional<T> JsonHandle::JsonLoad(const std::string& nameData, bool loadFromTextFilePriority) {
    if (nameData.empty()) {
        engine::Debug::LogError("JsonLoad<T>: nameData không được rỗng hoặc null.");
        return std::nullopt;
    }
    JsonSourceText text = ReadForLoad(nameData, loadFromTextFilePriority);
    if (!text.found)
        return std::nullopt;
    std::string error;
    std::optional<T> built = engine::FromJson<T>(text.json, &error);
    if (!built) {
        engine::Debug::LogError("JsonLoad<T>: Lỗi khi phân tích JSON cho khóa '" + nameData +
                                "' từ " + text.source + ". JSON: '" + text.json +
                                "'. Lỗi: " + error);
        return std::nullopt;
    }
    engine::Debug::Log("Đã tải và tạo đối tượng mới cho khóa '" + nameData + "' từ " + text.source +
                       ": " + text.json);
    return built;
}

template <class T>
std::optional<T> JsonHandle::ConvertJsonToNewObject(const std::string& json) {
    if (json.empty())
        return std::nullopt;
    std::string error;
    std::optional<T> built = engine::FromJson<T>(json, &error);
    if (!built) {
        engine::Debug::LogError("ConvertJsonToNewObject<T>: Lỗi khi phân tích JSON. JSON: '" +
                                json + "'. Lỗi: " + error);
    }
    return built;
}

template <class T>
std::optional<std::string> JsonHandle::ConvertObjectToJson(const T* obj) {
    if (!obj)
        return std::nullopt;
    return engine::ToJson(*obj, true);
}

template <class T>
void JsonHandle::PopulateFromJson(T* obj, const std::string& json) {
    if (!obj || json.empty())
        return;
    std::string error;
    if (!engine::FromJsonOverwrite(json, *obj, &error)) {
        engine::Debug::LogError("PopulateFromJson: Lỗi khi phân tích JSON. JSON: '" + json +
                                "'. Lỗi: " + error);
    }
}

}  // namespace Tessik
