// Drag-step benchmark: one drag step of the pointer handler while an object is held, among 200
// interactive objects, side by side in one run with the same seven ray casts made directly
// (three raised casts for hand, head and object, the drag plane, the blind spot, the ground and
// the mannequin). Reported per step and as the ratio handler / direct (the aim is at most 1.3).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "characters/CharactersTypes.h"
#include "foundation/FoundationTypes.h"
#include "interaction/InteractionTypes.h"
#include "interaction/input/InputHandle.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/input/InputSystem.h"
#include "platform/media/Media.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"
#include "town/TownTypes.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string Box(const std::string& name, int layer, float x, float y, float z, float sx, float sy,
                float sz, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) +
           R"(, "transform": {"position": {"x": )" + std::to_string(x) + R"(, "y": )" +
           std::to_string(y) + R"(, "z": )" + std::to_string(z) +
           R"(}}, "components": [{"type": "BoxCollider", "fields": {"size": {"x": )" +
           std::to_string(sx) + R"(, "y": )" + std::to_string(sy) + R"(, "z": )" +
           std::to_string(sz) + "}}}" + extra + "]}";
}

// A room seen from (0, 1, -10) along +z: 200 objects in a 20 x 10 grid on the object layer, a
// drag plane, a ground wall, and hand, head and mannequin targets under the pointer.
std::string Scene() {
    std::string s = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": {"x": 0, "y": 1, "z": -10}},
   "components": [{"type": "Camera"}]},
  {"name": "State", "components": [{"type": "InputState", "fields": {"_inputHandle": 2}}]},
  {"name": "Rail", "components": [{"type": "CameraMoveSystem", "id": 3, "fields": {"_camera": 4}}],
   "children": [{"name": "RailCam", "id": 4}]},
  {"name": "Surface", "components": [{"type": "InputHandle", "id": 2, "fields": {
     "_interactiveObjectLayer": 128, "_groundLayer": 64, "_ghostLayer": 256, "_characterHand": 512,
     "_characterHead": 1024, "_mannequinLayer": 2048, "_blindSpot": 4096, "_cameraMoveSystem": 3}}]},
  )";
    s += Box("Held", 7, 0, -3, 0, 1, 1, 1,
             R"(, {"type": "InteractiveObjects", "fields": {"_interactiveAction": 11}},
                {"type": "InteractiveAction", "id": 11, "fields": {"_actionDrags": [12]}},
                {"type": "Drag_ShowPoint", "id": 12})");
    for (int i = 0; i < 200; ++i) {
        const float x = -9.5f + static_cast<float>(i % 20);
        const float z = -2.0f + static_cast<float>(i / 20);
        s += ",\n" +
             Box("Item" + std::to_string(i), 7, x, 0.5f, z, 0.5f, 0.5f, 0.5f,
                 R"(, {"type": "InteractiveObjects", "fields": {"_interactiveAction": )" +
                     std::to_string(100 + i) + R"(}}, {"type": "InteractiveAction", "id": )" +
                     std::to_string(100 + i) + "}");
    }
    s += ",\n" + Box("DragPlane", 8, 0, 1, 9, 60, 40, 0.1f);
    s += ",\n" + Box("Ground", 6, 0, 1, 10, 60, 40, 0.1f);
    const char* const targets[] = {"Hand", "Head", "Manequin"};
    const int layers[] = {9, 10, 11};
    for (int i = 0; i < 3; ++i)
        s += ",\n" + Box(targets[i], layers[i], 0, 2, 8, 0.6f, 0.6f, 0.6f,
                         R"(, {"type": "InteractiveObjects"})");
    return s + "\n]}";
}

void BM_DragStep(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::EngineConfig config;
    config.persistentDataPath = std::filesystem::temp_directory_path() / "townlet-bench-drag";
    engine::Engine engine(config);
    engine::TypeRegistry& r = engine::TypeRegistry::Current();
    engine::RegisterDataTypes(r);
    engine::RegisterPhysicsTypes(r);
    engine::RegisterInputTypes(r);
    engine::RegisterUiTypes(r);
    engine::RegisterMediaTypes(r);
    RegisterFoundationTypes(r);
    RegisterInteractionTypes(r);
    RegisterCharactersTypes(r);
    RegisterTownTypes(r);
    {
        engine::ActivationBatch batch;
        const engine::SceneBuildResult built = engine::SceneFile::LoadTextInto(
            engine::SceneManager::GetActiveScene(), Scene(), "drag bench");
        if (!built.errors.empty()) {
            state.SkipWithError(built.errors.front().c_str());
            return;
        }
    }
    engine.Step(1.0f / 61);
    auto handle = engine::FindObjectOfType<InputHandle>();
    auto held = engine::FindObjectOfType<InteractiveObjects>();
    if (!handle || !held) {
        state.SkipWithError("the bench scene has no pointer handler");
        return;
    }
    for (auto object : engine::FindObjectsOfType<InteractiveObjects>())
        if (object->GetSceneObject().Name() == "Held")
            handle->SetCurrentHoldObject(engine::Ref<InteractiveObjects>(object));
    const engine::Vector2 pointer{960, 540};
    engine::SimulatedInput::Press(0, pointer);
    engine.Step(1.0f / 61);

    double viaHandler = 0, direct = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        handle->DragStep();
        auto t1 = Clock::now();
        const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(pointer);
        const engine::Ray raised(ray.origin + engine::Vector3::Up(), ray.direction);
        int hits = 0;
        hits += engine::Physics::Raycast(raised, 25, 512).has_value();
        hits += engine::Physics::Raycast(raised, 25, 1024).has_value();
        hits += engine::Physics::Raycast(raised, 25, 128).has_value();
        hits += engine::Physics::Raycast(ray, 25, 256).has_value();
        hits += engine::Physics::Raycast(ray, 25, 4096).has_value();
        hits += engine::Physics::Raycast(ray, 25, 64).has_value();
        hits += engine::Physics::Raycast(raised, 25, 2048).has_value();
        benchmark::DoNotOptimize(hits);
        auto t2 = Clock::now();
        viaHandler += std::chrono::duration<double>(t1 - t0).count();
        direct += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["handler_us"] = viaHandler / n * 1e6;
    state.counters["direct_us"] = direct / n * 1e6;
    state.counters["ratio"] = direct > 0 ? viaHandler / direct : 0;
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

// The folder's executable takes its main from CharacterBench.cpp.
