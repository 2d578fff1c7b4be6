#pragma once
// Mesh: the small mesh asset that named and skinned meshes draw: a list of primitive parts, each
// with a shape, a local pose, a material slot and, for skinned renderers, a bone index. Headless
// nothing is drawn; the desktop front end draws each part in its slot's main colour at
//   skinned renderer: the world pose of bones[bone] (the renderer's own pose when the index is
//                     -1, out of range or the bone is none), times the part's local pose
//   mesh renderer:    the renderer's world pose times the part's local pose
// A part whose colour is fully transparent is not drawn. A Quad part whose material has a main
// texture shows that texture at the material's offset and scale (sprite sheets of faces).
//
// File: resources/<name>.json, {"parts": [{"shape": "Sphere", "position": {...}, "euler": {...},
// "scale": {...}, "material": 1, "bone": 4}, ...]}; keys left out keep their defaults (Cube,
// origin, no rotation, scale one, slot 0, bone -1).

#include <vector>

#include "platform/core/math/Math.h"
#include "platform/data/Asset.h"
#include "platform/media/MeshRenderer.h"

namespace engine {

/// One primitive part of a mesh asset.
struct MeshPart {
    /// The primitive drawn (Named draws as a cube).
    MeshShape shape = MeshShape::Cube;
    /// Local position relative to the bone or renderer.
    Vector3 position = Vector3::Zero();
    /// Local rotation in Euler degrees.
    Vector3 euler = Vector3::Zero();
    /// Local scale.
    Vector3 scale = Vector3::One();
    /// The renderer's material slot that colours the part.
    int material = 0;
    /// Index into a skinned renderer's bone array (-1: the renderer itself).
    int bone = -1;

    /// Declared fields of a part, as mesh files write them.
    template <class V>
    void VisitFields(V& v) {
        v("shape", shape);
        v("position", position);
        v("euler", euler);
        v("scale", scale);
        v("material", material);
        v("bone", bone);
    }
};

/// A mesh made of primitive parts.
class Mesh : public Asset {
  public:
    /// The parts, drawn in any order (the front end sorts faces by depth).
    std::vector<MeshPart> parts;

    /// The local pose of a part as a matrix.
    static Matrix4x4 PartMatrix(const MeshPart& part);

    /// Declared fields: the parts.
    template <class V>
    void VisitFields(V& v) {
        v("parts", parts);
    }
};

}  // namespace engine
