#pragma once
// PlayUIAnimation: a building button of the town screen. At its first frame it shows one of three
// looks: coming soon (grey tint and label), locked (the graphic's own tint and the advertisement
// badge) or open (white tint, particles, no badge). A tap on a locked building asks for a rewarded
// advertisement that unlocks it ("Unlock_" + _mapNameInQuest); a tap on an unlocked one enters
// it through _event. A coming-soon building ignores taps whatever its unlock. In test mode every
// button stores its map as unlocked at its first frame.
//
// While active (and not coming soon) the button replays its idle clip: first after a whole 1 to
// 4 s, then every _timeOffsetPlayAnimation s; deactivating cancels the repeat, so each activation
// runs exactly one. A period of 0 or less plays the clip once per activation.

#include <string>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/media/Media.h"

/// A building button of the town screen.
class PlayUIAnimation : public engine::Component {
  public:
    /// The tap: unlock for a rewarded advertisement, or enter the building.
    void LoadMap();
    /// Stores the map as unlocked and shows it open; nothing when it is unlocked already or the
    /// name is blank.
    void UnlockMap();
    /// The open look: particles on, white tint, no advertisement badge.
    void OpenMap();
    /// Plays the idle clip once on track 0.
    void PlayAnimation();

    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_buttonMapName", _buttonMapName);
        v("_mapNameInQuest", _mapNameInQuest);
        v("_mapOpen", _mapOpen);
        v("_skeletonAnimation", _skeletonAnimation);
        v("_animationName", _animationName);
        v("_timeOffsetPlayAnimation", _timeOffsetPlayAnimation);
        v("_particleSystemObject", _particleSystemObject);
        v("_event", _event);
        v("_adsBtn", _adsBtn);
        v("_comingSoon", _comingSoon);
        v("_comingSoonText", _comingSoonText);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("LoadMap", &PlayUIAnimation::LoadMap);
        v("UnlockMap", &PlayUIAnimation::UnlockMap);
        v("OpenMap", &PlayUIAnimation::OpenMap);
        v("PlayAnimation", &PlayUIAnimation::PlayAnimation);
    }

  private:
    void SetTint(const engine::Color& color);
    static void SetObjectActive(const engine::Ref<engine::SceneObject>& object, bool active);

    std::string _buttonMapName;
    std::string _mapNameInQuest;
    bool _mapOpen = false;
    engine::Ref<engine::SkeletonAnimation2D> _skeletonAnimation;
    std::string _animationName = "idle";
    float _timeOffsetPlayAnimation = 0;
    engine::Ref<engine::SceneObject> _particleSystemObject;
    engine::Event<> _event;
    engine::Ref<engine::SceneObject> _adsBtn;
    bool _comingSoon = false;
    engine::Ref<engine::SceneObject> _comingSoonText;
};
