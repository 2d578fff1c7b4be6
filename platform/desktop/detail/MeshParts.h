#pragma once
// MeshParts: what the scene drawer draws for one renderer, as primitive parts in world space.
// A mesh renderer of a primitive shape is one part; a Named mesh renderer and a skinned renderer
// draw the parts of their mesh asset (see platform/media/Mesh.h), a skinned part at its bone's
// world pose. Parts whose colour is fully transparent are left out, and so are the parts of a
// slot past the renderer's materials (an optional slot not filled, such as a garment's decal
// before one is applied; a renderer without materials still draws slot 0 white). A mesh asset that
// cannot be loaded is reported once per name; a Named mesh renderer then draws a cube in its place,
// a skinned renderer nothing.

#include <vector>

#include "platform/core/math/Math.h"
#include "platform/media/Material.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/SkinnedMeshRenderer.h"

namespace engine {

/// One primitive to draw.
struct DrawPart {
    Matrix4x4 world;                     ///< Local space of the shape to world space.
    MeshShape shape = MeshShape::Cube;   ///< The primitive (never Named).
    Color color;                         ///< The slot's main colour.
    const Material* material = nullptr;  ///< The slot's material (may be null).
};

/// The parts of a mesh renderer, into out (cleared first; its storage is reused).
void PartsOf(const MeshRenderer& renderer, std::vector<DrawPart>& out);
/// The parts of a skinned renderer (none without a mesh asset), into out as above.
void PartsOf(const SkinnedMeshRenderer& renderer, std::vector<DrawPart>& out);

}  // namespace engine
