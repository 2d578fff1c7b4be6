// Town frame benchmark: the shipped "MainScene" past its opening, with nothing touched, stepped
// frame by frame headless and drawn offscreen at 1280x720. Reported per frame (the median frame,
// and the mean), as a share of one 61-fps frame, and allocations per frame (median). The drawn
// town runs twice side by side: with the drawers' own pixel fill (the shipped path) and with
// every picture copied by the SDL renderer (PixelFill off), and after each run the town as it
// stands is drawn both ways, which must give the same pixels.
// The town must still show its home building button after every run; a run where it does not
// reports an error instead of a number. Instructions per frame: run the
// headless case under callgrind with --toggle-collect='*TownStep*' and divide the count by the
// calls of TownStep (scripts/callgrind-per-call does the division).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppTypes.h"
#include "bench/CountedAllocations.h"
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
    Town(bool drawn, bool pixelFill, benchmark::State& state) {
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
            engine->GetModule<engine::RenderModule>().SetPixelFill(pixelFill);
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

template <class T>
T Median(std::vector<T> values) {
    if (values.empty())
        return T{};
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Draws the town as it is now both ways, without stepping it: true when the frames agree.
bool BothWaysDrawTheSame(Town& town, bool pixelFill) {
    auto& render = town.engine->GetModule<engine::RenderModule>();
    std::optional<engine::PngImage> frames[2];
    for (int way = 0; way < 2; ++way) {
        render.SetPixelFill(way == 0);
        render.OnRender();
        frames[way] = town.frontEnd->Capture();
    }
    render.SetPixelFill(pixelFill);
    return frames[0] && frames[1] && frames[0]->pixels == frames[1]->pixels;
}

void TownFrame(benchmark::State& state, bool drawn, bool pixelFill = true) {
    Town town(drawn, pixelFill, state);
    if (state.error_occurred())
        return;
    if (!Town::InTown()) {
        state.SkipWithError("the opening did not reach the town");
        return;
    }
    std::vector<double> times;
    std::vector<long long> allocated;
    times.reserve(1 << 20);
    allocated.reserve(1 << 20);
    double seconds = 0;
    for (auto _ : state) {
        const long long before = bench::allocations.load(std::memory_order_relaxed);
        auto t0 = Clock::now();
        TownStep(*town.engine);
        const double each = std::chrono::duration<double>(Clock::now() - t0).count();
        allocated.push_back(bench::allocations.load(std::memory_order_relaxed) - before);
        seconds += each;
        times.push_back(each);
    }
    if (!Town::InTown()) {
        state.SkipWithError("the town went away while it was stepped");
        return;
    }
    if (town.frontEnd && !BothWaysDrawTheSame(town, pixelFill)) {
        state.SkipWithError("the two ways of drawing drew different towns");
        return;
    }
    const double median = Median(times);
    state.counters["frame_us"] = median * 1e6;
    state.counters["mean_us"] = seconds / static_cast<double>(state.iterations()) * 1e6;
    state.counters["frame_share"] = median / kFrameSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(Median(allocated));
}

void BM_TownFrameHeadless(benchmark::State& state) {
    TownFrame(state, false);
}
BENCHMARK(BM_TownFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_TownFrameDrawn(benchmark::State& state) {
    TownFrame(state, true, true);
}
BENCHMARK(BM_TownFrameDrawn)->Unit(benchmark::kMicrosecond);

// The same frame with every picture and text copied by the SDL renderer, as it was drawn before
// the drawers filled them themselves.
void BM_TownFrameDrawnRendererCopy(benchmark::State& state) {
    TownFrame(state, true, false);
}
BENCHMARK(BM_TownFrameDrawnRendererCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
