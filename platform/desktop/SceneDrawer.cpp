#include "platform/desktop/detail/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/desktop/detail/DrawUtil.h"
#include "platform/desktop/detail/MeshGeometry.h"
#include "platform/desktop/detail/MeshParts.h"
#include "platform/desktop/detail/TextureCache.h"
#include "platform/input/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/SkinnedMeshRenderer.h"

namespace engine {

namespace {

// Towards the light: above, a little left and in front of a camera looking along +Z.
const Vector3 kLight = Vector3(-0.35f, 1.0f, -0.55f).Normalized();

struct Item {
    float depth = 0;
    bool ground = false;  // planes: painted before everything else
    std::vector<SDL_Vertex> polygon;
    SDL_Texture* texture = nullptr;  // a textured quad (faces)
};

struct View {
    const Camera& camera;
    Vector3 position;
    Vector3 forward;
    float nearPlane;
    int screenHeight;
    TextureCache* textures;
};

// Cuts the part of a polygon that lies nearer than the near plane (distance along forward).
std::vector<Vector3> ClipNear(const std::vector<Vector3>& polygon, const View& view) {
    std::vector<Vector3> out;
    auto d = [&](Vector3 p) {
        return Vector3::Dot(p - view.position, view.forward) - view.nearPlane;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vector3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        float da = d(a), db = d(b);
        if (da >= 0)
            out.push_back(a);
        if ((da >= 0) != (db >= 0))
            out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

Color Shade(Color base, Vector3 normal) {
    float light = 0.5f + 0.5f * std::max(0.0f, Vector3::Dot(normal, kLight));
    return Color(base.r * light, base.g * light, base.b * light, base.a);
}

bool Project(const std::vector<Vector3>& world, const View& view, SDL_Color color, Item& item) {
    float depth = 0;
    item.polygon.clear();
    for (Vector3 p : world) {
        Vector3 s = view.camera.WorldToScreenPoint(p);
        if (!std::isfinite(s.x) || !std::isfinite(s.y))
            return false;
        item.polygon.push_back(MakeVertex(s.x, static_cast<float>(view.screenHeight) - s.y, color));
        depth += s.z;
    }
    item.depth = depth / static_cast<float>(world.size());
    return item.polygon.size() >= 3;
}

// The texture of a quad part's material (null when it has none or it cannot be loaded).
SDL_Texture* QuadTexture(const DrawPart& part, const View& view) {
    if (part.shape != MeshShape::Quad || !part.material || !view.textures ||
        part.material->MainTexture().empty())
        return nullptr;
    std::string file = part.material->MainTexture();
    if (file.find('.') == std::string::npos)
        file += ".png";
    return view.textures->Sprite(file).texture;
}

// A quad showing its material's main texture at the material's offset and scale; texture v runs
// up from the bottom of the picture. A quad reaching behind the near plane is left out.
void AddTexturedQuad(const DrawPart& part, SDL_Texture* texture, const View& view,
                     std::vector<Item>& items) {
    const MeshFace& face = PrimitiveFaces(MeshShape::Quad).front();
    std::vector<Vector3> world;
    for (const Vector3& c : face.corners)
        world.push_back(part.world.MultiplyPoint3x4(c));
    if (ClipNear(world, view).size() != world.size())
        return;
    Item item;
    item.texture = texture;
    if (!Project(world, view, ToSdlColor(part.color), item))
        return;
    const Vector2 offset = part.material->MainTextureOffset();
    const Vector2 scale = part.material->MainTextureScale();
    for (std::size_t i = 0; i < item.polygon.size(); ++i) {
        const Vector3& c = face.corners[i];
        item.polygon[i].tex_coord.x = offset.x + (c.x + 0.5f) * scale.x;
        item.polygon[i].tex_coord.y = 1.0f - (offset.y + (c.y + 0.5f) * scale.y);
    }
    items.push_back(std::move(item));
}

void AddPart(const DrawPart& part, const View& view, std::vector<Item>& items) {
    if (SDL_Texture* texture = QuadTexture(part, view)) {
        AddTexturedQuad(part, texture, view, items);
        return;
    }
    const Matrix4x4& m = part.world;
    Matrix4x4 normalMatrix = m.Inverse().Transpose();
    bool closed = IsClosedShape(part.shape);
    std::vector<Vector3> world;
    for (const MeshFace& face : PrimitiveFaces(part.shape)) {
        world.clear();
        Vector3 center;
        for (const Vector3& c : face.corners) {
            world.push_back(m.MultiplyPoint3x4(c));
            center += world.back();
        }
        center /= static_cast<float>(world.size());
        Vector3 normal = normalMatrix.MultiplyVector(face.normal).Normalized();
        Vector3 toFace = view.camera.Orthographic() ? view.forward : center - view.position;
        if (Vector3::Dot(normal, toFace) >= 0) {
            if (closed)
                continue;      // a back face of a solid: hidden by its front
            normal = -normal;  // the underside of a plane or quad
        }
        std::vector<Vector3> clipped = ClipNear(world, view);
        if (clipped.size() < 3)
            continue;
        Item item;
        item.ground = part.shape == MeshShape::Plane;
        if (Project(clipped, view, ToSdlColor(Shade(part.color, normal)), item))
            items.push_back(std::move(item));
    }
}

template <class R>
void AddMesh(const R& renderer, const View& view, std::vector<Item>& items) {
    for (const DrawPart& part : PartsOf(renderer))
        AddPart(part, view, items);
}

void AddParticles(const ParticleSystem& system, const View& view, std::vector<Item>& items) {
    constexpr int kSprites = 8;
    constexpr float kPi = std::numbers::pi_v<float>;
    Vector3 center = system.GetTransform().Position();
    Vector3 up = view.camera.GetTransform().Up(), right = view.camera.GetTransform().Right();
    float time = system.CycleTime();
    float half = 0.06f;  // sprite half size in world units
    for (int i = 0; i < kSprites; ++i) {
        float phase = std::fmod(time * 0.7f + static_cast<float>(i) / kSprites, 1.0f);
        float angle = 2 * kPi * static_cast<float>(i) / kSprites + time;
        Vector3 p = center +
                    (right * std::cos(angle) + up * std::sin(angle)) * (0.15f + 0.5f * phase) +
                    up * (0.4f * phase);
        std::vector<Vector3> quad = {p - right * half - up * half, p - right * half + up * half,
                                     p + right * half + up * half, p + right * half - up * half};
        if (ClipNear(quad, view).size() != 4)
            continue;
        Item item;
        SDL_Color color = ToSdlColor(Color(1.0f, 0.92f, 0.55f, 1.0f - 0.8f * phase));
        if (Project(quad, view, color, item))
            items.push_back(std::move(item));
    }
}

template <class F>
void ForEachRoot(F&& visit) {
    Engine& engine = Engine::Current();
    for (Scene* scene : engine.LoadedScenes())
        for (SceneObject* root : scene->GetRootObjects())
            visit(*root);
    for (SceneObject* root : engine.PersistentScene().GetRootObjects())
        visit(*root);
}

}  // namespace

void SceneDrawer::Draw(SDL_Renderer* renderer, const Camera& camera, int screenHeight,
                       TextureCache* textures) {
    const Transform& ct = camera.GetTransform();
    View view{camera, ct.Position(), ct.Forward(), camera.NearClipPlane(), screenHeight, textures};
    std::vector<Item> items;
    ForEachRoot([&](SceneObject& root) {
        for (const Ref<MeshRenderer>& r : root.GetComponentsInChildren<MeshRenderer>())
            if (r->IsVisible())
                AddMesh(*r, view, items);
        for (const Ref<SkinnedMeshRenderer>& r :
             root.GetComponentsInChildren<SkinnedMeshRenderer>())
            if (r->IsVisible())
                AddMesh(*r, view, items);
        for (const Ref<ParticleSystem>& p : root.GetComponentsInChildren<ParticleSystem>())
            if (p->IsActiveAndEnabled() && p->IsAlive())
                AddParticles(*p, view, items);
    });
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.ground != b.ground)
            return a.ground;
        return a.depth > b.depth;
    });
    // Far to near, one geometry call per run of items with the same texture.
    std::vector<SDL_Vertex> vertices;
    SDL_Texture* texture = nullptr;
    auto flush = [&] {
        if (!vertices.empty())
            SDL_RenderGeometry(renderer, texture, vertices.data(),
                               static_cast<int>(vertices.size()), nullptr, 0);
        vertices.clear();
    };
    for (const Item& item : items) {
        if (item.texture != texture) {
            flush();
            texture = item.texture;
        }
        AppendFan(vertices, item.polygon);
    }
    flush();
}

}  // namespace engine
