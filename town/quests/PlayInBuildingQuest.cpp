/*
 * Credits a building visit when the component is destroyed, unless the quest panel times the same
 * visit. Both timers write to the same quest, so counting in both would double the seconds.
 */
#include "town/quests/PlayInBuildingQuest.h"

#include "foundation/game/UserDataService.h"
#include "foundation/game/events/DailyQuestEvent.h"
#include "town/quests/DailyQuestSystem.h"

bool PlayInBuildingQuest::PanelTimes() const {
    const DailyQuestSystem* panel = engine::FindObjectOfType<DailyQuestSystem>(true).Get();
    return panel && panel->TimesVisit(_mapName);
}

void PlayInBuildingQuest::OnFirstFrame() {
    _startTime = static_cast<float>(engine::Time::GameTime());
    started_ = true;
    panelTimed_ = PanelTimes();
}

void PlayInBuildingQuest::OnDestroyed() {
    // The stored answer still holds after Back has cleared the panel's visit; the fresh one
    // catches timing begun later.
    if (!started_ || panelTimed_ || PanelTimes())
        return;
    const float seconds = static_cast<float>(engine::Time::GameTime()) - _startTime;
    UserDataService::UpdateDailyQuestTime(QuestType::PlayInMap, seconds, _mapName);
    UserDataService::UpdateQuestProgressByTime(QuestType::PlayInMap, _mapName);
    DailyQuestEvent::UpdateUI();
}
