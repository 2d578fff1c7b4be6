#include "town/tutorial/TutotialManager.h"

bool TutotialManager::CanShowTut(SceneTutorial track) const {
    (void)track;
    return false;
}

void TutotialManager::ShowTut(SceneTutorial track, bool playNow) {
    (void)track;
    (void)playNow;
}

void TutotialManager::PlayTut() {}

void TutotialManager::ShowTut(SceneTutorial, int, bool) {}

void TutotialManager::DestroyTut(bool) {}
