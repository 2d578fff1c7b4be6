/*
 * Links a scene's own animations to the tutorial manager. The first frame offers step 0, which the
 * manager accepts only while the track's saved index is 0; later lookups read that index afresh,
 * so they follow the track's progress.
 */
#include "town/tutorial/TutRemoteAnimation.h"

#include "foundation/game/UserDataService.h"
#include "town/tutorial/TutotialManager.h"

void TutRemoteAnimation::OnFirstFrame() {
    if (TutotialManager* manager = TutotialManager::Instance())
        manager->ShowTut(sceneTutorial, 0, true);
}

std::vector<engine::Ref<TutAnimation>> TutRemoteAnimation::GetTutAnimations() {
    engine::Debug::Log("return tut");
    return animations.GetValueByKey(UserDataService::GetCurrentTutorialStep(sceneTutorial));
}

void TutRemoteAnimation::NextStep() {
    if (TutotialManager* manager = TutotialManager::Instance())
        manager->NextStep(sceneTutorial);
}
