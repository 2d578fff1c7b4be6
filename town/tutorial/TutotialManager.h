#pragma once
// TutotialManager: the tutorial's scene singleton. Each track (SceneTutorial) is a list of step
// templates; the saved record keeps, per track, the index of the next step to show. Showing a
// step copies its template under _tutContent; finishing it saves its step value, logs its
// checkpoint, opens the HUD by stages on the main track and destroys the copy.
//
// Decisions:
// - ShowTut never makes a second copy of a step whose copy is still on screen; a step of another
//   track may show beside it.
// - A finished step counts as gone at once for DestroyTut and ShowTut, though its object goes at
//   the end of the frame: two triggers in one frame finish one step, and a step that
//   DestroyTut(true) made is not finished again in that frame. tutShowing still holds until the
//   object has gone.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/framework/Singleton.h"
#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"
#include "town/hud/TestModeUI.h"
#include "town/tutorial/TutorialStep.h"

/// The tutorial tracks.
class TutotialManager : public Tessik::Singleton<TutotialManager> {
  public:
    /// The saved next index of track is below its step count.
    bool CanShowTut(SceneTutorial track) const;
    /// The saved next index of track equals target.
    bool CanShowTut(SceneTutorial track, int target) const;
    /// The main track is complete.
    bool completeMainTut() const { return !CanShowTut(SceneTutorial::MainScene); }
    /// The step made last still exists (until the end of the frame it was finished in).
    bool tutShowing() const { return static_cast<bool>(_currentStep); }
    /// The step made last (none once destroyed).
    TutorialStep* CurrentStep() const { return _currentStep.Get(); }

    /// Copies the track's next step under _tutContent, playing it when playNow; nothing when
    /// _skipTut, when the track is complete or when that step is on screen already.
    void ShowTut(SceneTutorial track, bool playNow);
    /// The same, only when stepIndex is the saved next index.
    void ShowTut(SceneTutorial track, int stepIndex, bool playNow);
    /// Plays the step made last, if it exists.
    void PlayTut();
    /// Finishes the step made last: saves its value, logs its checkpoint, opens the HUD by stages
    /// (main track), destroys it; then, when next, shows and plays the track's next step.
    void DestroyTut(bool next);
    /// Finishes the step on screen, then shows and plays the track's next step.
    void NextStep(SceneTutorial track);
    /// Makes the main track's next step without playing it.
    void InstantiateMainTut();
    /// Hides the quest button and frees the banner strip while the main track is unfinished
    /// (outside test mode), and hides the create-character button while its index is below 2.
    void HideQuestBtn();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<TutotialManager>::VisitFields(v);
        v("_skipTut", _skipTut);
        v("_tutContent", _tutContent);
        v("_testModeUI", _testModeUI);
        v("_tutDict", _tutDict);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("InstantiateMainTut", &TutotialManager::InstantiateMainTut);
        v("PlayTut", &TutotialManager::PlayTut);
        v("HideQuestBtn", &TutotialManager::HideQuestBtn);
        v("DestroyTut", &TutotialManager::DestroyTut);
    }

  private:
    /// The track's templates (a copy of the list).
    std::vector<engine::Ref<TutorialStep>> Steps(SceneTutorial track) const;
    /// Copies template index of track, unless its copy is still on screen.
    void MakeStep(SceneTutorial track, int index, bool playNow);
    /// Opens the HUD by the main track's stages after a step saving value finished.
    void OpenHudStages(int value);

    bool _skipTut = false;
    engine::Ref<engine::Transform> _tutContent;
    engine::Ref<TestModeUI> _testModeUI;
    mutable Tessik::SerializableDictionary<SceneTutorial, std::vector<engine::Ref<TutorialStep>>>
        _tutDict;
    engine::Ref<TutorialStep> _currentStep;
    /// A copy made and the template it was made from, for the on-screen check.
    struct Shown {
        engine::Ref<TutorialStep> source;
        engine::Ref<TutorialStep> copy;
    };
    std::vector<Shown> shown_;
    /// The copy DestroyTut(true) made, and the frame it made it in.
    engine::Ref<TutorialStep> madeByNext_;
    int madeByNextFrame_ = -1;
};
