#pragma once
// PlayInBuildingQuest: times a visit to a building scene for its PlayInMap daily quest, from the
// scene's first frame to its unloading. A visit the daily-quest panel times under the same map
// name (from the building button to Back) is counted there only.

#include <string>

#include "platform/core/Core.h"

/// The building's own visit timer.
class PlayInBuildingQuest : public engine::Component {
  public:
    /// First frame: the visit starts now (game time).
    void OnFirstFrame() override;
    /// Adds the visit's game seconds to the building's quest and raises DailyQuestEvent.UpdateUI,
    /// unless the panel times the visit.
    void OnDestroyed() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_mapName", _mapName);
    }

  private:
    /// True when a daily-quest panel times a visit to _mapName.
    bool PanelTimes() const;

    std::string _mapName;
    float _startTime = 0;
    bool started_ = false;
    bool panelTimed_ = false;
};
