/*
 * Turns a part's position, Euler angles and scale into one local matrix.
 */
#include "platform/media/Mesh.h"

namespace engine {

Matrix4x4 Mesh::PartMatrix(const MeshPart& part) {
    return Matrix4x4::TRS(part.position, Quaternion::Euler(part.euler), part.scale);
}

}  // namespace engine
