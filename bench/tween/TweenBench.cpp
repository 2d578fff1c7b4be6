// 1,000 running move tweens: one frame of the tween module against a hand-written loop that
// computes the same eased values and writes the same transforms, timed side by side. The counter
// "ratio" is tween time / hand time (the budget is 3).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"

namespace {

using namespace engine;
constexpr int kCount = 1000;
constexpr float kDt = 1.0f / 60.0f;
constexpr float kDuration = 1e6f;  // never ends while measured

// One engine with two equal sets of movers: one driven by tweens, one by the hand loop.
struct Fixture {
    Fixture() : engine(Config()) {
        for (int set = 0; set < 2; ++set) {
            for (int i = 0; i < kCount; ++i) {
                Transform& t = SceneObject::Create("Mover")->GetTransform();
                t.SetPosition({static_cast<float>(i), 0, 0});
                transforms[set].push_back(&t);
            }
        }
        for (int i = 0; i < kCount; ++i)
            ends.push_back({static_cast<float>(i), 10, static_cast<float>(-i)});
    }
    static EngineConfig Config() {
        EngineConfig config;
        config.persistentDataPath = std::filesystem::temp_directory_path() / "townlet-bench-tween";
        return config;
    }
    Engine engine;
    std::vector<Transform*> transforms[2];
    std::vector<Vector3> ends;
};

struct HandLoop {
    explicit HandLoop(const Fixture& f) : transforms(f.transforms[1]), ends(f.ends) {
        for (Transform* t : transforms)
            starts.push_back(t->Position());
        elapsed.assign(transforms.size(), 0.0);
    }
    void Frame(double dt) {
        for (std::size_t i = 0; i < transforms.size(); ++i) {
            elapsed[i] += dt;
            const float e = EaseValue(kDefaultEase, static_cast<float>(elapsed[i] / kDuration));
            transforms[i]->SetPosition(starts[i] + (ends[i] - starts[i]) * e);
        }
    }
    std::vector<Transform*> transforms;
    std::vector<Vector3> ends, starts;
    std::vector<double> elapsed;
};

void StartTweens(Fixture& f) {
    for (int i = 0; i < kCount; ++i)
        Tween::Move(*f.transforms[0][i], *f.transforms[0][i], f.ends[i], kDuration);
    f.engine.Step(kDt);  // sets the frame clocks the module reads
}

void BM_TweenFrameVsHandLoop(benchmark::State& state) {
    Fixture f;
    StartTweens(f);
    TweenModule& module = f.engine.GetModule<TweenModule>();
    HandLoop hand(f);
    using Clock = std::chrono::steady_clock;
    Clock::duration tweenTime{}, handTime{};
    for (auto _ : state) {
        const auto a = Clock::now();
        hand.Frame(kDt);
        const auto b = Clock::now();
        module.OnTweens();
        const auto c = Clock::now();
        handTime += b - a;
        tweenTime += c - b;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["tween_us"] = std::chrono::duration<double, std::micro>(tweenTime).count() / n;
    state.counters["hand_us"] = std::chrono::duration<double, std::micro>(handTime).count() / n;
    state.counters["ratio"] = static_cast<double>(tweenTime.count()) /
                              static_cast<double>(std::max<long long>(1, handTime.count()));
}
BENCHMARK(BM_TweenFrameVsHandLoop)->Unit(benchmark::kMicrosecond);

void BM_TweenFrame(benchmark::State& state) {
    Fixture f;
    StartTweens(f);
    TweenModule& module = f.engine.GetModule<TweenModule>();
    for (auto _ : state)
        module.OnTweens();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

void BM_HandLoopFrame(benchmark::State& state) {
    Fixture f;
    HandLoop hand(f);
    for (auto _ : state)
        hand.Frame(kDt);
}
BENCHMARK(BM_HandLoopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
