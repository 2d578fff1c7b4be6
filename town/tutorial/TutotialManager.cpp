/*
 * Turns each track's saved index into step copies on the canvas. ShowTut checks the index,
 * MakeStep copies the template and makes the copy current, and DestroyTut finishes it and saves
 * the value that decides what is due next. The shown_ list keeps a template from being on screen
 * twice, and madeByNext_ with its frame number protects a step that has just been chained.
 * Finishing steps of the main track also opens parts of the HUD.
 */
#include "town/tutorial/TutotialManager.h"

#include <algorithm>
#include <string>

#include "foundation/game/GameManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "foundation/game/events/BreakAdsEvent.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "services/framework/core/GameSettings.h"

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

namespace {

bool TestMode() {
    const GameManager* game = GameManager::Instance();
    return game && game->testMode;
}

}  // namespace

std::vector<engine::Ref<TutorialStep>> TutotialManager::Steps(SceneTutorial track) const {
    return _tutDict.GetValueByKey(track);
}

// The saved index is the next step to show, so a track is over once it reaches the list's size:
// with 3 steps, 0 to 2 can show and 3 cannot.
bool TutotialManager::CanShowTut(SceneTutorial track) const {
    return UserDataService::GetCurrentTutorialStep(track) < static_cast<int>(Steps(track).size());
}

bool TutotialManager::CanShowTut(SceneTutorial track, int target) const {
    return UserDataService::GetCurrentTutorialStep(track) == target;
}

void TutotialManager::ShowTut(SceneTutorial track, bool playNow) {
    if (_skipTut || !CanShowTut(track))
        return;
    MakeStep(track, UserDataService::GetCurrentTutorialStep(track), playNow);
}

void TutotialManager::ShowTut(SceneTutorial track, int stepIndex, bool playNow) {
    if (_skipTut || !CanShowTut(track) || !CanShowTut(track, stepIndex))
        return;
    MakeStep(track, stepIndex, playNow);
}

void TutotialManager::MakeStep(SceneTutorial track, int index, bool playNow) {
    const std::vector<engine::Ref<TutorialStep>> steps = Steps(track);
    if (index < 0 || index >= static_cast<int>(steps.size()))
        return;
    const engine::Ref<TutorialStep> sourceRef = steps[static_cast<size_t>(index)];
    const TutorialStep* source = sourceRef.Get();
    if (!source) {
        engine::Debug::LogError("TutotialManager: step " + std::to_string(index) + " of " +
                                engine::EnumText(track) + " has no template");
        return;
    }
    // Finished copies go first because a destroyed object lasts until the end of the frame;
    // without this, a step finished and shown again in one frame would count as still on screen.
    std::erase_if(shown_, [](const Shown& s) { return !s.copy || s.copy->Finished(); });
    for (const Shown& s : shown_)
        if (s.source == sourceRef)
            return;  // still on screen
    TutorialStep* copy = engine::Instantiate(*source, _tutContent.Get());
    // Templates usually sleep on the canvas so that they are never seen themselves.
    copy->GetSceneObject().SetActive(true);
    shown_.push_back(Shown{sourceRef, engine::Ref<TutorialStep>(copy)});
    _currentStep = copy;
    if (playNow)
        copy->Play();
}

void TutotialManager::PlayTut() {
    if (TutorialStep* step = _currentStep.Get())
        step->Play();
}

void TutotialManager::DestroyTut(bool next) {
    TutorialStep* step = _currentStep.Get();
    if (!step || step->Finished())
        return;
    // A step chained by this method cannot be finished in the frame that made it, so one tap
    // reaching two triggers does not skip a step. From the next frame the counter differs and the
    // call goes through.
    if (madeByNext_.Get() == step && madeByNextFrame_ == engine::Time::FrameCount())
        return;
    step->MarkFinished();
    const SceneTutorial track = step->sceneTutorial;
    const int value = step->step;
    // The saved value comes from the copy's step field, not from its place in the list: a template
    // at index 1 with step 2 makes index 2 due. It must be stored before ShowTut below, which
    // reads it back.
    UserDataService::SetTutorialStep(track, value);
    if (ComprehensiveService* analytics = ComprehensiveService::Instance())
        analytics->LogCheckPoint(step->checkPoint);
    if (track == SceneTutorial::MainScene)
        OpenHudStages(value);
    engine::Destroy(&step->GetSceneObject());
    if (!next)
        return;
    ShowTut(track, true);
    // ShowTut may make nothing, for instance at the end of the track. _currentStep then still
    // refers to the finished step, which must not be recorded as newly made.
    if (_currentStep.Get() != step) {
        madeByNext_ = _currentStep;
        madeByNextFrame_ = engine::Time::FrameCount();
    }
}

// The thresholds add up rather than exclude each other: 1 shows just the character button, 3 or 4
// runs the advertisement timing part, and 5 runs that and the banner part. Higher values run both
// parts again at each finished step.
void TutotialManager::OpenHudStages(int value) {
    UIManager* ui = UIManager::Instance();
    if (value >= 3) {
        NewMySimpleAdController* ads = NewMySimpleAdController::Instance();
        ads->UpdateInterAdShowTime(
            Orvik::Core::GameSettings::Instance()->inter_ad_countdown_after_reward);
        ads->UpdateBreakAdShowTime();
        BreakAdsEvent::StartInvokeBreakAds();
    }
    if (value >= 5) {
        // Test mode skips only the strip; the banner request and the quest button below go ahead
        // either way.
        if (!TestMode()) {
            if (TestModeUI* strip = _testModeUI.Get())
                strip->ToogleBannerArea(true);
            else
                engine::Debug::LogWarning("TutotialManager: _testModeUI is missing on " +
                                          GetSceneObject().Name());
        }
        NewMySimpleAdController::Instance()->ShowBanner();
        if (ui)
            ui->ShowUI(UIType::DailyQuestBtn);
    }
    if (value == 1 && ui)
        ui->ShowUI(UIType::CreateCharacterBtn);
}

void TutotialManager::NextStep(SceneTutorial track) {
    // Finishes whichever step is current, even one of another track; the next line then goes by
    // the saved index of the track passed in.
    DestroyTut(false);
    ShowTut(track, true);
}

// Makes the step that is due without playing it; PlayTut starts it later.
void TutotialManager::InstantiateMainTut() {
    ShowTut(SceneTutorial::MainScene, false);
}

void TutotialManager::HideQuestBtn() {
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    // Test mode spares the quest button and the strip, but not the character button below, which
    // is hidden at saved index 0 or 1 in either mode.
    if (!completeMainTut() && !TestMode()) {
        ui->HideUIInstant(UIType::DailyQuestBtn);
        if (TestModeUI* strip = _testModeUI.Get())
            strip->ToogleBannerArea(false);
    }
    if (UserDataService::GetCurrentTutorialStep(SceneTutorial::MainScene) < 2)
        ui->HideUIInstant(UIType::CreateCharacterBtn);
}
