/*
 * Turns a renderer into a flat list of primitive shapes to draw, each with a world matrix, a
 * colour and a material. Both PartsOf overloads empty the caller's list, find the mesh by name and
 * let AddMeshParts place its parts; AddPart does the actual adding.
 */
#include "platform/desktop/detail/MeshParts.h"

#include <set>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/data/AssetStore.h"
#include "platform/media/Mesh.h"

namespace engine {

namespace {

// An asset of another type fails the cast and counts as a failure too. Names are not removed from
// the set, so a failed mesh is not tried again during the run.
const Mesh* LoadMesh(const std::string& name) {
    static std::set<std::string> failed;  // reported once, not read again every frame
    if (name.empty() || failed.count(name))
        return nullptr;
    std::string error;
    auto* mesh = dynamic_cast<Mesh*>(AssetStore::Current().Load(typeid(Mesh), name, error));
    if (!mesh) {
        failed.insert(name);
        Debug::LogWarning("Mesh '" + name + "' is not drawn: " +
                          (error.empty() ? std::string("no such mesh") : error));
    }
    return mesh;
}

// AddPart draws a null material in white, so slot 0 parts still show on a renderer without
// materials.
const Material* SlotMaterial(const Renderer& renderer, int slot) {
    const auto& materials = renderer.SharedMaterials();
    if (slot < 0 || slot >= static_cast<int>(materials.size()))
        return nullptr;
    return materials[static_cast<std::size_t>(slot)].Get();
}

void AddPart(std::vector<DrawPart>& out, const Matrix4x4& world, MeshShape shape,
             const Material* material) {
    Color color = material ? material->GetColor() : Color::White();
    if (color.a <= 0)
        return;  // fully transparent: nothing to see
    // Named is replaced by Cube, so the list holds primitive shapes alone.
    out.push_back(
        DrawPart{world, shape == MeshShape::Named ? MeshShape::Cube : shape, color, material});
}

void AddMeshParts(std::vector<DrawPart>& out, const Renderer& renderer, const Mesh& mesh,
                  const std::vector<Ref<Transform>>* bones) {
    const Matrix4x4& own = renderer.GetTransform().LocalToWorldMatrix();
    for (const MeshPart& part : mesh.parts) {
        const Transform* bone = nullptr;
        // Without bones, or with an index outside the list or a null entry, the part follows the
        // renderer's own transform.
        if (bones && part.bone >= 0 && part.bone < static_cast<int>(bones->size()))
            bone = (*bones)[static_cast<std::size_t>(part.bone)].Get();
        // A part of a slot past the renderer's materials is an optional one not filled (a
        // garment's decal before one is applied): nothing to draw.
        if (part.material > 0 && part.material >= renderer.MaterialCount())
            continue;
        const Matrix4x4& base = bone ? bone->LocalToWorldMatrix() : own;
        // The part's matrix applies first, within the space of its bone or renderer, and base then
        // takes it to the world.
        AddPart(out, base * Mesh::PartMatrix(part), part.shape,
                SlotMaterial(renderer, part.material));
    }
}

}  // namespace

void PartsOf(const MeshRenderer& renderer, std::vector<DrawPart>& out) {
    out.clear();
    if (renderer.Shape() != MeshShape::Named) {
        AddPart(out, renderer.GetTransform().LocalToWorldMatrix(), renderer.Shape(),
                SlotMaterial(renderer, 0));
        return;
    }
    if (const Mesh* mesh = LoadMesh(renderer.MeshName()))
        AddMeshParts(out, renderer, *mesh, nullptr);
    else  // a placeholder where the mesh should be
        AddPart(out, renderer.GetTransform().LocalToWorldMatrix(), MeshShape::Cube,
                SlotMaterial(renderer, 0));
}

// Unlike the overload above, a mesh that cannot be loaded leaves the list empty, with no
// placeholder cube.
void PartsOf(const SkinnedMeshRenderer& renderer, std::vector<DrawPart>& out) {
    out.clear();
    if (const Mesh* mesh = LoadMesh(renderer.MeshName()))
        AddMeshParts(out, renderer, *mesh, &renderer.Bones());
}

}  // namespace engine
