#pragma once
// BuildingTracking: follows which building is played (BuildingTrackingEvent) and counts its play
// time through ComprehensiveService: "open_building" when it opens, then "play_time_in_building"
// each time the building's stored total crosses a multiple of 20 s (across runs). Before every
// pause and quit save (the game manager's before-save hook) the seconds not yet counted go into
// the record. A scene name missing from _sceneDict is a designer-data fault: it is reported and
// nothing is counted for it.

#include <string>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/events/BuildingTrackingEvent.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"

/// The building play-time tracker of the main scene.
class BuildingTracking : public engine::Component {
  public:
    /// Creation step: listens to BuildingTrackingEvent and to the before-save hook.
    void OnCreate() override;
    /// Destruction step: stops listening and counts the current building's last seconds.
    void OnDestroyed() override;
    /// Opens or exits a building.
    void OnBusEvent(const BuildingTrackingEvent& e);
    /// Counts the previous building, opens the one of sceneName and schedules its 20-s logs.
    void StartLogEvent(const std::string& sceneName);
    /// Cancels the 20-s logs and counts the current building's uncounted seconds.
    void StopLogEvent();
    /// The repeating 20-s log.
    void LogPlayTimeInBuilding();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_sceneDict", _sceneDict);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("LogPlayTimeInBuilding", &BuildingTracking::LogPlayTimeInBuilding);
    }

  private:
    Tessik::SerializableDictionary<std::string, std::string> _sceneDict;
    engine::SubscriptionToken busToken_;
    engine::SubscriptionToken saveToken_;
};
