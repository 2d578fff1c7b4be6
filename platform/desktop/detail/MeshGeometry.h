#pragma once
// MeshGeometry: the faces of the primitive shapes in local space, sized so that
// designer data can count on them: a cube of side 1, a sphere of diameter 1, a capsule and a
// cylinder 2 high and 1 wide along Y, a plane of 10 x 10 in XZ facing +Y, a quad of 1 x 1 in XY
// facing -Z. A named mesh has no geometry here and draws as the cube.

#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/media/MeshRenderer.h"

namespace engine {

/// One flat face: a convex polygon (corners in order) and its outward normal.
struct MeshFace {
    std::vector<Vector3> corners;  ///< 3 or more corners, local space.
    Vector3 normal;                ///< Outward unit normal, local space.
};

/// The faces of a shape (built once, shared).
const std::vector<MeshFace>& PrimitiveFaces(MeshShape shape);
/// True for shapes with an inside (their back faces are never seen); planes and quads are not.
bool IsClosedShape(MeshShape shape);

}  // namespace engine
