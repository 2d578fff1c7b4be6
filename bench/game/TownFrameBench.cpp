// Town frame benchmark: the shipped "MainScene" past its opening, with nothing touched, stepped
// frame by frame headless and drawn offscreen at 1280x720. Reported per frame and as a share of
// one 61-fps frame. The town must still show its home building button after every run; a run
// where it does not reports an error instead of a number. Instructions per frame: run the
// headless case under callgrind with --toggle-collect='*TownStep*' and divide the count by the
// calls of TownStep (scripts/callgrind-per-call does the division).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AppTypes.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/desktop/Desktop.h"
#include "platform/input/InputSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 61;
constexpr double kFrameSeconds = 1.0 / 61.0;
constexpr int kOpeningFrames = 61 * 12;  // the opening's loading bar runs about ten seconds

// One measured frame; kept out of line so callgrind can count it alone.
[[gnu::noinline]] void TownStep(engine::Engine& engine) {
    engine.Step(kDt);
}

struct Town {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::DesktopFrontEnd> frontEnd;
    Town(bool drawn, benchmark::State& state) {
        engine::Debug::SetStderrEnabled(false);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / "townlet-bench-town";
        std::filesystem::remove_all(data);  // a fresh player each run
        engine::EngineConfig config;
        config.persistentDataPath = data;
        engine = std::make_unique<engine::Engine>(config);
        engine::AssetStore::Current().SetRoot(TOWNLET_ASSETS_DIR);
        RegisterAllTypes(engine::TypeRegistry::Current(), engine::AssetStore::Current());
        engine::Screen::SetSize(1280, 720);
        if (drawn) {
            engine::FrontEndOptions options;
            options.mode = engine::FrontEndMode::Offscreen;
            options.width = 1280;
            options.height = 720;
            options.sound = false;
            options.assetsRoot = TOWNLET_ASSETS_DIR;
            frontEnd = std::make_unique<engine::DesktopFrontEnd>(*engine, options);
            std::string error;
            if (!frontEnd->Open(error)) {
                state.SkipWithError(("no offscreen surface: " + error).c_str());
                return;
            }
        }
        if (!engine::SceneManager::LoadScene("MainScene")) {
            state.SkipWithError("MainScene could not be loaded");
            return;
        }
        for (int i = 0; i < kOpeningFrames; ++i)
            engine->Step(kDt);
    }
    ~Town() {
        if (engine)
            engine->Quit();
        frontEnd.reset();
        engine.reset();
    }
    static bool InTown() {
        return static_cast<bool>(engine::FindObjectByName("HomeBuildingButton"));
    }
};

void TownFrame(benchmark::State& state, bool drawn) {
    Town town(drawn, state);
    if (state.error_occurred())
        return;
    if (!Town::InTown()) {
        state.SkipWithError("the opening did not reach the town");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        TownStep(*town.engine);
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    if (!Town::InTown()) {
        state.SkipWithError("the town went away while it was stepped");
        return;
    }
    const double each = seconds / static_cast<double>(state.iterations());
    state.counters["frame_us"] = each * 1e6;
    state.counters["frame_share"] = each / kFrameSeconds;
}

void BM_TownFrameHeadless(benchmark::State& state) {
    TownFrame(state, false);
}
BENCHMARK(BM_TownFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_TownFrameDrawn(benchmark::State& state) {
    TownFrame(state, true);
}
BENCHMARK(BM_TownFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
