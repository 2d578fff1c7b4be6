/*
 * Moves a skinned mesh onto another skeleton by matching the object names of its bones.
 */
#include "platform/media/SkinnedMeshRenderer.h"

#include "platform/core/SceneObject.h"

namespace engine {

BoneMap SkinnedMeshRenderer::BuildBoneMap(const Transform& root) {
    BoneMap map;
    root.GetSceneObject().VisitSubtree(true, [&](const SceneObject& object) {
        map.try_emplace(object.Name(), Ref<Transform>(&object.GetTransform()));
        return true;
    });
    return map;
}

int SkinnedMeshRenderer::RebindBones(const BoneMap& bones) {
    int missing = 0;
    auto lookup = [&](const Ref<Transform>& current) -> Ref<Transform> {
        Transform* bone = current.Get();
        if (bone) {
            auto it = bones.find(bone->GetSceneObject().Name());
            // A matching name whose handle is none also counts as missing.
            if (it != bones.end() && it->second)
                return it->second;
        }
        ++missing;
        return nullptr;
    };
    // Names come from the bones bound now, so a slot that turns none here cannot be matched by a
    // later rebind.
    rootBone_ = lookup(rootBone_);
    for (auto& bone : bones_)
        bone = lookup(bone);
    return missing;
}

}  // namespace engine
