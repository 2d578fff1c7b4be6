#pragma once
// The saved progress of the daily and normal quests.

#include <string>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/framework/Shared.h"
#include "foundation/game/GameEnums.h"

/// Progress of one quest.
class DailyQuestProgress {
  public:
    /// Reward stages claimed, which is also the index of the current stage.
    int dailyProgress = 0;
    /// Progress toward the current stage's target (minutes for timed quests).
    int currentProgress = 0;
    /// Accumulated seconds for timed quests.
    float time = 0;

    template <class V>
    void VisitFields(V& v) {
        v("dailyProgress", dailyProgress);
        v("currentProgress", currentProgress);
        v("time", time);
    }
};

/// The three quest maps. Values are shared: a progress record handed out is the stored one.
class DailyQuestData {
  public:
    /// Holds only MakeCharacter; never reset.
    Tessik::SerializableDictionary<QuestType, Tessik::Shared<DailyQuestProgress>>
        normalQuestProgress;
    /// Every other type except PlayInMap; reset daily.
    Tessik::SerializableDictionary<QuestType, Tessik::Shared<DailyQuestProgress>>
        dailyQuestProgress;
    /// PlayInMap per building name; reset daily.
    Tessik::SerializableDictionary<std::string, Tessik::Shared<DailyQuestProgress>>
        playInMapQuestProgress;

    template <class V>
    void VisitFields(V& v) {
        v("normalQuestProgress", normalQuestProgress);
        v("dailyQuestProgress", dailyQuestProgress);
        v("playInMapQuestProgress", playInMapQuestProgress);
    }
};
