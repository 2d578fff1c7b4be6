#include "platform/core/Find.h"

namespace engine {

SceneObject* FindObjectByName(std::string_view name) {
    SceneObject* found = nullptr;
    VisitAllObjects(false, [&](const SceneObject& o) {
        if (o.Name() == name)
            found = const_cast<SceneObject*>(&o);
        return found == nullptr;
    });
    return found;
}

}  // namespace engine
