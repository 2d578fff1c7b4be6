/*
 * Turns building open and exit events into a running play-time count. An open event closes the
 * previous count, looks up the building name for the scene, makes it current in
 * ComprehensiveService and starts a repeating log. An exit event or destruction cancels that log
 * and saves the remaining seconds. The current building is held by the service, not here, so the
 * order of these calls matters.
 */
#include "foundation/game/analytics/BuildingTracking.h"

#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/ComprehensiveService.h"

namespace {
constexpr int kLogPeriod = 20;
}

void BuildingTracking::OnCreate() {
    busToken_ = engine::EventBus<BuildingTrackingEvent>::Subscribe(this);
    // Passing false keeps the building current, so counting goes on after the save.
    saveToken_ = GameManager::AddBeforeSaveListener(this, [] {
        if (ComprehensiveService* service = ComprehensiveService::Instance())
            service->SavePlayTime(false);
    });
}

void BuildingTracking::OnDestroyed() {
    busToken_.Unsubscribe();
    saveToken_.Unsubscribe();
    StopLogEvent();
}

void BuildingTracking::OnBusEvent(const BuildingTrackingEvent& e) {
    if (e.EventType == BuildingTrackingEventType::OpenBuilding)
        StartLogEvent(e.sceneName);
    else if (e.EventType == BuildingTrackingEventType::ExitBuilding)
        StopLogEvent();
}

void BuildingTracking::StartLogEvent(const std::string& sceneName) {
    // Must run before the name changes: the service books the pending seconds under the name it
    // holds at that moment. It also leaves no building current if a check below returns early.
    StopLogEvent();
    ComprehensiveService* service = ComprehensiveService::Instance();
    if (!service) {
        engine::Debug::LogWarning("BuildingTracking:StartLogEvent: no ComprehensiveService");
        return;
    }
    if (!_sceneDict.Contains(sceneName)) {
        engine::Debug::LogWarning("BuildingTracking:StartLogEvent: no building for scene '" +
                                  sceneName + "'");
        return;
    }
    service->currentBuildingName = _sceneDict.GetValueByKey(sceneName);
    service->OpenBuildingTracking();
    // A corrupt negative total must not push the first log past one period.
    const int stored = UserDataService::GetPlayTimeInBuilding(service->currentBuildingName);
    // Gives 1 to 20 seconds until the total reaches the next multiple of 20: 47 gives 13, 40 gives
    // 20. Adding the period again handles the negative remainder of C++: -5 becomes 15, so the
    // wait is 5.
    const int first = kLogPeriod - ((stored % kLogPeriod) + kLogPeriod) % kLogPeriod;
    engine::Debug::Log("save play " + std::to_string(first));
    CallRepeating(&BuildingTracking::LogPlayTimeInBuilding, static_cast<float>(first),
                  static_cast<float>(kLogPeriod));
}

void BuildingTracking::StopLogEvent() {
    // The repeat must end before the name is cleared, or it would send its event with an empty
    // placement.
    CancelCalls(&BuildingTracking::LogPlayTimeInBuilding);
    if (ComprehensiveService* service = ComprehensiveService::Instance())
        service->SavePlayTime(true);
}

void BuildingTracking::LogPlayTimeInBuilding() {
    if (ComprehensiveService* service = ComprehensiveService::Instance())
        service->LogPlayTimeInBuilding();
}
