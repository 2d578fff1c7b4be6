/*
 * Runs both the start scene and later requests through Load, which drops blank names and leaves
 * the waiting to a routine.
 */
#include "town/debug/TestLoadScene.h"

#include <algorithm>
#include <cctype>

void TestLoadScene::OnFirstFrame() {
    Load(startScene);
}

void TestLoadScene::Load(std::string sceneName) {
    // all_of is true for an empty range, so an empty name counts as blank too.
    bool blank = std::all_of(sceneName.begin(), sceneName.end(),
                             [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank)
        return;
    StartRoutine(LoadRoutine(std::move(sceneName)));
}

// The name is taken by value because the routine still needs it after the waits, when the caller's
// string may be gone.
engine::Routine TestLoadScene::LoadRoutine(std::string sceneName) {
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    while (!operation->IsDone())
        co_await engine::NextFrame{};
    if (engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
        scene && !operation->Failed())
        engine::SceneManager::SetActiveScene(*scene);
    // Refreshing the environment lighting has nothing to do here: the engine has none.
}
