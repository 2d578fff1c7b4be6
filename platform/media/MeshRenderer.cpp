/*
 * Selects a named mesh, and reads the draw colour from slot 0's shared material without creating a
 * copy.
 */
#include "platform/media/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetMesh(std::string meshName) {
    meshName_ = std::move(meshName);
    shape_ = MeshShape::Named;
}

Color MeshRenderer::DrawColor() const {
    Ref<Material> material = SharedMaterial();
    return material ? material->GetColor() : Color::White();
}

}  // namespace engine
