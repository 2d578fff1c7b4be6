/*
 * Walks active objects across the loaded scenes and ends the visit at the first exact name match.
 */
#include "platform/core/Find.h"

namespace engine {

Ref<SceneObject> FindObjectByName(std::string_view name) {
    SceneObject* found = nullptr;
    VisitAllObjects(false, [&](const SceneObject& o) {
        if (o.Name() == name)
            found = const_cast<SceneObject*>(&o);
        return found == nullptr;
    });
    return Ref<SceneObject>(found);
}

}  // namespace engine
