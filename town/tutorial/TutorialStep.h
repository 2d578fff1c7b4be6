#pragma once
// TutorialStep: one step of a tutorial track, a template on the tutorial canvas that the manager
// copies when the step is due. Playing a copy blocks other input when asked and, after its delay
// in unscaled time, plays its animations (and the remote ones of the scene, when asked).

#include <vector>

#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"
#include "platform/tween/Tween.h"
#include "town/tutorial/TutAnimation.h"

/// A tutorial step.
class TutorialStep : public engine::Component {
  public:
    /// Sets the block panel active exactly when blockPanel; after delaycall unscaled seconds
    /// plays the animations in list order (with the scene's remote ones, each added once).
    void Play();
    /// True once the manager finished this copy (it goes at the end of the frame).
    bool Finished() const { return finished_; }
    /// Marks the copy finished.
    void MarkFinished() { finished_ = true; }

    /// Also plays the scene's remote animations for this step.
    bool findTutAnimation = false;
    /// Blocks other input while the step shows (default true).
    bool blockPanel = true;
    /// The track.
    SceneTutorial sceneTutorial = SceneTutorial::MainScene;
    /// The analytics checkpoint logged when the step finishes.
    int checkPoint = 0;
    /// The value saved as the track's next index when the step finishes.
    int step = 0;
    /// Unscaled seconds before the animations play.
    float delaycall = 0;
    /// The animations, played in order.
    std::vector<engine::Ref<TutAnimation>> animations;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("findTutAnimation", findTutAnimation);
        v("blockPanel", blockPanel);
        v("sceneTutorial", sceneTutorial);
        v("checkPoint", checkPoint);
        v("step", step);
        v("delaycall", delaycall);
        v("animations", animations);
    }

  private:
    void PlayAnimations();

    bool finished_ = false;
    engine::TweenHandle delayed_;
};
