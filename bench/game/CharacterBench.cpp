// Character benchmarks over the shipped designer data (run from the project folder, or with
// TOWNLET_ASSETS set), each reported per operation and as a share of one 61-fps frame:
//   CharacterInstantiate  a copy of the Character prefab (about 50 objects), and the engine
//                         frame that follows it (the copy's first frame: the blink starts)
//   WearItem              a worn item instantiated at its attach point and bound to the
//                         character's bones (bone map built once per character)

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "bench/GameBench.h"
#include "characters/character/CharacterReference.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/media/Media.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 61.0;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void Report(benchmark::State& state, const char* name, double seconds) {
    const double each = seconds / static_cast<double>(state.iterations());
    state.counters[std::string(name) + "_us"] = each * 1e6;
    state.counters[std::string(name) + "_frame_share"] = each / kFrameSeconds;
}

void BM_CharacterInstantiate(benchmark::State& state) {
    bench::GameBenchEngine game({"townlet-bench-character", false, true});
    engine::Ref<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>("Character");
    if (!prefab || !engine::Instantiate(*prefab)) {
        state.SkipWithError("no Character prefab in the assets folder");
        return;
    }
    double copy = 0, frame = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine::SceneObject* model = engine::Instantiate(*prefab);
        auto t1 = Clock::now();
        game.engine->Step(1.0f / 61);  // the copy's first frame
        auto t2 = Clock::now();
        copy += Seconds(t0, t1);
        frame += Seconds(t1, t2);
        engine::DestroyNow(model);
    }
    Report(state, "copy", copy);
    Report(state, "first_frame", frame);
}
BENCHMARK(BM_CharacterInstantiate)->Unit(benchmark::kMicrosecond);

void BM_WearItem(benchmark::State& state) {
    bench::GameBenchEngine game({"townlet-bench-character", false, true});
    engine::Ref<engine::Prefab> character = engine::Resources::Load<engine::Prefab>("Character");
    engine::Ref<engine::Prefab> shirt = engine::Resources::Load<engine::Prefab>("Clothing/Shirt_2");
    if (!character || !shirt) {
        state.SkipWithError("no Character or Clothing/Shirt_2 prefab in the assets folder");
        return;
    }
    double wear = 0;
    for (auto _ : state) {
        engine::SceneObject* model = engine::Instantiate(*character);
        CharacterReference* rig = model ? model->GetComponent<CharacterReference>().Get() : nullptr;
        if (!rig) {
            state.SkipWithError("the Character prefab does not build a character");
            break;
        }
        auto t0 = Clock::now();
        engine::SceneObject* item =
            engine::Instantiate(*shirt, rig->itemparent().GetValueByKey(CustomType::Shirt).Get());
        rig->InitializeBoneMap();
        BaseItem* worn = item ? item->GetComponent<BaseItem>().Get() : nullptr;
        if (worn)
            worn->SetupSkinned(rig->boneMap());
        auto t1 = Clock::now();
        if (!worn) {
            state.SkipWithError("the Clothing/Shirt_2 prefab does not build a worn item");
            engine::DestroyNow(model);
            break;
        }
        wear += Seconds(t0, t1);
        engine::DestroyNow(model);
    }
    Report(state, "wear", wear);
}
BENCHMARK(BM_WearItem)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
