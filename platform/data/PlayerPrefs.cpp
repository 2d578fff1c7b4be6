/*
 * Keeps key-value preferences in one JSON object held by an engine module and gives typed access
 * to it. Setters and deletes change only memory; the disk is touched when the module is
 * constructed, which loads the file, and on Save, which runs on request, on pause and at quit.
 * Getters return the caller's default when the key is absent or holds another kind of value.
 */
#include "data/PlayerPrefs.h"

#include "core/Debug.h"
#include "core/Engine.h"
#include "data/Files.h"
#include "data/JsonSerializer.h"

namespace engine {

namespace {
PreferenceStore& Store() {
    return Engine::Current().GetModule<PreferenceStore>();
}
// The pointer leads into the store's own object, so use it before the next change to the values.
// Looking up with find rather than operator[] keeps a missing key from being added as a null
// entry.
const Json* Find(const std::string& key) {
    Json& values = Store().Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().Values()[key] = value;
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const Json* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Json number = FloatForJson(value);
    Store().Values()[key] = number;
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const Json* v = Find(key);
    // Integers are not converted: after SetInt("k", 2), GetFloat("k", 0.5f) gives 0.5.
    return v && v->is_number_float() ? v->get<float>() : defaultValue;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().Values()[key] = value;
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().Values().erase(key);
}
void PlayerPrefs::DeleteAll() {
    // An empty object rather than null, because Load accepts only an object at the top of the
    // file.
    Store().Values() = Json::object();
}
bool PlayerPrefs::Save() {
    return Store().Save();
}

PreferenceStore::PreferenceStore(Engine&) {
    Load();
}

void PreferenceStore::Load() {
    if (!Files::Exists(PlayerPrefs::kFileName))
        return;
    FileResult file = Files::ReadAllText(PlayerPrefs::kFileName);
    std::string why;
    if (!file) {
        why = file.error;
    } else {
        JsonParseResult parsed = ParseJson(file.text);
        if (!parsed.ok)
            why = parsed.error;
        else if (!parsed.value.is_object())
            why = "expected a JSON object, found " + JsonKindName(parsed.value);
        else {
            // Only a parsed object replaces the values; every other outcome falls through to the
            // move and the log below.
            values_ = std::move(parsed.value);
            return;
        }
    }
    const std::string path = Files::Resolve(PlayerPrefs::kFileName).string();
    std::string aside = std::string(PlayerPrefs::kFileName) + ".corrupt";
    FileResult moved = Files::Move(PlayerPrefs::kFileName, aside);
    Debug::LogError("PlayerPrefs: cannot read '" + path + "' (" + why + "); " +
                    (moved ? "it was kept as '" + path + ".corrupt'"
                           : "it could not be kept aside: " + moved.error) +
                    " and the store starts empty");
}

bool PreferenceStore::Save() {
    FileResult result = Files::WriteAllText(PlayerPrefs::kFileName, DumpJson(values_, true));
    if (!result) {
        Debug::LogError("PlayerPrefs: cannot save '" +
                        Files::Resolve(PlayerPrefs::kFileName).string() + "': " + result.error);
        return false;
    }
    return true;
}

// Saves on entering the pause only; resuming writes nothing.
void PreferenceStore::OnApplicationPause(bool paused) {
    if (paused)
        Save();
}

void PreferenceStore::OnApplicationQuit() {
    Save();
}

}  // namespace engine
