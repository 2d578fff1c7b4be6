#pragma once
// MeshRenderer: draws one mesh with the renderer's materials. Headless there is nothing to draw;
// the desktop front end reads the shape (a primitive, or a named mesh asset) and the colour.

#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/math/Color.h"
#include "platform/media/Renderer.h"

namespace engine {

/// What a mesh renderer draws.
enum class MeshShape : int {
    Cube = 0,      ///< A unit cube.
    Sphere = 1,    ///< A sphere of diameter 1.
    Capsule = 2,   ///< A capsule 2 high.
    Cylinder = 3,  ///< A cylinder 2 high.
    Plane = 4,     ///< A flat 10 x 10 plane facing up.
    Quad = 5,      ///< A 1 x 1 square facing -Z.
    Named = 6      ///< The mesh asset named by meshName.
};

/// The names of MeshShape values, as data files and texts spell them.
inline constexpr EnumName<MeshShape> kMeshShapeNames[] = {
    {"Cube", MeshShape::Cube},       {"Sphere", MeshShape::Sphere},
    {"Capsule", MeshShape::Capsule}, {"Cylinder", MeshShape::Cylinder},
    {"Plane", MeshShape::Plane},     {"Quad", MeshShape::Quad},
    {"Named", MeshShape::Named},
};
/// The name table of MeshShape.
constexpr std::span<const EnumName<MeshShape>> EnumNames(MeshShape) {
    return kMeshShapeNames;
}

/// A renderer of one mesh.
class MeshRenderer : public Renderer {
  public:
    /// A renderer drawing a cube.
    MeshRenderer() = default;

    /// The shape drawn (default Cube).
    MeshShape Shape() const { return shape_; }
    /// Sets the shape drawn.
    void SetShape(MeshShape shape) { shape_ = shape; }
    /// Name of the mesh asset drawn when the shape is Named ("" otherwise).
    const std::string& MeshName() const { return meshName_; }
    /// Draws a named mesh asset (sets the shape to Named).
    void SetMesh(std::string meshName);
    /// Colour the front end draws with: the main colour of slot 0's material, or white without one.
    Color DrawColor() const;

    /// Designer fields: the renderer's, then shape and mesh name.
    template <class V>
    void VisitFields(V& v) {
        Renderer::VisitFields(v);
        v("shape", shape_);
        v("meshName", meshName_);
    }

  private:
    MeshShape shape_ = MeshShape::Cube;
    std::string meshName_;
};

}  // namespace engine
