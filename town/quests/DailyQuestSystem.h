#pragma once
// DailyQuestSystem: the daily-quest panel of the main scene's HUD. It builds one row per quest of
// its asset and one building row per listed map, keeps the HUD button's badge and the claimable
// rows at the top, counts the online minutes while the main scene runs and times building
// visits from the building button to the Back button.
//
// Decisions:
// - A quest with fewer rewards than targets, and a building row without a PlayInMap quest in the
//   asset, are designer errors: logged with the asset and the quest, and no row is made.
// - InitQuest builds the rows once; a second call logs and changes nothing.
// - A visit the panel times is not counted again by the building's PlayInBuildingQuest.
// - The rows stack down from the top of the content in sibling order, one row template's height
//   apart; a finished row takes no place.

#include <string>
#include <vector>

#include "foundation/game/DailyQuestSO.h"
#include "foundation/game/events/DailyQuestEvent.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"
#include "platform/ui/Ui.h"
#include "town/quests/DailyQuestRow.h"

/// The daily-quest panel.
class DailyQuestSystem : public engine::Component {
  public:
    /// Listens to DailyQuestEvent until destroyed.
    void OnCreate() override;
    /// Starts the online count (every 60 s of game time) and binds the panel's buttons.
    void OnFirstFrame() override;
    /// Ends the listening.
    void OnDestroyed() override;

    /// Builds the rows from the asset, then CheckNotif.
    void InitQuest();
    /// Shows the badge while a row is claimable and moves the claimable rows to the top.
    void CheckNotif();
    /// Refreshes every row except the online one.
    void UpdateQuest();
    /// Adds a minute to the online quest; stops for the run above 24 minutes.
    void OnlineQuestCaculate();
    /// Starts timing a visit to the building mapName.
    void StartPlayBuilding(const std::string& mapName);
    /// Adds the timed visit's seconds to its building's quest, then refreshes the rows.
    void StopPlayBuilding();
    /// True while the panel times a visit to mapName.
    bool TimesVisit(const std::string& mapName) const {
        return !_mapName.empty() && _mapName == mapName;
    }

    /// The rows in creation order.
    const std::vector<engine::Ref<DailyQuestRow>>& Rows() const { return _dailyQuestRows; }
    /// The row of the Online quest (none without one).
    DailyQuestRow* OnlineRow() const { return _onlineQuest.Get(); }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_dailyQuestSO", _dailyQuestSO);
        v("_dailyQuestRowTemplate", _dailyQuestRowTemplate);
        v("_dailyQuestContent", _dailyQuestContent);
        v("_notiIcon", _notiIcon);
        v("_hideQuestPanel", _hideQuestPanel);
        v("_exitBuilding", _exitBuilding);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("InitQuest", &DailyQuestSystem::InitQuest);
        v("CheckNotif", &DailyQuestSystem::CheckNotif);
        v("StopPlayBuilding", &DailyQuestSystem::StopPlayBuilding);
    }

  private:
    void OnQuestEvent(const DailyQuestEvent& e);
    void HidePanelClicked();
    /// A row for quest under the content (null when it cannot be made).
    DailyQuestRow* MakeRow(const DailyQuestInfor& quest, const std::string& mapName);
    /// Stacks the shown rows in sibling order.
    void Arrange();
    /// The asset's name for messages.
    std::string AssetName() const;

    engine::Ref<DailyQuestSO> _dailyQuestSO;
    engine::Ref<DailyQuestRow> _dailyQuestRowTemplate;
    engine::Ref<engine::Transform> _dailyQuestContent;
    engine::Ref<engine::SceneObject> _notiIcon;
    engine::Ref<engine::Button> _hideQuestPanel;
    engine::Ref<engine::Button> _exitBuilding;

    std::vector<engine::Ref<DailyQuestRow>> _dailyQuestRows;
    engine::Ref<DailyQuestRow> _onlineQuest;
    std::string _mapName;
    float _startTime = 0;
    bool built_ = false;
    engine::SubscriptionToken listening_;
};
