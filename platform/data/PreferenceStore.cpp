/*
 * Gives typed preferences over one JSON object that an engine module loads at construction and
 * writes back on request, on pause and at quit. The front functions forward to the module, where
 * Set, Erase and Clear raise changed_ only when something really differs. Each save first asks
 * PrepareSave whether to write, skip or refuse, and FinishSave lowers the flag once the write has
 * worked. A start-up file that could not be read, or was unusable and could not be moved aside,
 * sets readFailed_, which blocks every later save so that its contents survive.
 */
#include "platform/data/PreferenceStore.h"

#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/data/Files.h"
#include "platform/data/JsonSerializer.h"

namespace engine {

namespace {
PreferenceStoreModule& Store() {
    return Engine::Current().GetModule<PreferenceStoreModule>();
}
// Reads through a const module, so a lookup cannot go around the change tracking. The pointer
// leads into the stored values and must be used before the next edit.
const Json* Find(const std::string& key) {
    const Json& values = std::as_const(Store()).Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}
}  // namespace

void PreferenceStore::SetInt(const std::string& key, int value) {
    Store().Set(key, value);
}
int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    const Json* v = Find(key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    Store().Set(key, Json(FloatForJson(value)));
}
float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    const Json* v = Find(key);
    // A whole number stored by SetInt does not count as a float: after SetInt("k", 2),
    // GetFloat("k", 0.5f) gives 0.5.
    return v && v->is_number_float() ? v->get<float>() : defaultValue;
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Store().Set(key, value);
}
std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : defaultValue;
}
bool PreferenceStore::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}
void PreferenceStore::DeleteKey(const std::string& key) {
    Store().Erase(key);
}
void PreferenceStore::DeleteAll() {
    Store().Clear();
}
std::string PreferenceStore::ValueAsJson(const std::string& key) {
    const Json* v = Find(key);
    // An absent key gives empty text; a stored value gives its JSON text, so a string comes back
    // with its quotes.
    return v ? DumpJson(*v) : std::string();
}
bool PreferenceStore::ReadFailed() {
    return Store().ReadFailed();
}
bool PreferenceStore::Save() {
    return Store().Save();
}
FileResult PreferenceStore::SaveAlongside(const std::filesystem::path& file, std::string_view text,
                                          bool& storeSaved) {
    return Store().SaveAlongside(file, text, storeSaved);
}

PreferenceStoreModule::PreferenceStoreModule(Engine&) {
    Load();
}

void PreferenceStoreModule::Load() {
    const char* name = PreferenceStore::kFileName;
    // The current name is tried first, so once a save has created that file the earlier one is no
    // longer read.
    if (!Files::Exists(name)) {
        // Stores written before the file was renamed: read once, saved under the new name.
        if (!Files::Exists(PreferenceStore::kLegacyFileName))
            return;
        name = PreferenceStore::kLegacyFileName;
    }
    const std::string path = Files::Resolve(name).string();
    FileResult file = Files::ReadAllText(name);
    if (!file) {
        // Not corrupt data: whatever kept it from being read may pass, and the values are there.
        readFailed_ = true;
        Debug::LogError("PreferenceStore: cannot read '" + path + "' (" + file.error +
                        "); the store starts empty and is not saved over it");
        return;
    }
    std::string why;
    JsonParseResult parsed = ParseJson(file.text);
    if (!parsed.ok)
        why = parsed.error;
    else if (!parsed.value.is_object())
        why = "expected a JSON object, found " + JsonKindName(parsed.value);
    else {
        values_ = std::move(parsed.value);
        // The file holds these values; one read from the earlier file has yet to be saved.
        changed_ = name != PreferenceStore::kFileName;
        return;
    }
    // Only text that was read but is unusable gets moved. The new name is built from whichever of
    // the two files was read.
    const std::filesystem::path aside = Files::UnusedName(std::string(name) + ".corrupt");
    FileResult moved = Files::Move(name, aside);
    Debug::LogError("PreferenceStore: cannot read '" + path + "' (" + why + "); " +
                    (moved ? "it was kept as '" + Files::Resolve(aside).string() + "'"
                           : "it could not be kept aside: " + moved.error) +
                    " and the store starts empty");
    if (!moved)
        readFailed_ = true;  // still in place: never write over it
}

void PreferenceStoreModule::Set(const std::string& key, Json value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Kinds compare too: 1 and 1.0 are equal numbers but are written differently.
        if (it->type() == value.type() && *it == value)
            return;
        *it = std::move(value);
    } else {
        values_[key] = std::move(value);
    }
    changed_ = true;
}

bool PreferenceStoreModule::Erase(const std::string& key) {
    if (values_.erase(key) == 0)
        return false;
    changed_ = true;
    return true;
}

void PreferenceStoreModule::Clear() {
    if (values_.empty())
        return;
    values_ = Json::object();
    changed_ = true;
}

// Decides without changing any state, and fills text only for Write. The read failure is tested
// first, so neither an edit nor a missing file can get past it.
PreferenceStoreModule::SaveStep PreferenceStoreModule::PrepareSave(std::string& text) const {
    if (readFailed_) {
        Debug::LogError("PreferenceStore: not saving '" +
                        Files::Resolve(PreferenceStore::kFileName).string() +
                        "': it could not be read at start and is left as it was");
        return SaveStep::Refuse;
    }
    // The existence test lets a first save create the file even when nothing was set, and brings
    // back one deleted while running.
    if (!changed_ && Files::Exists(PreferenceStore::kFileName))
        return SaveStep::Skip;  // the file already holds every value
    // DumpJson gives null for a value nested this deep, so writing it would replace all the
    // preferences with a file that Load rejects.
    if (JsonDepth(values_) > kMaxJsonDepth) {
        Debug::LogError(
            "PreferenceStore: not saving '" + Files::Resolve(PreferenceStore::kFileName).string() +
            "': a value is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return SaveStep::Refuse;
    }
    text = DumpJson(values_, true);
    return SaveStep::Write;
}

bool PreferenceStoreModule::FinishSave(const FileResult& result) {
    if (!result) {
        Debug::LogError("PreferenceStore: cannot save '" +
                        Files::Resolve(PreferenceStore::kFileName).string() + "': " + result.error);
        return false;
    }
    // Reached only after a good write; a failed one leaves the flag set, so the next save tries
    // again.
    changed_ = false;
    return true;
}

bool PreferenceStoreModule::Save() {
    std::string text;
    const SaveStep step = PrepareSave(text);
    // Skip counts as success because the file is already current; Refuse is reported as failure.
    if (step != SaveStep::Write)
        return step == SaveStep::Skip;
    return FinishSave(Files::WriteAllText(PreferenceStore::kFileName, text));
}

FileResult PreferenceStoreModule::SaveAlongside(const std::filesystem::path& file,
                                                std::string_view text, bool& storeSaved) {
    std::string storeText;
    const SaveStep step = PrepareSave(storeText);
    // The caller's file is written even when the store skips or refuses; storeSaved tells those
    // two apart.
    if (step != SaveStep::Write) {
        storeSaved = step == SaveStep::Skip;
        return Files::WriteAllText(file, text);
    }
    const FileText both[] = {{file, text}, {PreferenceStore::kFileName, storeText}};
    // Results are read by position: 0 is the caller's file, 1 the store. The store's result must
    // go through FinishSave, or changed_ would stay set after a good write.
    std::vector<FileResult> results = Files::WriteAllTexts(both);
    storeSaved = FinishSave(results[1]);
    return std::move(results[0]);
}

void PreferenceStoreModule::OnPause(bool paused) {
    if (paused)
        Save();
}

void PreferenceStoreModule::OnQuit() {
    Save();
}

}  // namespace engine
