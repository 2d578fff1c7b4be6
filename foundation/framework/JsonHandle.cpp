/*
 * Does the work behind the JSON templates that does not depend on the record type: storing a
 * finished text and finding it again. A save passes its text to StoreText, which sets the
 * preference value and then, on request, writes the file. Both load forms go through ReadSource,
 * which tries the file and the preference in turn, and then log a missing key under their own
 * operation name. Nothing is kept between calls; the outcome travels in JsonSourceText and the two
 * flags.
 */
#include "foundation/framework/JsonHandle.h"

#include <exception>
#include <filesystem>

namespace Tessik {

namespace {

// Saving and loading both build the name here, so they meet at the same file. The key goes in
// unchanged and must therefore be usable as a file name.
std::string FileName(const std::string& key) {
    return key + ".json";
}

std::string StoreName() {
    return engine::PreferenceStore::kName;
}

/// The file's text when it exists and can be read; logs a read failure with the operation name.
struct FileText {
    bool exists = false;
    // Also true for an empty file, so a caller has to check text as well.
    bool read = false;
    std::string text;
    std::string path;
};

// A missing file returns quietly, since the file copy is optional. A failed read is logged,
// whether it comes as a result or as an exception, and leaves read false so that the caller can go
// on to the preference value.
FileText ReadFile(const std::string& operation, const std::string& key) {
    FileText out;
    try {
        std::filesystem::path path = engine::Files::Resolve(FileName(key));
        out.path = path.string();
        if (!engine::Files::Exists(path))
            return out;
        out.exists = true;
        engine::FileResult result = engine::Files::ReadAllText(path);
        if (!result) {
            engine::Debug::LogError(operation + ": Không thể đọc từ file '" + out.path +
                                    "'. Lỗi: " + result.error);
            return out;
        }
        out.read = true;
        out.text = result.text;
    } catch (const std::exception& e) {
        engine::Debug::LogError(operation + ": Lỗi không xác định khi đọc file '" + out.path +
                                "'. Lỗi: " + e.what());
        // The exception may come after read was set, for instance while the text is copied, so the
        // flag is taken back.
        out.read = false;
    }
    return out;
}

/// The preference value of key when present; logs an empty value. Returns false when absent.
bool ReadPreference(const std::string& operation, const std::string& key, JsonSourceText& out) {
    if (!engine::PreferenceStore::HasKey(key))
        return false;
    out.json = engine::PreferenceStore::GetString(key);
    out.source = StoreName() + " (khóa '" + key + "')";
    if (out.json.empty()) {
        engine::Debug::LogWarning(operation + ": Không có dữ liệu JSON cho khóa '" + key + "'.");
        // True with found still false means that the key exists but holds nothing to parse. The
        // caller then skips its own warning about a missing key, as this one is already logged.
        return true;
    }
    out.found = true;
    return true;
}

}  // namespace

void JsonHandle::LogSerializeError(const std::string& nameData, const std::string& message) {
    engine::Debug::LogError("JsonSavePreferences: Lỗi khi serialize đối tượng cho khóa '" +
                            nameData + "'. Lỗi: " + message);
}

// The preference value is set first and stays set when the file part fails; such a failure is only
// logged, so Save still returns true. withStoreFile has an effect only together with
// saveToTextFile.
void JsonHandle::StoreText(const std::string& json, const std::string& nameData,
                           bool saveToTextFile, bool withStoreFile) {
    engine::PreferenceStore::SetString(nameData, json);
    engine::Debug::Log("Đã lưu vào " + StoreName() + " với khóa '" + nameData + "': " + json);
    if (!saveToTextFile)
        return;
    try {
        std::filesystem::path path = engine::Files::Resolve(FileName(nameData));
        bool storeSaved = false;  // a failed store save has logged its own error
        // SetString has already run above, so the store's file written in the first case can
        // include the new value.
        engine::FileResult result =
            withStoreFile ? engine::PreferenceStore::SaveAlongside(path, json, storeSaved)
                          : engine::Files::WriteAllText(path, json);
        if (!result) {
            engine::Debug::LogError("JsonSavePreferences: Không thể lưu vào file '" +
                                    FileName(nameData) + "'. Lỗi: " + result.error);
            return;
        }
        engine::Debug::Log("Đã lưu vào file: " + path.string());
    } catch (const std::exception& e) {
        engine::Debug::LogError("JsonSavePreferences: Lỗi không xác định khi lưu vào file '" +
                                FileName(nameData) + "'. Lỗi: " + e.what());
    }
}

// The stored text by the source rules: the file first when it has priority and holds text,
// then the preference value. fileRead tells whether a file was read at all, keyFound whether a
// source answered (an empty preference value answers, and has logged its warning).
JsonSourceText JsonHandle::ReadSource(const std::string& operation, const std::string& nameData,
                                      bool filePriority, bool& fileRead, bool& keyFound) {
    JsonSourceText out;
    fileRead = false;
    // Starts as true so that the early return with the file's text counts as an answer; only the
    // preference lookup can turn it false.
    keyFound = true;
    if (filePriority) {
        FileText file = ReadFile(operation, nameData);
        fileRead = file.read;
        // A missing, unreadable or empty file falls through to the preference. In the empty case
        // fileRead stays true although the file gave no text.
        if (file.read && !file.text.empty()) {
            out.json = file.text;
            out.source = "file '" + file.path + "'";
            out.found = true;
            return out;
        }
    }
    keyFound = ReadPreference(operation, nameData, out);
    return out;
}

JsonSourceText JsonHandle::ReadForPopulate(const std::string& nameData, bool filePriority) {
    const std::string operation = "JsonLoadAndPopulatePreferences";
    bool fileRead = false, keyFound = false;
    JsonSourceText out = ReadSource(operation, nameData, filePriority, fileRead, keyFound);
    // An answer may still be an empty preference value, so the calling template tests found before
    // it parses.
    if (keyFound)
        return out;
    if (!filePriority) {
        engine::Debug::LogWarning(operation + ": Không tìm thấy khóa " + StoreName() + " '" +
                                  nameData + "'.");
    } else if (fileRead) {
        engine::Debug::LogWarning(operation + ": Không tìm thấy dữ liệu cho khóa '" + nameData +
                                  "' cả trong file ưu tiên và " + StoreName() + ".");
    }
    return out;
}

// Uses the same search as ReadForPopulate. The operation name is handed down and opens the
// messages of the lower steps, so the log shows which kind of load they belong to.
JsonSourceText JsonHandle::ReadForLoad(const std::string& nameData, bool filePriority) {
    const std::string operation = "JsonLoad<T>";
    bool fileRead = false, keyFound = false;
    JsonSourceText out = ReadSource(operation, nameData, filePriority, fileRead, keyFound);
    if (keyFound)
        return out;
    if (!filePriority) {
        engine::Debug::LogWarning(operation + ": Không tìm thấy dữ liệu cho khóa '" + nameData +
                                  "' trong " + StoreName() + ".");
    } else if (!fileRead) {
        engine::Debug::LogWarning(operation + ": Không tìm thấy dữ liệu cho khóa '" + nameData +
                                  "' trong " + StoreName() + " hoặc file ưu tiên.");
    }
    // Here out is still blank with found false, which JsonLoad turns into nullopt.
    return out;
}

}  // namespace Tessik
