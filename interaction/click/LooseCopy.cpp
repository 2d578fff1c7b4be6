#include "interaction/click/LooseCopy.h"

engine::SceneObject* CopyIntoSceneOf(const engine::SceneObject& original,
                                     const engine::Component& owner, engine::Vector3 position,
                                     engine::Quaternion rotation) {
    // Made under the owner, then lifted to the root: a root keeps the scene it was in.
    engine::SceneObject* copy =
        engine::Instantiate(original, &owner.GetTransform(), position, rotation);
    if (copy)
        copy->GetTransform().SetParent(nullptr, true);
    return copy;
}
