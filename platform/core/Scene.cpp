/*
 * Frees a scene's roots and hands out a snapshot list of them.
 */
#include "platform/core/Scene.h"

#include "platform/core/SceneObject.h"

namespace engine {

// Defined here because unique_ptr needs the complete SceneObject.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_)
        out.push_back(r.get());
    return out;
}

}  // namespace engine
