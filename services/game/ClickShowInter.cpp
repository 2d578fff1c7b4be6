/*
 * A tap reaches the ad controller only when InMainTutorial is false, which is also its answer when
 * there is no tutorial manager.
 */
#include "services/game/ClickShowInter.h"

#include "services/framework/ads/NewMySimpleAdController.h"
#include "town/tutorial/TutotialManager.h"

bool ClickShowInter::InMainTutorial() const {
    const TutotialManager* tutorial = TutotialManager::Instance();
    return tutorial && tutorial->CanShowTut(SceneTutorial::MainScene);
}

void ClickShowInter::OnPointerClick(engine::PointerEventData&) {
    if (InMainTutorial())
        return;
    Orvik::Ads::ScenarioExample::NewMySimpleAdController::Instance()->NewShowInterAd(_placement);
}
