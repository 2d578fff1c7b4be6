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

// A stored record that does not parse as a JSON object would be overwritten by the next save;
// keep its text aside first so it can be recovered. True when the stored text is unreadable.
bool KeepUnreadableRecordAside() {
    if (!engine::PreferenceStore::HasKey(kRecordKey))
        return false;
    const std::string text = engine::PreferenceStore::GetString(kRecordKey);
    if (text.empty())
        return false;
    const engine::JsonParseResult parsed = engine::ParseJson(text);
    if (parsed.ok && parsed.value.is_object())
        return false;
    engine::PreferenceStore::SetString(kCorruptKey, text);
    const engine::FileResult written = engine::Files::WriteAllText(kCorruptFile, text);
    const std::string why = parsed.ok ? "not a JSON object" : parsed.error;
    engine::Debug::LogError(
        "LoadUserData: the stored record '" + std::string(kRecordKey) + "' cannot be read (" + why +
        "); its text is kept under '" + kCorruptKey + "'" +
        (written ? std::string(" and in '") + kCorruptFile + "'" : std::string()) +
        "; starting from the defaults");
    if (!written)
        engine::Debug::LogError("LoadUserData: could not write '" + std::string(kCorruptFile) +
                                "': " + written.error);
    return true;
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
}

void GameManager::OnFirstFrame() {
    engine::Application::SetTargetFrameRate(61);
}

void GameManager::LoadUserData() {
    UserData& record = UserData::Instance();
    if (!KeepUnreadableRecordAside())
        Tessik::JsonHandle::JsonLoadAndPopulatePreferences(&record, kRecordKey, false);
    UserDataService::CheckLastDayLogin();
    _afterLoadDataEvent.Invoke();
    if (testMode)
        UserDataService::AddGold(20000);
    CheckTracking();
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
    if (_timeTracking.LogTracking())
        CheckTracking();
    else
        CallLater(&GameManager::LogTracking, kTrackingRetrySeconds);
}

void GameManager::SaveUserData(const std::string& str) {
    engine::Debug::Log(str);
    Tessik::JsonHandle::JsonSavePreferences(&UserData::Instance(), kRecordKey, true);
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
    SaveUserData("Pause Save");
}

void GameManager::OnQuit() {
    RaiseBeforeSave();
    AddUncountedPlayTime();
    SaveUserData("Quit Save");
}
