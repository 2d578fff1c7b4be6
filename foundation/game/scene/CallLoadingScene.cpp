/*
 * Passes a scene request to the loader, with loadingEvent wrapped in a callback.
 */
#include "foundation/game/scene/CallLoadingScene.h"

#include "foundation/game/scene/LoadSceneManager.h"

void CallLoadingScene::LoadingScene() {
    engine::Debug::Log(sceneName);
    LoadSceneManager* loader = LoadSceneManager::Instance();
    if (!loader) {
        engine::Debug::LogWarning("CallLoadingScene:LoadingScene: no LoadSceneManager");
        return;
    }
    // The callback runs after a fade, so it captures a handle; a raw this could dangle by then.
    auto callback = [self = engine::Ref<CallLoadingScene>(this)] {
        if (CallLoadingScene* call = self.Get())
            call->loadingEvent.Invoke();
    };
    if (unloadSubScene)
        loader->UnloadSubScene(callback);
    else
        loader->LoadSubScene(sceneName, callback);
}
