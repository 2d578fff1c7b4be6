#include "platform/desktop/detail/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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
#include "platform/desktop/detail/TriangleFill.h"
#include "platform/input/Camera.h"
#include "platform/media/MeshRenderer.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/SkinnedMeshRenderer.h"

namespace engine {

namespace {

// Towards the light: above, a little left and in front of a camera looking along +Z.
const Vector3 kLight = Vector3(-0.35f, 1.0f, -0.55f).Normalized();

// One polygon to paint: a run of the frame's vertex pool.
struct Item {
    float depth = 0;
    bool ground = false;             // planes: painted before everything else
    bool opaque = true;              // untextured and fully opaque: painted without blending
    SDL_Texture* texture = nullptr;  // a textured quad (faces)
    std::size_t first = 0;           // into Frame::polygons
    std::size_t count = 0;
};

// An item's place in the painter's order: keys compare as the items' plane flag (planes first),
// then depth (far first), then where the item was found.
struct SortKey {
    std::uint64_t key;
    std::uint32_t item;
};

// A depth as a word that grows as the depth shrinks (far first): the float's bits made to order
// as unsigned numbers, then turned round. Equal depths give equal words (0 and -0 alike), as
// comparing the depths would; a depth that is not a number still gets one fixed place.
std::uint32_t FarFirst(float depth) {
    if (depth == 0)
        depth = 0;  // -0 sorts with 0
    std::uint32_t bits;
    std::memcpy(&bits, &depth, 4);
    bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return ~bits;
}

// The frame's buffers, kept from frame to frame so that a steady frame allocates nothing.
struct Frame {
    std::vector<Item> items, sorted;
    std::vector<SortKey> keys;
    std::vector<SDL_Vertex> polygons;  // the items' vertices, item after item
    std::vector<Vector3> world, clipped;
    std::vector<DrawPart> parts;
    std::vector<SDL_Vertex> batch;
    void Clear() {
        items.clear();
        polygons.clear();
    }
};

struct View {
    const Camera& camera;
    CameraProjection projection;  // taken once per frame
    Vector3 position;
    Vector3 forward;
    float nearPlane;
    int screenHeight;
    TextureCache* textures;
    Frame& frame;
};

// Cuts the part of a polygon that lies nearer than the near plane (distance along forward).
void ClipNear(const std::vector<Vector3>& polygon, const View& view, std::vector<Vector3>& out) {
    out.clear();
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
}

Color Shade(Color base, Vector3 normal) {
    float light = 0.5f + 0.5f * std::max(0.0f, Vector3::Dot(normal, kLight));
    return Color(base.r * light, base.g * light, base.b * light, base.a);
}

// Projects a polygon into the pool as a new item; false (and nothing added) when it cannot be
// drawn.
bool Project(const std::vector<Vector3>& world, const View& view, SDL_Color color,
             SDL_Texture* texture, bool ground) {
    Frame& frame = view.frame;
    if (world.size() < 3)
        return false;
    Item item;
    item.first = frame.polygons.size();
    item.count = world.size();
    item.texture = texture;
    item.ground = ground;
    item.opaque = !texture && color.a == 255;
    float depth = 0;
    for (Vector3 p : world) {
        Vector3 s = view.projection.WorldToScreen(p);
        if (!std::isfinite(s.x) || !std::isfinite(s.y)) {
            frame.polygons.resize(item.first);
            return false;
        }
        frame.polygons.push_back(
            MakeVertex(s.x, static_cast<float>(view.screenHeight) - s.y, color));
        depth += s.z;
    }
    item.depth = depth / static_cast<float>(world.size());
    frame.items.push_back(item);
    return true;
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
void AddTexturedQuad(const DrawPart& part, SDL_Texture* texture, const View& view) {
    const MeshFace& face = PrimitiveFaces(MeshShape::Quad).front();
    Frame& frame = view.frame;
    frame.world.clear();
    for (const Vector3& c : face.corners)
        frame.world.push_back(part.world.MultiplyPoint3x4(c));
    ClipNear(frame.world, view, frame.clipped);
    if (frame.clipped.size() != frame.world.size())
        return;
    if (!Project(frame.world, view, ToSdlColor(part.color), texture, false))
        return;
    const Item& item = frame.items.back();
    const Vector2 offset = part.material->MainTextureOffset();
    const Vector2 scale = part.material->MainTextureScale();
    for (std::size_t i = 0; i < item.count; ++i) {
        const Vector3& c = face.corners[i];
        SDL_Vertex& v = frame.polygons[item.first + i];
        v.tex_coord.x = offset.x + (c.x + 0.5f) * scale.x;
        v.tex_coord.y = 1.0f - (offset.y + (c.y + 0.5f) * scale.y);
    }
}

void AddPart(const DrawPart& part, const View& view) {
    if (SDL_Texture* texture = QuadTexture(part, view)) {
        AddTexturedQuad(part, texture, view);
        return;
    }
    const Matrix4x4& m = part.world;
    Matrix4x4 normalMatrix = m.Inverse().Transpose();
    bool closed = IsClosedShape(part.shape);
    const bool orthographic = view.projection.orthographic;
    Frame& frame = view.frame;
    for (const MeshFace& face : PrimitiveFaces(part.shape)) {
        // Which way the face looks is settled before its corners are moved: a solid's back
        // faces (half of them) cost no more than their centre.
        Vector3 local;
        for (const Vector3& c : face.corners)
            local += c;
        local /= static_cast<float>(face.corners.size());
        Vector3 normal = normalMatrix.MultiplyVector(face.normal).Normalized();
        Vector3 toFace = orthographic ? view.forward : m.MultiplyPoint3x4(local) - view.position;
        if (Vector3::Dot(normal, toFace) >= 0) {
            if (closed)
                continue;      // a back face of a solid: hidden by its front
            normal = -normal;  // the underside of a plane or quad
        }
        frame.world.clear();
        for (const Vector3& c : face.corners)
            frame.world.push_back(m.MultiplyPoint3x4(c));
        ClipNear(frame.world, view, frame.clipped);
        Project(frame.clipped, view, ToSdlColor(Shade(part.color, normal)), nullptr,
                part.shape == MeshShape::Plane);
    }
}

template <class R>
void AddMesh(const R& renderer, const View& view) {
    std::vector<DrawPart>& parts = view.frame.parts;
    PartsOf(renderer, parts);
    for (const DrawPart& part : parts)
        AddPart(part, view);
}

void AddParticles(const ParticleSystem& system, const View& view) {
    constexpr int kSprites = 8;
    constexpr float kPi = std::numbers::pi_v<float>;
    Vector3 center = system.GetTransform().Position();
    Vector3 up = view.camera.GetTransform().Up(), right = view.camera.GetTransform().Right();
    float time = system.CycleTime();
    float half = 0.06f;  // sprite half size in world units
    Frame& frame = view.frame;
    for (int i = 0; i < kSprites; ++i) {
        float phase = std::fmod(time * 0.7f + static_cast<float>(i) / kSprites, 1.0f);
        float angle = 2 * kPi * static_cast<float>(i) / kSprites + time;
        Vector3 p = center +
                    (right * std::cos(angle) + up * std::sin(angle)) * (0.15f + 0.5f * phase) +
                    up * (0.4f * phase);
        frame.world.assign({p - right * half - up * half, p - right * half + up * half,
                            p + right * half + up * half, p + right * half - up * half});
        ClipNear(frame.world, view, frame.clipped);
        if (frame.clipped.size() != 4)
            continue;
        SDL_Color color = ToSdlColor(Color(1.0f, 0.92f, 0.55f, 1.0f - 0.8f * phase));
        Project(frame.world, view, color, nullptr, false);
    }
}

// Calls visit(root) for each root of the loaded scenes, then of the survive-scene-loads scene.
template <class F>
void ForEachRoot(F&& visit) {
    Engine& engine = Engine::Current();
    for (Scene* scene : engine.LoadedScenes())
        for (SceneObject* root : scene->GetRootObjects())
            visit(*root);
    for (SceneObject* root : engine.PersistentScene().GetRootObjects())
        visit(*root);
}

// Every live T of the active part of a subtree, depth-first in child order, as
// GetComponentsInChildren lists them.
template <class T, class F>
void ForEachIn(const SceneObject& root, F&& visit) {
    root.VisitSubtree(false, [&](const SceneObject& o) {
        o.VisitComponents<T>(visit);
        return true;
    });
}

// The renderers of the loaded scenes in walk order, kept until the hierarchy changes (an
// object or component added, destroyed, activated or switched: SceneObject::StructureEpoch),
// so a steady frame draws from the lists instead of searching every object.
struct RendererLists {
    const Engine* engine = nullptr;
    std::uint64_t epoch = ~std::uint64_t{0};
    std::vector<Ref<MeshRenderer>> meshes;
    std::vector<Ref<SkinnedMeshRenderer>> skinned;
    std::vector<Ref<ParticleSystem>> particles;

    void Refresh() {
        Engine& current = Engine::Current();
        if (engine == &current && epoch == SceneObject::StructureEpoch())
            return;
        engine = &current;
        epoch = SceneObject::StructureEpoch();
        meshes.clear();
        skinned.clear();
        particles.clear();
        ForEachRoot([&](const SceneObject& root) {
            ForEachIn<MeshRenderer>(root, [&](const MeshRenderer& r) {
                meshes.emplace_back(const_cast<MeshRenderer*>(&r));
            });
            ForEachIn<SkinnedMeshRenderer>(root, [&](const SkinnedMeshRenderer& r) {
                skinned.emplace_back(const_cast<SkinnedMeshRenderer*>(&r));
            });
            ForEachIn<ParticleSystem>(root, [&](const ParticleSystem& p) {
                particles.emplace_back(const_cast<ParticleSystem*>(&p));
            });
        });
    }
};

// One geometry call per run of items with the same texture and blending. With a frame in
// memory the untextured items are filled straight into it and only the textured ones go to the
// renderer; the renderer's queue is flushed before each fill so the painter's order holds.
void Paint(SDL_Renderer* renderer, Frame& frame, const FillTarget* memory, const SDL_Rect* clip) {
    std::vector<SDL_Vertex>& batch = frame.batch;
    batch.clear();
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    bool queued = true;  // what the caller drew before may still wait in the renderer's queue
    auto flush = [&] {
        if (batch.empty())
            return;
        // Untextured geometry paints with the renderer's blend mode; an opaque fill needs none.
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, texture, batch.data(), static_cast<int>(batch.size()), nullptr,
                           0);
        batch.clear();
        queued = true;
    };
    for (const Item& item : frame.items) {
        const SDL_Vertex* polygon = frame.polygons.data() + item.first;
        if (memory && !item.texture && !MayDrawAsRect(polygon, item.count)) {
            flush();
            if (queued)
                SDL_RenderFlush(renderer);
            queued = false;
            FillPolygon(*memory, polygon, item.count, polygon[0].color, clip);
            continue;
        }
        if (item.texture != texture || item.opaque != opaque) {
            flush();
            texture = item.texture;
            opaque = item.opaque;
        }
        for (std::size_t i = 1; i + 1 < item.count; ++i) {
            batch.push_back(polygon[0]);
            batch.push_back(polygon[i]);
            batch.push_back(polygon[i + 1]);
        }
    }
    flush();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Planes first, then far to near; equal depths keep the order they were found in. The items
// are sorted by small keys (one word of plane flag and depth, then the item's place), which
// orders them as comparing their fields would, and then put in that order.
void SortForPainting(Frame& frame) {
    std::vector<SortKey>& keys = frame.keys;
    keys.clear();
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
        const Item& item = frame.items[i];
        keys.push_back(SortKey{(item.ground ? 0 : std::uint64_t{1} << 32) | FarFirst(item.depth),
                               static_cast<std::uint32_t>(i)});
    }
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        return a.key != b.key ? a.key < b.key : a.item < b.item;
    });
    frame.sorted.clear();
    for (const SortKey& k : keys)
        frame.sorted.push_back(frame.items[k.item]);
    frame.items.swap(frame.sorted);
}

}  // namespace

void SceneDrawer::Draw(SDL_Renderer* renderer, const Camera& camera, int screenHeight,
                       TextureCache* textures, const FillTarget* memory, const SDL_Rect* clip) {
    static Frame frame;  // drawing runs on the main thread only
    frame.Clear();
    const Transform& ct = camera.GetTransform();
    View view{camera,
              camera.Projection(),
              ct.Position(),
              ct.Forward(),
              camera.NearClipPlane(),
              screenHeight,
              textures,
              frame};
    static RendererLists lists;
    lists.Refresh();
    // The lists keep the walk's order: all meshes, then skinned meshes, then particles, where
    // the walk interleaved them root by root (the sort below orders by depth either way).
    for (const Ref<MeshRenderer>& ref : lists.meshes)
        if (const MeshRenderer* r = ref.Get(); r && r->IsVisible())
            AddMesh(*r, view);
    for (const Ref<SkinnedMeshRenderer>& ref : lists.skinned)
        if (const SkinnedMeshRenderer* r = ref.Get(); r && r->IsVisible())
            AddMesh(*r, view);
    for (const Ref<ParticleSystem>& ref : lists.particles)
        if (const ParticleSystem* p = ref.Get(); p && p->IsActiveAndEnabled() && p->IsAlive())
            AddParticles(*p, view);
    SortForPainting(frame);
    Paint(renderer, frame, memory, clip);
}

}  // namespace engine
