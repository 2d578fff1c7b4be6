#include "foundation/game/GameManager.h"

#include "foundation/framework/JsonHandle.h"
#include "foundation/game/UserData.h"
#include "foundation/game/UserDataService.h"
#include "platform/data/Data.h"
#include "services/framework/firebase/GAManager.h"

namespace {

constexpr const char* kRecordKey = "UserData";
constexpr const char* kCorruptKey = "UserData.corrupt";
constexpr const char* kCorruptFile = "UserData.corrupt.json";
// A checkpoint the analytics facade did not send is tried again after this many game seconds.
constexpr float kTrackingRetrySeconds = 10.0f;

// A name for a kept copy that no earlier copy holds: "UserData.corrupt" (key) with
// "UserData.corrupt.json" (file), then "UserData.corrupt.2" and so on, so a second bad record never
// overwrites the first one kept.
std::string UnusedCorruptKey() {
    for (int n = 1;; ++n) {
        std::string key = kCorruptKey;
        if (n > 1)
            key += "." + std::to_string(n);
        if (!engine::PreferenceStore::HasKey(key) && !engine::Files::Exists(key + ".json"))
            return key;
    }
}

// Keeps the stored text under an unused key and file before any save can replace it; the log line
// says what was wrong (problem) and what happens next (outcome).
void KeepRecordAside(const std::string& text, const std::string& problem,
                     const std::string& outcome) {
    const std::string key = UnusedCorruptKey();
    const std::string file = key + ".json";
    engine::PreferenceStore::SetString(key, text);
    const engine::FileResult written = engine::Files::WriteAllText(file, text);
    engine::Debug::LogError("LoadUserData: the stored record '" + std::string(kRecordKey) + "' " +
                            problem + "; its text is kept under '" + key + "'" +
                            (written ? " and in '" + file + "'" : std::string()) + "; " + outcome);
    if (!written)
        engine::Debug::LogError("LoadUserData: could not write '" + file + "': " + written.error);
}

// Records the path of every field a populate would skip, without logging: a dry run.
class SkippedFields : public engine::FieldReadContext {
  public:
    SkippedFields() : FieldReadContext(engine::FieldMode::Record) {}
    void Problem(const std::string&) override {
        ++problems_;
        paths.push_back(Path());
    }
    std::vector<std::string> paths;
};

// A stored record the load would lose (fully or in part) is overwritten by the next save; keep its
// text aside first so it can be recovered. True when nothing of it can be loaded.
bool KeepDamagedRecordAside() {
    if (!engine::PreferenceStore::HasKey(kRecordKey))
        return false;
    const std::string stored = engine::PreferenceStore::ValueAsJson(kRecordKey);
    if (stored.empty() || stored[0] != '"') {  // a JSON text that is not a string
        KeepRecordAside(stored, "is not text", "starting from the defaults");
        return true;
    }
    const std::string text = engine::PreferenceStore::GetString(kRecordKey);
    if (text.empty())
        return false;
    const engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed.ok || !parsed.value.is_object()) {
        KeepRecordAside(text,
                        "cannot be read (" + (parsed.ok ? "not a JSON object" : parsed.error) + ")",
                        "starting from the defaults");
        return true;
    }
    UserData scratch;
    SkippedFields skipped;
    engine::ReadRecord(parsed.value, scratch, skipped);
    if (!skipped.paths.empty()) {
        std::string list;
        for (const std::string& path : skipped.paths)
            list += (list.empty() ? "" : ", ") + path;
        KeepRecordAside(text, "has fields that cannot be used (" + list + ")",
                        "those fields start from the defaults");
    }
    return false;
}

// A pause or quit save writes the record's file and the preference store's file in one durable
// batch (the store's file on its own when the record was not stored); the store's own pause or
// quit save that follows finds nothing to write, or tries a failed write once more.
template <class F>
void SaveWithPreferences(F&& saveRecord) {
    engine::FolderSyncBatch batch;
    if (!saveRecord() && !engine::PreferenceStore::ReadFailed())
        engine::PreferenceStore::Save();
}

}  // namespace

// PlayTimeTracking ------------------------------------------------------------------------------

bool PlayTimeTracking::CanLog() const {
    const int step = UserDataService::PlayTimeTrackingStep();
    return step >= 0 && step < static_cast<int>(times.size());
}

float PlayTimeTracking::InvokeTime() {
    callTime = times[static_cast<size_t>(UserDataService::PlayTimeTrackingStep())] -
               UserDataService::GetPlayTime();
    return callTime;
}

bool PlayTimeTracking::LogTracking() {
    engine::Debug::Log("Tracking");
    const int step = UserDataService::PlayTimeTrackingStep();
    if (step < 0 || step >= static_cast<int>(checkPoint.size())) {
        engine::Debug::LogError("PlayTimeTracking: no checkpoint id for step " +
                                std::to_string(step));
        return false;
    }
    if (!Orvik::Firebase::Analytics::GAManager::Checkpoint(1,
                                                           checkPoint[static_cast<size_t>(step)]))
        return false;
    UserDataService::AdditionPlayTime(callTime);
    timeFlag += callTime;
    UserDataService::NextPlayTimeTrackingStep();
    return true;
}

// GameManager -----------------------------------------------------------------------------------

void GameManager::RaiseBeforeSave() {
    engine::EventBus<BeforeSave>::Raise(BeforeSave{});
}

void GameManager::OnCreate() {
    Tessik::Singleton<GameManager>::OnCreate();
    _timeTracking.callTime = 0;
    _timeTracking.timeFlag = 0;
    LoadUserData();
    // Once per run: a later LoadUserData call must not queue a second checkpoint log.
    CheckTracking();
}

void GameManager::OnFirstFrame() {
    engine::Application::SetTargetFrameRate(61);
}

void GameManager::LoadUserData() {
    UserData& record = UserData::Instance();
    if (!KeepDamagedRecordAside())
        Tessik::JsonHandle::JsonLoadAndPopulatePreferences(&record, kRecordKey, false);
    UserDataService::CheckLastDayLogin();
    _afterLoadDataEvent.Invoke();
    if (testMode)
        UserDataService::AddGold(20000);
}

void GameManager::CheckTracking() {
    if (!_timeTracking.CanLog())
        return;
    const int step = UserDataService::PlayTimeTrackingStep();
    if (step >= static_cast<int>(_timeTracking.checkPoint.size())) {
        engine::Debug::LogError("PlayTimeTracking: no checkpoint id for step " +
                                std::to_string(step) + "; the schedule stops");
        return;
    }
    CallLater(&GameManager::LogTracking, _timeTracking.InvokeTime());
}

void GameManager::LogTracking() {
    if (_timeTracking.LogTracking()) {
        CheckTracking();
        return;
    }
    // The retry's wait belongs to the scheduled interval: when the checkpoint is finally sent,
    // the whole time since the schedule's start is counted, so the next one falls on time.
    _timeTracking.callTime += kTrackingRetrySeconds;
    CallLater(&GameManager::LogTracking, kTrackingRetrySeconds);
}

bool GameManager::SaveUserData(const std::string& str) {
    engine::Debug::Log(str);
    if (engine::PreferenceStore::ReadFailed()) {
        // The record in the unread store and its file copy are the player's: leave both alone.
        engine::Debug::LogError(
            "SaveUserData: the preference store could not be read at start; "
            "the record is not saved over it");
        return false;
    }
    return Tessik::JsonHandle::JsonSavePreferencesWithStore(&UserData::Instance(), kRecordKey);
}

void GameManager::AddUncountedPlayTime() {
    const float now = static_cast<float>(engine::Time::GameTime());
    UserDataService::AdditionPlayTime(now - _timeTracking.timeFlag);
    _timeTracking.timeFlag = now;
}

void GameManager::OnPause(bool paused) {
    if (!paused)
        return;
    RaiseBeforeSave();
    AddUncountedPlayTime();
    // The pending checkpoint was timed from the old play time: time it again from now.
    if (IsCallPending(&GameManager::LogTracking)) {
        CancelCalls(&GameManager::LogTracking);
        CheckTracking();
    }
    SaveWithPreferences([this] { return SaveUserData("Pause Save"); });
}

void GameManager::OnQuit() {
    RaiseBeforeSave();
    AddUncountedPlayTime();
    SaveWithPreferences([this] { return SaveUserData("Quit Save"); });
}
