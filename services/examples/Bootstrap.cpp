/*
 * Requests a scene switch and returns without waiting for the load to finish.
 */
#include "services/examples/Bootstrap.h"

#include "platform/data/Data.h"

namespace Orvik::Examples {

void Bootstrap::StartScene() {
    engine::Debug::Log("Change scene");
    engine::SceneManager::LoadSceneAsync("AdScene", engine::LoadSceneMode::Single);
}

}  // namespace Orvik::Examples
