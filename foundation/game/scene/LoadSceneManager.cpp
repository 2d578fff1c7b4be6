/*
 * Runs the opening and the building-scene changes as coroutines on this component. LoadSubScene
 * picks InitialLoadRoutine when only the town is loaded and SwapSceneRoutine otherwise. These two
 * and UnloadSubSceneRoutine share one course: set _isLoading, fade to black, do the scene work,
 * run the callback, wait, fade back and clear the flag. The public requests test that flag and
 * currentSubSceneName before they start a routine. A failed load leaves through AbandonLoad, which
 * clears the flag too.
 */
#include "foundation/game/scene/LoadSceneManager.h"

#include "foundation/game/QuickAudio.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "foundation/game/events/BuildingTrackingEvent.h"
#include "platform/data/Data.h"
#include "platform/uitween/UiTween.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "town/tutorial/TutotialManager.h"

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

namespace {

// Serves both as the fill level where the bar holds and as the share of fakeLoadingTime it takes
// to get there.
constexpr float kFillHold = 0.9f;
constexpr float kAppOpenWait = 4.0f;
constexpr float kAfterAppOpen = 0.5f;
constexpr float kAfterUnload = 1.0f;
const char* const kMainScene = "MainScene";

void LogCheckPoint(int id) {
    if (ComprehensiveService* service = ComprehensiveService::Instance())
        service->LogCheckPoint(id);
}

// Ends a tween when the routine holding this ends or is stopped.
struct TweenScope {
    engine::TweenHandle tween;
    // The handle stays empty when there is no image to animate or nothing is left to tween, so
    // Kill is also called on empty handles.
    ~TweenScope() { tween.Kill(); }
};

// Waits until seconds of game time have been counted frame by frame, this frame's time counted
// at once: the loader's timing, step for step.
engine::Routine HoldScaled(float seconds) {
    // With steady 0.1 s frames and 0.25 s to wait, elapsed goes 0.1, 0.2, 0.3: two frames pass in
    // the loop and a third in the final NextFrame. That last one means the routine gives up at
    // least one frame even for a very short wait.
    float elapsed = engine::Time::DeltaTime();
    while (elapsed < seconds) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
    }
    co_await engine::NextFrame{};
}

// Without a tutorial manager there is no tutorial to wait for.
bool MainTutorialPending() {
    TutotialManager* tutorial = TutotialManager::Instance();
    return tutorial && tutorial->CanShowTut(SceneTutorial::MainScene);
}

}  // namespace

void LoadSceneManager::OnFirstFrame() {
    SetActive(_canvas, false);
    StartRoutine(FakeOpenApp());
}

void LoadSceneManager::LoadSubScene(const std::string& sceneName, Callback callback) {
    // An empty name is dropped as well while only the town is loaded, since it equals the empty
    // currentSubSceneName.
    if (_isLoading || sceneName == currentSubSceneName)
        return;
    if (currentSubSceneName.empty())
        StartRoutine(InitialLoadRoutine(sceneName, std::move(callback)));
    else
        StartRoutine(SwapSceneRoutine(sceneName, std::move(callback)));
}

void LoadSceneManager::UnloadSubScene(Callback callback) {
    if (_isLoading || currentSubSceneName.empty())
        return;
    StartRoutine(UnloadSubSceneRoutine(std::move(callback)));
}

engine::Routine LoadSceneManager::FakeOpenApp() {
    SetActive(_canvas, true);
    SetActive(_fakeLoading, true);
    SetFill(0);
    if (fakeLoadingTime > 0) {
        // The bar follows the elapsed part of the loading time up to where it holds.
        TweenScope bar;
        // With 5 s the tween reaches 0.9 after 4.5 s, the pace of a bar that would fill in 5 s,
        // and then holds for the last 0.5 s.
        if (engine::Image* fill = _fillBar.Get())
            bar.tween = engine::UiTween::FillAmount(*fill, kFillHold, fakeLoadingTime * kFillHold)
                            .SetEase(engine::Ease::Linear);
        // bar has to stay in scope across this wait, because its destructor kills the tween.
        co_await HoldScaled(fakeLoadingTime);
    }

    NewMySimpleAdController* ads = NewMySimpleAdController::Instance();
    float waited = 0;
    while (waited < kAppOpenWait && !ads->CanShowAppOpenAd()) {
        waited += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    ads = NewMySimpleAdController::Instance();
    if (ads->CanShowAppOpenAd()) {
        ads->ShowAppOpenAd();
        co_await engine::WaitSeconds{kAfterAppOpen};
    }

    SetFill(1);
    QuickAudio::PlayMusic(Tessik::AudioClipType::BackgroundMusic, true);
    SetActive(_fakeLoading, false);
    SetActive(_canvas, false);
    if (!MainTutorialPending())
        NewMySimpleAdController::Instance()->ShowBanner();
    _eventAfterFakeOpenApp.Invoke();
    // Set after the event, so its handlers still see OpeningDone() as false.
    openingDone_ = true;
    LogCheckPoint(1);
    BuildingTrackingEvent::OpenBuilding(kMainScene);
}

// The name and callback are taken by value because the coroutine outlives the caller's arguments;
// references could dangle after the first co_await.
engine::Routine LoadSceneManager::InitialLoadRoutine(std::string newSceneName, Callback callback) {
    _isLoading = true;
    QuickAudio::StopMusic(Tessik::AudioClipType::BackgroundMusic);
    co_await Fade(1, fadeTime);

    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(newSceneName, engine::LoadSceneMode::Additive);
    co_await std::shared_ptr<engine::YieldInstruction>(load);
    if (load->Failed()) {
        // The music was stopped at the start of this routine, so the failure path has to restart
        // it. SwapSceneRoutine never stops it and needs no such step.
        QuickAudio::PlayMusic(Tessik::AudioClipType::BackgroundMusic, true);
        co_await AbandonLoad(newSceneName, load->Error());
        co_return;
    }

    ActivateScene(newSceneName);
    // Set before the callback, which can then read the new name. _isLoading is still true there,
    // so a scene request made from the callback is dropped.
    currentSubSceneName = newSceneName;
    CallCallback(callback);
    co_await engine::WaitSeconds{_delayAfterLoad};

    QuickAudio::PlayMusic(Tessik::AudioClipType::BackgroundMusic, true);
    co_await Fade(0, fadeTime);
    BuildingTrackingEvent::OpenBuilding(newSceneName);
    _isLoading = false;
}

engine::Routine LoadSceneManager::SwapSceneRoutine(std::string newSceneName, Callback callback) {
    _isLoading = true;
    co_await Fade(1, fadeTime);

    // Both operations are started before either is awaited, so the unload and the load can overlap
    // behind the overlay.
    std::shared_ptr<engine::AsyncOperation> unload =
        engine::SceneManager::UnloadSceneAsync(currentSubSceneName);
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(newSceneName, engine::LoadSceneMode::Additive);
    co_await std::shared_ptr<engine::YieldInstruction>(unload);
    co_await std::shared_ptr<engine::YieldInstruction>(load);
    if (unload->Failed())
        engine::Debug::LogError("LoadSceneManager:SwapSceneRoutine: cannot unload '" +
                                currentSubSceneName + "': " + unload->Error());
    if (load->Failed()) {
        // The old building is gone already: the player is back in the town.
        currentSubSceneName.clear();
        co_await AbandonLoad(newSceneName, load->Error());
        BuildingTrackingEvent::OpenBuilding(kMainScene);
        co_return;
    }

    ActivateScene(newSceneName);
    currentSubSceneName = newSceneName;
    CallCallback(callback);
    co_await engine::WaitSeconds{_delayAfterLoad};

    co_await Fade(0, fadeTime);
    _isLoading = false;
    // Play time from now on belongs to the new building.
    BuildingTrackingEvent::OpenBuilding(newSceneName);
}

engine::Routine LoadSceneManager::UnloadSubSceneRoutine(Callback callback) {
    _isLoading = true;
    co_await Fade(1, fadeTime);

    std::shared_ptr<engine::AsyncOperation> unload =
        engine::SceneManager::UnloadSceneAsync(currentSubSceneName);
    co_await std::shared_ptr<engine::YieldInstruction>(unload);
    if (unload->Failed())
        engine::Debug::LogError("LoadSceneManager:UnloadSubSceneRoutine: cannot unload '" +
                                currentSubSceneName + "': " + unload->Error());

    // Cleared before the tutorial and the callback run, so both find no building loaded.
    currentSubSceneName.clear();
    if (TutotialManager* tutorial = TutotialManager::Instance())
        tutorial->ShowTut(SceneTutorial::MainScene, false);
    CallCallback(callback);
    co_await engine::WaitSeconds{kAfterUnload};

    co_await Fade(0, fadeTime);
    _isLoading = false;
    // Looked up again because more than a second has passed since ShowTut and the manager may have
    // changed. PlayTut comes after the fade, when scene requests are accepted again.
    if (TutotialManager* tutorial = TutotialManager::Instance())
        tutorial->PlayTut();
    // Logs 5 while CheckPointed(5) is false and 10 once it is true.
    LogCheckPoint(UserDataService::CheckPointed(5) ? 10 : 5);
    BuildingTrackingEvent::OpenBuilding(kMainScene);
}

engine::Routine LoadSceneManager::AbandonLoad(std::string sceneName, std::string error) {
    engine::Debug::LogError("LoadSceneManager: cannot load scene '" + sceneName + "': " + error);
    // The flag is cleared only after this fade, so requests made during it are dropped.
    // currentSubSceneName is left to the caller.
    co_await Fade(0, fadeTime);
    _isLoading = false;
}

engine::Routine LoadSceneManager::Fade(float targetAlpha, float duration) {
    SetActive(_canvas, true);
    engine::Image* overlay = _blackOverlay.Get();
    if (overlay)
        overlay->GetSceneObject().SetActive(true);
    // A duration of 0 or less jumps straight to the target alpha. With no overlay the wait still
    // runs, so the callers' timing stays the same.
    if (duration > 0) {
        TweenScope fade;
        if (overlay)
            fade.tween = FadeOverlay(*overlay, targetAlpha, duration);
        co_await HoldScaled(duration);
    }
    // The overlay is fetched again because it may have been destroyed during the wait. The tween
    // is already killed by the end of its scope, so it cannot override the exact alpha written
    // here.
    if (engine::Image* image = _blackOverlay.Get()) {
        engine::Color color = image->GetColor();
        color.a = targetAlpha;
        image->SetColor(color);
        if (targetAlpha == 0)
            image->GetSceneObject().SetActive(false);
    }
    if (targetAlpha == 0)
        SetActive(_canvas, false);
}

engine::TweenHandle LoadSceneManager::FadeOverlay(engine::Image& overlay, float targetAlpha,
                                                  float duration) {
    // The first step is taken at once with this frame's time; the tween draws the rest of the
    // same straight line.
    const float start = overlay.GetColor().a;
    const float head = engine::Time::DeltaTime();
    engine::Color color = overlay.GetColor();
    // Fading from 0 to 1 over 0.5 s with a 0.1 s frame sets 0.2 now and leaves 0.8 for the tween's
    // 0.4 s. duration must be above 0, which Fade checks before calling.
    color.a = start + (targetAlpha - start) * engine::MathUtil::Clamp01(head / duration);
    overlay.SetColor(color);
    // Clamp01 has already put the alpha at its target, so nothing is left to tween.
    if (head >= duration)
        return {};
    return engine::UiTween::Fade(overlay, targetAlpha, duration - head)
        .SetEase(engine::Ease::Linear);
}

void LoadSceneManager::ActivateScene(const std::string& sceneName) {
    // If no scene of that name is found, the active scene stays as it was.
    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName))
        engine::SceneManager::SetActiveScene(*scene);
}

void LoadSceneManager::SetFill(float amount) {
    if (engine::Image* bar = _fillBar.Get())
        bar->SetFillAmount(amount);
}

void LoadSceneManager::SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

// An empty callback, the default for both public requests, is skipped.
void LoadSceneManager::CallCallback(const Callback& callback) {
    // A failing callback must not leave the loader stuck behind the overlay.
    if (callback)
        engine::CallGuarded(this, "callback", callback);
}
