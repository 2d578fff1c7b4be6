#pragma once
// Designer data of the daily quests: DailyQuestSO (a data asset) and its DailyQuestInfor rows;
// NormalQuestSO is a component without behaviour that designers place.

#include <string>
#include <vector>

#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// One quest's stages.
class DailyQuestInfor {
  public:
    /// The quest kind.
    QuestType questType = QuestType::Login;
    /// The target of each stage, in stage order.
    std::vector<int> questTarget;
    /// The gold of each stage, same indexing.
    std::vector<int> reward;

    template <class V>
    void VisitFields(V& v) {
        v("questType", questType);
        v("questTarget", questTarget);
        v("reward", reward);
    }
};

/// The daily quests and the buildings that get a PlayInMap quest.
class DailyQuestSO : public engine::Asset {
  public:
    /// The quests.
    std::vector<DailyQuestInfor> dailyQuests;
    /// Building names that get a PlayInMap quest.
    std::vector<std::string> maps;

    template <class V>
    void VisitFields(V& v) {
        v("dailyQuests", dailyQuests);
        v("maps", maps);
    }
};

/// A component with no behaviour.
class NormalQuestSO : public engine::Component {};
