// Drag-step benchmark: one drag step of the pointer handler while an object is held, among 200
// interactive objects, side by side in one run with the same seven ray casts made directly
// (three raised casts for hand, head and object, the drag plane, the blind spot, the ground and
// the mannequin). Reported per step and as the ratio handler / direct (the aim is at most 1.3).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/GameBench.h"
#include "interaction/input/InputHandle.h"
#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"

namespace {

using Clock = std::chrono::steady_clock;

// A room seen from (0, 1, -10) along +z: 200 objects in a 20 x 10 grid on the object layer, a
// drag plane, a ground wall, and hand, head and mannequin targets under the pointer.
std::string Scene() {
    std::string s = std::string(R"({"objects": [)") + bench::kDragRoomCamera +
                    R"(
  {"name": "State", "components": [{"type": "InputState", "fields": {"_inputHandle": 2}}]},)" +
                    bench::kDragRoomPointer + "\n";
    s += bench::BoxNode("Held", 7, {0, -3, 0}, {1, 1, 1},
                        R"(, {"type": "InteractiveObjects", "fields": {"_interactiveAction": 11}},
                {"type": "InteractiveAction", "id": 11, "fields": {"_actionDrags": [12]}},
                {"type": "Drag_ShowPoint", "id": 12})");
    s += bench::DragRoomObjects();
    return s + "\n]}";
}

void BM_DragStep(benchmark::State& state) {
    bench::GameBenchEngine game({"townlet-bench-drag", true, false});
    engine::Engine& engine = *game.engine;
    if (const std::string error = bench::BuildBenchScene(Scene(), "drag bench"); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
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
        const int hits = bench::DragStepCasts(pointer);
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
