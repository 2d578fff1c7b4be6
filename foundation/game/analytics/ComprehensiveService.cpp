/*
 * Sends progress events and keeps the time count of the current building. OpenBuildingTracking
 * marks a start time; SavePlayTime adds the seconds since that mark to the stored total and moves
 * the mark to now, so no second is added twice. currentBuildingName must be set before opening and
 * stays set until SavePlayTime(true) clears it. The currency events use none of this state.
 */
#include "foundation/game/analytics/ComprehensiveService.h"

#include <cmath>

#include "foundation/game/UserDataService.h"
#include "services/framework/firebase/GAManager.h"

using Orvik::Firebase::Analytics::GAManager;
using Orvik::Firebase::Analytics::Parameter;

void ComprehensiveService::LogCheckPoint(int checkPoint) {
    // The range test comes first, so an id of 0 or below is never looked up in the record.
    if (checkPoint <= 0 || UserDataService::CheckPointed(checkPoint))
        return;
    // Stored only once it went out, so a checkpoint reached before analytics started is not
    // lost for good.
    if (!GAManager::Checkpoint(1, checkPoint))
        return;
    UserDataService::SaveCheckPoint(checkPoint);
    engine::Debug::Log("CHECK POINT " + std::to_string(checkPoint));
}

void ComprehensiveService::UnlockItemInBuilding(int id) {
    // With no building set, the placement for id 7 would be just "_7".
    if (currentBuildingName.empty())
        return;
    GAManager::LogEvent("unlock_item_in_building", "placement",
                        currentBuildingName + "_" + std::to_string(id));
}

void ComprehensiveService::OpenBuildingTracking() {
    if (currentBuildingName.empty())
        return;
    GAManager::LogEvent("open_building", "placement", currentBuildingName);
    _openTimeFlag = engine::Time::GameTime();
}

void ComprehensiveService::LogPlayTimeInBuilding() {
    GAManager::LogEvent("play_time_in_building", "placement", currentBuildingName);
    // The event carries no duration; the seconds reach the record only through this call. False
    // keeps the building current for the next repeat.
    SavePlayTime(false);
}

void ComprehensiveService::SavePlayTime(bool resetBuildingName) {
    if (!currentBuildingName.empty()) {
        const double now = engine::Time::GameTime();
        // The repeating log lands within the clock's tolerance of its due time, possibly a hair
        // early; such a 20 s interval must count as 20, not 19.
        const double elapsed = now - _openTimeFlag + engine::kTimeEpsilon * 10;
        // A clock that reads earlier than the mark counts as 0, so the stored total is never
        // reduced here.
        const int seconds = elapsed > 0 ? static_cast<int>(std::floor(elapsed)) : 0;
        UserDataService::UpdatePlayTimeInBuilding(currentBuildingName, seconds);
        _openTimeFlag = now;
    }
    if (resetBuildingName)
        currentBuildingName.clear();
}

int ComprehensiveService::GetStartInvokeTime() const {
    // A total of 47 gives 7, the seconds already spent in the current period. The sign is kept, so
    // -5 gives -5.
    return UserDataService::GetPlayTimeInBuilding(currentBuildingName) % 20;
}

void ComprehensiveService::EarnVitualCurrency(const std::string& vitualCurrencyName, int value,
                                              const std::string& source) {
    // The amount is widened to 64 bits explicitly and sent as given, with no check of its sign.
    GAManager::LogEvent("earn_virtual_currency",
                        std::vector<Parameter>{{"virtual_currency_name", vitualCurrencyName},
                                               {"value", std::int64_t{value}},
                                               {"source", source}});
}

void ComprehensiveService::SpendVitualCurrency(const std::string& vitualCurrencyName, int value,
                                               const std::string& itemName) {
    GAManager::LogEvent("spend_virtual_currency",
                        std::vector<Parameter>{{"virtual_currency_name", vitualCurrencyName},
                                               {"value", std::int64_t{value}},
                                               {"item_name", itemName}});
}
