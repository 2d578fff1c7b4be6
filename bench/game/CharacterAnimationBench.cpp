// Character animation benchmark over the shipped designer data (run from the project folder, or
// with TOWNLET_ASSETS set): one frame of 30 characters' animators playing the Stand controller's
// looping dance (its clip keys sampled onto the bones), with the controller's state behaviours
// and with the same controller stripped of them. Reported per frame, as a share of one 61-fps
// frame, and the ratio of the two (the behaviours may cost at most twice the plain frame).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/GameBench.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/media/Media.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 61.0;
constexpr int kCharacters = 30;

/// The shipped Stand controller, with or without its state behaviours.
std::unique_ptr<engine::AnimatorController> StandController(bool behaviours) {
    std::ifstream file(engine::AssetStore::Current().Root() /
                       "resources/Characters/Anim/Stand.json");
    nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (json.is_discarded())
        return nullptr;
    if (!behaviours)
        for (auto& layer : json["layers"])
            for (auto& state : layer["states"])
                state.erase("behaviours");
    std::string error;
    return engine::AnimatorController::FromJson(json, error);
}

/// The animators of 30 new characters dancing with controller, each a step further into the
/// dance (fewer when the Character prefab does not build a character with an animator).
std::vector<engine::Animator*> Dancers(engine::AnimatorController& controller) {
    engine::Ref<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>("Character");
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < kCharacters && prefab; ++i) {
        engine::SceneObject* model = engine::Instantiate(*prefab);
        engine::Animator* animator =
            model ? model->GetComponent<engine::Animator>().Get() : nullptr;
        if (!animator)
            break;
        animator->SetController(&controller);
        animator->Play("Dance", 0, static_cast<float>(i) / kCharacters);
        animator->Advance(0);
        animators.push_back(animator);
    }
    return animators;
}

/// Seconds per frame of 30 characters dancing with controller.
double FrameSeconds(benchmark::State& state, engine::AnimatorController& controller) {
    const std::vector<engine::Animator*> animators = Dancers(controller);
    if (animators.size() != static_cast<std::size_t>(kCharacters)) {
        state.SkipWithError("the Character prefab does not build a dancing character");
        return 0;
    }
    double seconds = 0;
    int frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (engine::Animator* animator : animators)
            animator->Advance(static_cast<float>(kFrameSeconds));
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        ++frames;
    }
    return frames ? seconds / frames : 0;
}

void BM_CharacterAnimators(benchmark::State& state) {
    bench::GameBenchEngine game({"townlet-bench-animation", false, true});
    auto with = StandController(true);
    auto without = StandController(false);
    if (!with || !without || !engine::Resources::Load<engine::Prefab>("Character")) {
        state.SkipWithError("no Stand controller or Character prefab in the assets folder");
        return;
    }
    const double behaviours = FrameSeconds(state, *with);
    if (state.error_occurred())
        return;
    // The same number of frames again without the behaviours, in a fresh set of characters.
    double plain = 0;
    {
        const std::vector<engine::Animator*> animators = Dancers(*without);
        const std::int64_t frames = state.iterations();
        const auto t0 = Clock::now();
        for (std::int64_t f = 0; f < frames; ++f)
            for (engine::Animator* animator : animators)
                animator->Advance(static_cast<float>(kFrameSeconds));
        plain = std::chrono::duration<double>(Clock::now() - t0).count() /
                static_cast<double>(frames > 0 ? frames : 1);
    }
    state.counters["with_behaviours_us"] = behaviours * 1e6;
    state.counters["without_behaviours_us"] = plain * 1e6;
    state.counters["frame_share"] = behaviours / kFrameSeconds;
    state.counters["ratio"] = plain > 0 ? behaviours / plain : 0;
}
BENCHMARK(BM_CharacterAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace
