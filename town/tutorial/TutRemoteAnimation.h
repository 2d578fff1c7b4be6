#pragma once
// TutRemoteAnimation: the animations that a track's steps play in another scene (a building),
// which the steps' templates on the main scene's canvas cannot reference. It lives in that scene,
// keyed by the track's next index, and starts its track at its first frame when it has not begun.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/framework/Singleton.h"
#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"
#include "town/tutorial/TutAnimation.h"

/// A scene's animations for a tutorial track.
class TutRemoteAnimation : public Tessik::Singleton<TutRemoteAnimation> {
  public:
    /// First frame: shows the track's first step, when the track has not begun.
    void OnFirstFrame() override;
    /// Logs "return tut"; the animations under the track's saved next index (none without an
    /// entry).
    std::vector<engine::Ref<TutAnimation>> GetTutAnimations();
    /// Finishes the step on screen and shows the track's next one.
    void NextStep();

    /// The track.
    SceneTutorial sceneTutorial = SceneTutorial::MainScene;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<TutRemoteAnimation>::VisitFields(v);
        v("sceneTutorial", sceneTutorial);
        v("animations", animations);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("NextStep", &TutRemoteAnimation::NextStep);
    }

  private:
    Tessik::SerializableDictionary<int, std::vector<engine::Ref<TutAnimation>>> animations;
};
