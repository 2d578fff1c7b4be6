#pragma once
// TutotialManager: the tutorial's scene singleton. For now it has no steps: every track counts as
// complete, so nothing is shown or played; the tracks arrive with the tutorial.

#include "foundation/framework/Singleton.h"
#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"

/// The tutorial tracks.
class TutotialManager : public Tessik::Singleton<TutotialManager> {
  public:
    /// Whether the track still has a step to show (none yet: false).
    bool CanShowTut(SceneTutorial track) const;
    /// Creates the track's current step, playing it when playNow (nothing to show yet).
    void ShowTut(SceneTutorial track, bool playNow);
    /// Creates the track's step at stepIndex, playing it when playNow (nothing to show yet).
    void ShowTut(SceneTutorial track, int stepIndex, bool playNow);
    /// Ends the step on screen, moving to the next one when next (none on screen yet).
    void DestroyTut(bool next);
    /// Plays the created step, if any (none yet).
    void PlayTut();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<TutotialManager>::VisitFields(v);
    }
};
