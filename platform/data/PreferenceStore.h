#pragma once
// PreferenceStore: the preference store (string, int and float by key), kept in one JSON file,
// "Preferences.json" in the persistent data folder: an object of key -> value in the order keys
// were first set (ints as integers, floats as numbers with a fraction, strings as text).
//
// The file is read on first use. A missing file starts an empty store (a store kept under the
// earlier name "PlayerPrefs.json" is read instead, once, and saved under the new name). A file that
// does not parse as a JSON object (or nests deeper than kMaxJsonDepth) is corrupt: it is renamed to
// "Preferences.json.corrupt" (or ".corrupt.2", ".corrupt.3", ... when an earlier copy is there),
// kept aside for a person to look at, an error is logged and the store starts empty. A file that
// cannot be read at all (no permission, an I/O error) is not corrupt: it stays where it is, the
// store starts empty and never saves over it in this run. The file is written atomically (temp
// file + rename) on Save, when the application is paused and when it quits; a failed write logs an
// error and keeps every value in memory. A save while the file already holds every value (nothing
// was set, changed or deleted since it was read or last written, and it is still there) writes
// nothing. Reading a key as another type than it was set with gives the default.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EngineModule.h"
#include "platform/data/FieldContext.h"
#include "platform/data/Files.h"

namespace engine {

class Engine;

/// The preference store of the current engine (static facade).
class PreferenceStore {
  public:
    /// The store's name, as log lines name it.
    static constexpr const char* kName = "PreferenceStore";
    /// The file name inside the persistent data folder.
    static constexpr const char* kFileName = "Preferences.json";
    /// The file name stores were kept under before; read when kFileName is missing.
    static constexpr const char* kLegacyFileName = "PlayerPrefs.json";

    /// Stores an int under key, replacing any value; kept in memory until the next save.
    static void SetInt(const std::string& key, int value);
    /// The int under key; defaultValue when absent or stored as another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    /// Stores a float under key, replacing any value; kept in memory until the next save.
    static void SetFloat(const std::string& key, float value);
    /// The float under key; defaultValue when absent or stored as another type.
    static float GetFloat(const std::string& key, float defaultValue = 0);
    /// Stores a string under key, replacing any value; kept in memory until the next save.
    static void SetString(const std::string& key, const std::string& value);
    /// The string under key; defaultValue when absent or stored as another type.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    /// True when the key holds a value of any type.
    static bool HasKey(const std::string& key);
    /// Removes the key (nothing when absent).
    static void DeleteKey(const std::string& key);
    /// Removes every key.
    static void DeleteAll();
    /// The stored value of key as JSON text ("12", "\"Lan\"", "[1]"); empty when absent.
    static std::string ValueAsJson(const std::string& key);
    /// True when the file was there but could not be read: saves refuse to write over it.
    static bool ReadFailed();
    /// Writes the file now; false (with an error logged) when the write failed.
    static bool Save();
    /// Writes another file's text together with the store's file, in one durable batch (see
    /// Files::WriteAllTexts): the other file's result; the store's outcome goes to storeSaved
    /// (as Save returns it). Either may fail while the other is written.
    static FileResult SaveAlongside(const std::filesystem::path& file, std::string_view text,
                                    bool& storeSaved);
};

/// The engine module behind PreferenceStore.
class PreferenceStoreModule : public EngineModule {
  public:
    /// Reads the file (or the earlier file) of the engine's persistent data folder.
    explicit PreferenceStoreModule(Engine& engine);
    /// Saves when the application is paused.
    void OnPause(bool paused) override;
    /// Saves when the application quits.
    void OnQuit() override;

    /// The values (loaded on construction); the caller may change them, so the next save writes.
    Json& Values() {
        changed_ = true;
        return values_;
    }
    /// The values, read only.
    const Json& Values() const { return values_; }
    /// Sets key to value; a value equal to the stored one (same kind) changes nothing.
    void Set(const std::string& key, Json value);
    /// Removes key; true when it was there.
    bool Erase(const std::string& key);
    /// Removes every key.
    void Clear();
    /// Writes the file unless it already holds every value; false when a write failed.
    bool Save();
    /// Writes another file with the store's file in one batch (see PreferenceStore).
    FileResult SaveAlongside(const std::filesystem::path& file, std::string_view text,
                             bool& storeSaved);

    /// True when the file was there but could not be read (saves are refused).
    bool ReadFailed() const { return readFailed_; }

  private:
    // What a save has to do: nothing (the file holds every value), refuse, or write text.
    enum class SaveStep { Skip, Refuse, Write };
    SaveStep PrepareSave(std::string& text) const;
    bool FinishSave(const FileResult& result);
    void Load();
    Json values_ = Json::object();
    bool readFailed_ = false;
    bool changed_ = true;  // the values differ from what the file holds
};

}  // namespace engine
