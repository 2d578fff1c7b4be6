// Drag-action benchmark: the four drag actions of a held plate (Drag_Base, Drag_UpdatePosition,
// Drag_ShowPoint, Drag_UpdateRotation) for one drag step while the same lit slot stays under it,
// side by side in one run with the seven ray casts of that step made directly (three raised casts
// for hand, head and object, the drag plane, the blind spot, the ground and the mannequin), among
// 200 interactive objects. Reported per step and as the ratio actions / casts (the aim is at most
// 0.5).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/GameBench.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "interaction/input/InputHandle.h"
#include "interaction/input/InputState.h"
#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"

namespace {

using Clock = std::chrono::steady_clock;

// A room seen from (0, 1, -10) along +z: 200 objects in a grid on the object layer, a drag plane,
// a ground wall, hand, head and mannequin targets, a lit slot (id 30) under the pointer, and the
// held plate with the carrying kit of the home building's plates.
std::string Scene() {
    std::string s = std::string(R"({"objects": [)") + bench::kDragRoomCamera + R"(
  {"name": "Map", "components": [{"type": "MapInfor", "id": 5, "fields": {"_maxZPos": 6}}],
   "children": [{"name": "MaxZ", "id": 6, "transform": {"position": {"x": 0, "y": 0, "z": -3}}}]},
  {"name": "State", "components": [{"type": "InputState", "fields": {"_inputHandle": 2, "_mapInfor": 5}}]},)" +
                    bench::kDragRoomPointer + R"(
  {"name": "Held", "transform": {"position": {"x": 0, "y": -3, "z": 0}}, "components": [
     {"type": "RigidBody", "id": 11, "fields": {"isKinematic": true}},
     {"type": "InteractiveObjects", "fields": {"_objectID": 40, "_interactiveAction": 12}},
     {"type": "InteractiveAction", "id": 12, "fields": {"_actionDrags": [13, 14, 15, 16]}},
     {"type": "Drag_Base", "id": 13, "fields": {"rb": 11}},
     {"type": "Drag_UpdatePosition", "id": 14, "fields": {"_position": {"x": 0.25, "y": -0.07, "z": 0.25},
        "_size": {"x": 0.5, "y": 0.06, "z": 0.5}}},
     {"type": "Drag_ShowPoint", "id": 15, "fields": {"_objectIDs": [30, 32], "_rotateObject": 17}},
     {"type": "Drag_UpdateRotation", "id": 16, "fields": {"_raycastUpdate": true, "_rotation": 18,
        "_objectIDs": [30, 32]}},
     {"type": "O_RoutateObject", "id": 17, "fields": {"_objectRotate": 18, "_rotateOnZ": true}},
     {"type": "ObjectRotate", "id": 18, "fields": {"_dragRotation": {"x": -25, "y": 0, "z": 0}}}],
   "children": [{"name": "Dish", "components": [{"type": "TA_Shake", "fields": {
     "_isShakeInfinite": false, "_totalDuration": 0.4}}]}]})";
    s +=
        ",\n" +
        bench::BoxNode(
            "Slot", 7, {0, 2, 7}, {0.6f, 0.6f, 0.6f},
            R"(, {"type": "InteractiveObjects", "fields": {"_objectID": 30, "_interactiveAction": 21}},
                        {"type": "InteractiveAction", "id": 21, "fields": {"_actionTargeted": [22, 23]}},
                        {"type": "Targeted_Parent", "id": 22, "fields": {"_parent": 24}},
                        {"type": "Targeted_ShowPoint", "id": 23, "fields": {"_point": 24}})",
            R"({"name": "SlotMarker", "id": 24, "active": false})");
    s += bench::DragRoomObjects();
    return s + "\n]}";
}

void BM_HeldPlateDragActions(benchmark::State& state) {
    bench::GameBenchEngine game({"townlet-bench-drag-actions", true, false});
    engine::Engine& engine = *game.engine;
    if (const std::string error = bench::BuildBenchScene(Scene(), "drag actions bench");
        !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.Step(1.0f / 61);
    auto handle = engine::FindObjectOfType<InputHandle>();
    engine::Ref<InteractiveObjects> held;
    for (auto object : engine::FindObjectsOfType<InteractiveObjects>())
        if (object->GetSceneObject().Name() == "Held")
            held = engine::Ref<InteractiveObjects>(object);
    if (!handle || !held) {
        state.SkipWithError("the bench scene has no pointer handler or held plate");
        return;
    }
    handle->SetCurrentHoldObject(held);
    const engine::Vector2 pointer{960, 540};
    engine::SimulatedInput::Press(0, pointer);
    engine.Step(1.0f / 61);
    handle->DragStep();  // casts the rays once: the slot is under the plate and lights up
    auto showPoint = held->GetComponent<Drag_ShowPoint>();
    if (!showPoint || !showPoint->CanShowPoint()) {
        state.SkipWithError("the slot did not light up under the held plate");
        return;
    }

    double actions = 0, casts = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        held->DragEvent();
        auto t1 = Clock::now();
        const int hits = bench::DragStepCasts(pointer);
        benchmark::DoNotOptimize(hits);
        auto t2 = Clock::now();
        actions += std::chrono::duration<double>(t1 - t0).count();
        casts += std::chrono::duration<double>(t2 - t1).count();
    }
    if (!showPoint->CanShowPoint())
        state.SkipWithError("the highlight changed during the run");
    const double n = static_cast<double>(state.iterations());
    state.counters["actions_us"] = actions / n * 1e6;
    state.counters["casts_us"] = casts / n * 1e6;
    state.counters["ratio"] = casts > 0 ? actions / casts : 0;
}
BENCHMARK(BM_HeldPlateDragActions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
