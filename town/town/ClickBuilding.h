#pragma once
// ClickBuilding: the home building's entry. Click plays its clip, then after _delayLoadscene
// seconds of unscaled time asks the scene loader for "MapHome" with _event as the after-load
// event (the loader drops the request while it loads or when the home map is already open).
// Event switches the HUD from the home panel to the play panel.

#include <string>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/media/Media.h"
#include "platform/tween/Tween.h"

/// The home building's tap.
class ClickBuilding : public engine::Component {
  public:
    /// Plays the clip and schedules the load of the home map.
    void Click();
    /// Shows the play panel and hides the home panel (default durations).
    void Event();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_skeletonAnimation", _skeletonAnimation);
        v("_delayLoadscene", _delayLoadscene);
        v("_clipName", _clipName);
        v("_event", _event);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Click", &ClickBuilding::Click);
        v("Event", &ClickBuilding::Event);
    }

  private:
    void LoadHomeMap();

    engine::Ref<engine::SkeletonAnimation2D> _skeletonAnimation;
    float _delayLoadscene = 0;
    std::string _clipName = "idle";
    engine::Event<> _event;
    engine::TweenHandle loadCall_;
};
