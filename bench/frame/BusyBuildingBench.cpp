// The busy building: a building scene made of the engine's real components, stepped frame by
// frame, at 1x and 4x its size:
//   walkers   40 roots of 10 nested joints each, every joint a mesh, all moving every frame
//   items     400 boxes with a box collider and a mesh, resting
//   bodies    2 rigid bodies falling and bouncing on the floor
//   tweens    20 looping item moves
//   finger    one finger held on the screen, moved each frame, with one drag ray a frame
//   widgets   30 interface widgets (images, texts, buttons) on a screen canvas, with a hidden panel
// Reported per frame: time headless and drawn offscreen at 1280x720, allocations (draw_allocs:
// those of drawing alone), and the share of a 61-fps frame. The drawn building runs also with every
// picture, text and rect of the interface and every untextured face of the scene drawn by the SDL
// renderer instead of the drawers' own fills (RendererCopy), and with the interface filled but the
// scene's faces drawn by the renderer (SceneByRenderer), side by side; after each drawn run the
// building as it stands is drawn both ways, which must agree. Each frame's drag ray must hit the
// same item every run; a benchmark whose ray stops hitting reports an error instead of a number.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bench/CountedAllocations.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/desktop/Desktop.h"
#include "platform/input/InputSystem.h"
#include "platform/media/Media.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 61;
constexpr double kFrameSeconds = 1.0 / 61.0;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Swings its joints and walks its root along a circle, every frame.
struct Walker : Component {
    float phase = 0;
    Vector3 centre;
    void OnFrame() override {
        phase += Time::DeltaTime();
        GetTransform().SetPosition(centre + Vector3(std::sin(phase) * 2, 0, std::cos(phase) * 2));
        float swing = std::sin(phase * 3) * 20;
        for (Transform* joint = &GetTransform(); joint->ChildCount() > 0;) {
            joint = joint->GetChild(0);
            joint->SetLocalEulerAngles({swing, 0, 0});
        }
    }
};

// The held finger: moves a little each frame and casts the drag ray under it.
struct Dragger : Component {
    Vector2 at;
    int frame = 0;
    long long hits = 0;
    void OnFrame() override {
        ++frame;
        Vector2 p = at + Vector2(std::sin(frame * 0.05f) * 4, 0);
        SimulatedInput::Move(0, p);
        auto camera = Camera::Main();
        if (!camera)
            return;
        if (Physics::Raycast(camera->ScreenPointToRay(p), 100.0f))
            ++hits;
    }
};

std::shared_ptr<Material> Paint(const std::string& name, Color color) {
    auto m = std::make_shared<Material>(name);
    m->SetColor(color);
    return m;
}

void Mesh(SceneObject& o, MeshShape shape, const std::shared_ptr<Material>& material) {
    auto r = o.AddComponent<MeshRenderer>();
    r->SetShape(shape);
    r->SetRuntimeMaterial(material);
}

// The item moves that loop for the whole run.
void StartItemTweens(const std::vector<SceneObject*>& items, int count) {
    for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i) {
        Transform& t = items[i]->GetTransform();
        Tween::LocalMove(*items[i], t, t.LocalPosition() + Vector3(0, 0.5f, 0), 1.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

void BuildWidgets(int count) {
    UiTransform* canvas = UiTransform::Create("Canvas");
    canvas->GetSceneObject().AddComponent<Canvas>();
    canvas->GetSceneObject().AddComponent<UiRaycaster>();
    UiTransform* hidden = UiTransform::Create("HiddenPanel", canvas);
    for (int i = 0; i < 10; ++i)
        UiTransform::Create("Hidden" + std::to_string(i), hidden)
            ->GetSceneObject()
            .AddComponent<Image>();
    hidden->GetSceneObject().SetActive(false);
    for (int i = 0; i < count; ++i) {
        UiTransform* rect = UiTransform::Create("Widget" + std::to_string(i), canvas);
        float x = static_cast<float>(i % 10) / 10, y = static_cast<float>(i / 10 % 10) / 10;
        rect->SetAnchors({x, y}, {x + 0.08f, y + 0.04f});
        rect->SetSizeDelta({0, 0});
        SceneObject& o = rect->GetSceneObject();
        switch (i % 3) {
            case 0:
                o.AddComponent<Image>()->SetColor(Color(0.9f, 0.8f, 0.2f, 1));
                break;
            case 1:
                o.AddComponent<Text>()->SetText("Widget " + std::to_string(i));
                break;
            default:
                o.AddComponent<Image>();
                o.AddComponent<Button>();
                break;
        }
    }
}

void BuildBuilding(int scale) {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 14, -26});
    eye->GetTransform().SetEulerAngles({30, 0, 0});
    eye->AddComponent<Camera>();

    auto floorPaint = Paint("Floor", Color(0.5f, 0.45f, 0.4f, 1));
    auto walkerPaint = Paint("Walker", Color(0.2f, 0.4f, 0.8f, 1));
    auto itemPaint = Paint("Item", Color(0.7f, 0.3f, 0.2f, 1));
    SceneObject* floor = SceneObject::Create("Floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->GetTransform().SetLocalScale({40, 1, 30});
    floor->AddComponent<BoxCollider>();
    floor->SetLayer(6);
    Mesh(*floor, MeshShape::Cube, floorPaint);

    for (int w = 0; w < 40 * scale; ++w) {
        SceneObject* root = SceneObject::Create("Walker" + std::to_string(w));
        auto walker = root->AddComponent<Walker>();
        walker->centre = Vector3(static_cast<float>(w % 10) * 3.5f - 16, 0,
                                 static_cast<float>(w / 10 % 8) * 3 - 12);
        walker->phase = static_cast<float>(w);
        Transform* parent = &root->GetTransform();
        for (int j = 0; j < 10; ++j) {
            SceneObject* joint = SceneObject::Create("Joint" + std::to_string(j), parent);
            joint->GetTransform().SetLocalPosition({0, 0.2f, 0});
            joint->GetTransform().SetLocalScale({0.3f, 0.2f, 0.3f});
            Mesh(*joint, MeshShape::Cube, walkerPaint);
            parent = &joint->GetTransform();
        }
    }
    std::vector<SceneObject*> items;
    for (int i = 0; i < 400 * scale; ++i) {
        SceneObject* item = SceneObject::Create("Item" + std::to_string(i));
        item->GetTransform().SetPosition({static_cast<float>(i % 20) * 1.8f - 17, 0.4f,
                                          static_cast<float>(i / 20 % 20) * 1.3f - 13});
        item->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
        item->AddComponent<BoxCollider>();
        Mesh(*item, MeshShape::Cube, itemPaint);
        items.push_back(item);
    }
    for (int b = 0; b < 2 * scale; ++b) {
        SceneObject* ball = SceneObject::Create("Ball" + std::to_string(b));
        ball->GetTransform().SetPosition({static_cast<float>(b) * 2 - 2, 6, 14});
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<RigidBody>();
        Mesh(*ball, MeshShape::Sphere, itemPaint);
    }
    StartItemTweens(items, 20 * scale);
    BuildWidgets(30 * scale);

    SceneObject* finger = SceneObject::Create("Finger");
    auto dragger = finger->AddComponent<Dragger>();
    dragger->at = Vector2(kWidth * 0.5f, kHeight * 0.3f);
    SimulatedInput::Press(0, dragger->at);
}

struct BusyBuilding {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DesktopFrontEnd> frontEnd;
    explicit BusyBuilding(int scale, bool drawn, bool pixelFill, benchmark::State& state) {
        Debug::SetStderrEnabled(false);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        EngineConfig config;
        config.persistentDataPath = std::filesystem::temp_directory_path() / "townlet-bench-frame";
        engine = std::make_unique<Engine>(config);
        TypeRegistry& r = TypeRegistry::Current();
        RegisterDataTypes(r);
        RegisterPhysicsTypes(r);
        RegisterInputTypes(r);
        RegisterUiTypes(r);
        RegisterMediaTypes(r);
        Screen::SetSize(kWidth, kHeight);
        if (drawn) {
            FrontEndOptions options;
            options.mode = FrontEndMode::Offscreen;
            options.width = kWidth;
            options.height = kHeight;
            options.sound = false;
            frontEnd = std::make_unique<DesktopFrontEnd>(*engine, options);
            std::string error;
            if (!frontEnd->Open(error))
                state.SkipWithError(("no offscreen surface: " + error).c_str());
            else
                engine->GetModule<RenderModule>().SetPixelFill(pixelFill);
        }
        BuildBuilding(scale);
        for (int i = 0; i < 5; ++i)  // first frames, caches and pools settle
            engine->Step(kDt);
    }
    ~BusyBuilding() {
        frontEnd.reset();
        engine.reset();
    }
};

// Draws the building as it stands both ways, without stepping it: the number of pixels in which
// the frames differ (-1 when a frame could not be read).
long DifferingPixels(BusyBuilding& b, bool pixelFill) {
    auto& render = b.engine->GetModule<RenderModule>();
    std::optional<PngImage> frames[2];
    for (int way = 0; way < 2; ++way) {
        render.SetPixelFill(way == 0);
        render.OnRender();
        frames[way] = b.frontEnd->Capture();
    }
    render.SetPixelFill(pixelFill);
    if (!frames[0] || !frames[1] || frames[0]->pixels.size() != frames[1]->pixels.size())
        return -1;
    long differ = 0;
    for (std::size_t i = 0; i < frames[0]->pixels.size(); i += 4)
        differ += std::memcmp(&frames[0]->pixels[i], &frames[1]->pixels[i], 4) != 0;
    return differ;
}

void BusyBuildingFrame(benchmark::State& state, bool drawn, bool pixelFill = true,
                       bool sceneFill = true) {
    const int scale = static_cast<int>(state.range(0));
    BusyBuilding b(scale, drawn, pixelFill, state);
    if (state.error_occurred())
        return;
    if (b.frontEnd)
        b.engine->GetModule<RenderModule>().SetSceneFill(sceneFill);
    auto dragger = FindObjectOfType<Dragger>();
    const long long hitsBefore = dragger->hits;
    long long frames = 0;
    const long long allocationsBefore = bench::allocations.load();
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        b.engine->Step(kDt);
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        ++frames;
    }
    const long long allocated = bench::allocations.load() - allocationsBefore;
    if (dragger->hits - hitsBefore != frames) {
        state.SkipWithError("the drag ray missed the items under the finger");
        return;
    }
    if (b.frontEnd) {
        if (const long differ = DifferingPixels(b, pixelFill); differ != 0) {
            const std::string error = "the drawers' own fills and the renderer differ in " +
                                      std::to_string(differ) + " pixels";
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["frame_us"] = seconds / frames * 1e6;
    state.counters["frame_share"] = seconds / frames / kFrameSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
    if (b.frontEnd) {
        // The drawing alone, the building standing still: a steady frame allocates nothing.
        constexpr int kDraws = 20;
        auto& render = b.engine->GetModule<RenderModule>();
        const long long before = bench::allocations.load();
        for (int i = 0; i < kDraws; ++i)
            render.OnRender();
        state.counters["draw_allocs"] =
            static_cast<double>(bench::allocations.load() - before) / kDraws;
    }
}

void BM_BusyBuildingHeadless(benchmark::State& state) {
    BusyBuildingFrame(state, false);
}
BENCHMARK(BM_BusyBuildingHeadless)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_BusyBuildingDrawn(benchmark::State& state) {
    BusyBuildingFrame(state, true);
}
BENCHMARK(BM_BusyBuildingDrawn)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_BusyBuildingDrawnSceneByRenderer(benchmark::State& state) {
    BusyBuildingFrame(state, true, true, false);
}
BENCHMARK(BM_BusyBuildingDrawnSceneByRenderer)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_BusyBuildingDrawnRendererCopy(benchmark::State& state) {
    BusyBuildingFrame(state, true, false);
}
BENCHMARK(BM_BusyBuildingDrawnRendererCopy)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
