#pragma once
// Lookups across every loaded scene (and the survives-scene-loads scene), in scene load order,
// each scene's roots in order, depth-first. They return checked handles (Ref<T>).

#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

/// Calls visit(object) over every object of every loaded scene while it returns true.
template <class F>
void VisitAllObjects(bool includeInactive, F&& visit) {
    Engine& e = Engine::Current();
    std::vector<Scene*> scenes = e.LoadedScenes();
    scenes.push_back(&e.PersistentScene());
    for (Scene* scene : scenes)
        for (SceneObject* root : scene->GetRootObjects())
            if (!root->VisitSubtree(includeInactive, visit))
                return;
}

/// The first component of type T in the loaded scenes (active objects only unless asked), or none.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitAllObjects(includeInactive, [&](const SceneObject& o) {
        found = o.FindComponent<T>();
        return found == nullptr;
    });
    return Ref<T>(found);
}

/// Every component of type T in the loaded scenes.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Ref<T>> out;
    VisitAllObjects(includeInactive, [&](const SceneObject& o) {
        for (Ref<T>& t : o.GetComponents<T>())
            out.push_back(std::move(t));
        return true;
    });
    return out;
}

/// The first active object with this name, or none.
Ref<SceneObject> FindObjectByName(std::string_view name);

}  // namespace engine
