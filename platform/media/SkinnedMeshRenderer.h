#pragma once
// SkinnedMeshRenderer: a mesh deformed by a skeleton. Its root bone and bone array are plain
// transform handles that the game may reassign at any time (worn items are moved onto the
// character's skeleton by bone name). Index i of the bone array is the mesh's bone i, so a bone
// that cannot be matched keeps its slot as none rather than shifting the bones after it.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/media/Renderer.h"

namespace engine {

/// Bone name to transform (first transform of a name wins).
using BoneMap = std::unordered_map<std::string, Ref<Transform>>;

/// A renderer of a skinned mesh.
class SkinnedMeshRenderer : public Renderer {
  public:
    /// A renderer with no mesh and no bones.
    SkinnedMeshRenderer() = default;

    /// Name of the mesh asset ("" for none).
    const std::string& MeshName() const { return meshName_; }
    /// Sets the mesh asset by name.
    void SetMesh(std::string meshName) { meshName_ = std::move(meshName); }

    /// The skeleton's root bone (may be none).
    const Ref<Transform>& RootBone() const { return rootBone_; }
    /// Sets the root bone.
    void SetRootBone(Ref<Transform> rootBone) { rootBone_ = std::move(rootBone); }
    /// The bones, by mesh bone index (entries may be none).
    const std::vector<Ref<Transform>>& Bones() const { return bones_; }
    /// Sets the bones, by mesh bone index.
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }

    /// Every transform of root's subtree by name: root first, then depth-first in child order,
    /// inactive objects included; the first transform of a name wins.
    static BoneMap BuildBoneMap(const Transform& root);
    /// Rebinds root bone and bones to the map's transforms of the same names. A bone whose name
    /// is missing (or whose current bone is none) becomes none at the same index; returns how
    /// many bones (root included) could not be matched.
    int RebindBones(const BoneMap& bones);
    /// RebindBones against BuildBoneMap(skeletonRoot).
    int RebindBones(const Transform& skeletonRoot) {
        return RebindBones(BuildBoneMap(skeletonRoot));
    }

    /// Designer fields: the renderer's, then mesh, root bone and bones.
    template <class V>
    void VisitFields(V& v) {
        Renderer::VisitFields(v);
        v("meshName", meshName_);
        v("rootBone", rootBone_);
        v("bones", bones_);
    }

  private:
    std::string meshName_;
    Ref<Transform> rootBone_;
    std::vector<Ref<Transform>> bones_;
};

}  // namespace engine
