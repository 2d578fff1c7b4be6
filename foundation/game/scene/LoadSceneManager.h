#pragma once
// LoadSceneManager: the main scene's singleton that plays the opening and loads each building's
// map scene additively on top of the town behind a black fade, at most one building at a time.
//
// Opening (from the first frame): a loading bar that follows the elapsed part of
// fakeLoadingTime but holds at 90 %, then up to 4 s of waiting for an app-open advertisement
// (shown if ready, then 0.5 s), then the music, the banner (main tutorial done), the
// after-opening event, checkpoint 1 and the building-opened event for "MainScene".
//
// Loads, swaps and unloads set _isLoading; requests made meanwhile, or for the building already
// loaded, are dropped. The bar and the fades are tweens of the bar's fill and the overlay's
// alpha; the routines hold the timing and end the tweens when they are stopped. A building scene
// that cannot be loaded is reported as an error; the fade goes back, the callback is skipped and
// the game goes on in the town. Waits are in scaled game time. Keep this component on an object
// that stays active (not under _canvas): the routines run on it.

#include <functional>
#include <string>

#include "foundation/framework/Singleton.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

/// The opening and the building scenes.
class LoadSceneManager : public Tessik::Singleton<LoadSceneManager> {
  public:
    using Callback = std::function<void()>;

    /// Editor-set: the opening bar's duration, seconds (default 5).
    float fakeLoadingTime = 5.0f;
    /// Editor-set: each fade's duration, seconds (default 0.5).
    float fadeTime = 0.5f;

    /// Loads sceneName on top of the town (or swaps the loaded building for it), then calls
    /// callback behind the black overlay. Dropped while loading or when it is loaded already.
    void LoadSubScene(const std::string& sceneName, Callback callback = {});
    /// Unloads the loaded building, then calls callback. Dropped while loading or with none.
    void UnloadSubScene(Callback callback = {});
    /// Fades the black overlay's alpha to targetAlpha over duration seconds; at 0 the overlay
    /// and the canvas are deactivated.
    engine::Routine Fade(float targetAlpha, float duration);

    /// The loaded building scene's name; empty when only the town is loaded.
    const std::string& CurrentSubSceneName() const { return currentSubSceneName; }
    /// True while a load, swap or unload runs (not during the opening).
    bool IsLoading() const { return _isLoading; }
    /// True once the opening has ended.
    bool OpeningDone() const { return openingDone_; }

    /// First frame: hides the canvas and starts the opening.
    void OnFirstFrame() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<LoadSceneManager>::VisitFields(v);
        v("_canvas", _canvas);
        v("_fakeLoading", _fakeLoading);
        v("_fillBar", _fillBar);
        v("_blackOverlay", _blackOverlay);
        v("fakeLoadingTime", fakeLoadingTime);
        v("fadeTime", fadeTime);
        v("_delayAfterLoad", _delayAfterLoad);
        v("_eventAfterFakeOpenApp", _eventAfterFakeOpenApp);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("LoadSubScene", &LoadSceneManager::LoadSubSceneByName);
        v("UnloadSubScene", &LoadSceneManager::UnloadSubSceneNoCallback);
    }

  private:
    void LoadSubSceneByName(std::string sceneName) { LoadSubScene(sceneName); }
    void UnloadSubSceneNoCallback() { UnloadSubScene(); }

    engine::Routine FakeOpenApp();
    engine::Routine InitialLoadRoutine(std::string newSceneName, Callback callback);
    engine::Routine SwapSceneRoutine(std::string newSceneName, Callback callback);
    engine::Routine UnloadSubSceneRoutine(Callback callback);
    /// The end of a failed load: report, fade back, clear the flag; the town goes on.
    engine::Routine AbandonLoad(std::string sceneName, std::string error);
    /// Makes the loaded scene of that name active.
    void ActivateScene(const std::string& sceneName);
    void SetFill(float amount);
    /// Starts the linear fade tween of the overlay's alpha, its first step taken at once.
    engine::TweenHandle FadeOverlay(engine::Image& overlay, float targetAlpha, float duration);
    void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);
    void CallCallback(const Callback& callback);

    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<engine::SceneObject> _fakeLoading;
    engine::Ref<engine::Image> _fillBar;
    engine::Ref<engine::Image> _blackOverlay;
    float _delayAfterLoad = 1.25f;
    engine::Event<> _eventAfterFakeOpenApp;
    std::string currentSubSceneName;
    bool _isLoading = false;
    bool openingDone_ = false;
};
