/*
 * Starts an asynchronous scene load and returns without waiting for it.
 */
#include "foundation/game/scene/UIMenu.h"

#include "platform/data/Data.h"

void UIMenu::StartScene(const std::string& sceneName) {
    engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
}
