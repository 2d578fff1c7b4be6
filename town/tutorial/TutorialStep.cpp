#include "town/tutorial/TutorialStep.h"

#include <algorithm>
#include <string>

#include "foundation/game/UIManager.h"
#include "platform/data/Data.h"
#include "town/tutorial/TutRemoteAnimation.h"

void TutorialStep::Play() {
    if (UIManager* ui = UIManager::Instance())
        ui->ToggleBlockPanel(blockPanel);
    if (delayed_.IsActive())
        delayed_.Kill();
    // Owned by the step: a step finished before its delay ends plays nothing.
    delayed_ = engine::Tween::DelayedCall(*this, delaycall, [this] { PlayAnimations(); });
}

void TutorialStep::PlayAnimations() {
    if (findTutAnimation) {
        std::vector<engine::Ref<TutAnimation>> remote;
        if (TutRemoteAnimation* source = TutRemoteAnimation::Instance())
            remote = source->GetTutAnimations();
        engine::Debug::Log("tut anim count" + std::to_string(remote.size()));
        // A step played again (every release in a building plays the step on screen) keeps one
        // entry of each remote animation.
        for (const engine::Ref<TutAnimation>& animation : remote)
            if (std::find(animations.begin(), animations.end(), animation) == animations.end())
                animations.push_back(animation);
    }
    // A copy: an animation's Play may reach back into this step.
    const std::vector<engine::Ref<TutAnimation>> toPlay = animations;
    for (const engine::Ref<TutAnimation>& animation : toPlay)
        if (TutAnimation* a = animation.Get())
            a->Play();
    engine::Debug::Log("Play Tut " + engine::EnumText(sceneTutorial) + " " + std::to_string(step));
}
