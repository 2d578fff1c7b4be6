// Core frame costs, each measured side by side with its reference in one run:
//  - Update dispatch over 10,000 components vs a hand-written loop of the same virtual calls;
//  - a frame with 10,000 delayed calls and 10,000 routines none of which is due vs one where all
//  are;
//  - a frame with 10,000 repeating delayed calls all due vs a hand loop making the same calls
//  (both must have made the same number of calls); each side by the median of its frames;
//  - 1,000 log lines through the stderr sink (pointed at a file) vs one write of the same bytes
//  (the file must hold exactly those bytes).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Samples.h"
#include "platform/core/Core.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Ticker : engine::Component {
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

// Serves the timer benchmarks: Call is the target of delayed and repeating calls, and Loop is a
// routine that never ends by itself. Both add to the same counter.
struct Idler : engine::Component {
    int calls = 0;
    void Call() { ++calls; }
    engine::Routine Loop(float wait) {
        for (;;) {
            // A wait of 0 resumes on the next frame, which makes the routine due every frame; 1e6
            // parks it for longer than the benchmark steps.
            if (wait > 0)
                co_await engine::WaitSeconds{wait};
            else
                co_await engine::NextFrame{};
            ++calls;
        }
    }
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void UpdateDispatch(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine e;
    std::vector<engine::Component*> components;
    for (int i = 0; i < 10000; ++i) {
        auto* o = engine::SceneObject::Create("t");
        components.push_back(o->AddComponent<Ticker>());
        o->AddComponent<engine::Component>();  // no Update: never visited
    }
    // One untimed step first, so work done only on the first frame stays out of the measurement.
    e.Step(0.016f);
    double engineTime = 0, loopTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        e.Step(0.016f);
        auto t1 = Clock::now();
        // The calls go through the base pointer, so they are virtual like the engine's own and the
        // ratio shows what the engine adds around them.
        for (engine::Component* c : components)
            c->OnFrame();
        auto t2 = Clock::now();
        engineTime += Seconds(t1 - t0);
        loopTime += Seconds(t2 - t1);
    }
    state.counters["frame_us"] = engineTime / state.iterations() * 1e6;
    state.counters["loop_us"] = loopTime / state.iterations() * 1e6;
    state.counters["ratio"] = engineTime / loopTime;
}
BENCHMARK(UpdateDispatch)->Unit(benchmark::kMicrosecond);

void IdleVersusDue(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine idle;
    for (int i = 0; i < 10000; ++i) {
        auto* c = engine::SceneObject::Create("i")->AddComponent<Idler>();
        // Due after 1,000,000 s, while the 51 steps of 0.016 s below add up to about 0.8 s, so
        // neither the call nor the routine fires.
        c->CallLater(&Idler::Call, 1e6f);
        c->StartRoutine(c->Loop(1e6f));
    }
    idle.Step(0.016f);
    double idleTime = 0;
    {
        // A fixed 50 frames outside the benchmark's own loop, since that loop times the due
        // engine; the averages below divide by 50 here and by iterations there.
        for (int i = 0; i < 50; ++i) {
            auto t0 = Clock::now();
            idle.Step(0.016f);
            idleTime += Seconds(Clock::now() - t0);
        }
    }
    engine::Engine due;
    for (int i = 0; i < 10000; ++i) {
        auto* c = engine::SceneObject::Create("d")->AddComponent<Idler>();
        c->CallRepeating(&Idler::Call, 0, 0);
        c->StartRoutine(c->Loop(0));
    }
    due.Step(0.016f);
    double dueTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        due.Step(0.016f);
        dueTime += Seconds(Clock::now() - t0);
    }
    state.counters["idle_us"] = idleTime / 50 * 1e6;
    state.counters["due_us"] = dueTime / state.iterations() * 1e6;
    // Idle cost as a share of due cost per frame: 20 us idle against 400 us due gives 0.05.
    state.counters["ratio"] = (idleTime / 50) / (dueTime / state.iterations());
}
BENCHMARK(IdleVersusDue)->Unit(benchmark::kMicrosecond);

void DueCallsVersusHandLoop(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine e;
    std::vector<Idler*> viaEngine, byHand;
    for (int i = 0; i < 10000; ++i) {
        auto* c = engine::SceneObject::Create("d")->AddComponent<Idler>();
        c->CallRepeating(&Idler::Call, 0, 0);
        viaEngine.push_back(c);
        byHand.push_back(engine::SceneObject::Create("h")->AddComponent<Idler>());
    }
    e.Step(0.016f);
    e.Step(0.016f);
    // Calls made by the warm-up steps are noted here and subtracted at the end; the hand loop has
    // no warm-up and starts from 0.
    const int before = viaEngine[0]->calls;
    bench::Samples engineTimes, loopTimes;
    void (Idler::*method)() = &Idler::Call;
    for (auto _ : state) {
        auto t0 = Clock::now();
        e.Step(0.016f);
        auto t1 = Clock::now();
        for (Idler* c : byHand)
            (c->*method)();
        auto t2 = Clock::now();
        engineTimes.Add(t1 - t0);
        loopTimes.Add(t2 - t1);
    }
    // The ratio means something only when both sides made equal calls. With before at 2 and 100
    // iterations, the engine's counter must read 102 and the hand loop's 100. The first and last
    // objects stand for the rest.
    if (viaEngine[0]->calls - before != byHand[0]->calls ||
        viaEngine.back()->calls - before != byHand.back()->calls) {
        state.SkipWithError("the engine and the hand loop made different numbers of calls");
        return;
    }
    const double engineTime = engineTimes.Median(), loopTime = loopTimes.Median();
    state.counters["due_us"] = engineTime * 1e6;
    state.counters["loop_us"] = loopTime * 1e6;
    state.counters["ratio"] = engineTime / loopTime;
}
BENCHMARK(DueCallsVersusHandLoop)->Unit(benchmark::kMicrosecond);

void LogLinesVersusOneWrite(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "townlet-bench-log.txt";
    std::vector<std::string> lines;
    std::string all;
    for (int i = 0; i < 1000; ++i) {
        lines.push_back("Đã lưu vào PreferenceStore với khóa 'item " + std::to_string(i) + "'");
        all += lines.back() + "\n";
    }
    // Empties anything buffered for stderr into the real one, before descriptor 2 is pointed at
    // the file.
    std::fflush(stderr);
    // Kept so descriptor 2 can be put back after the loop, before any error is reported.
    const int saved = ::dup(2);
    bench::Samples sinkTimes, writeTimes;
    bool same = true;
    for (auto _ : state) {
        // Truncated in every iteration, so the comparison sees this round's lines alone.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close(fd);
        engine::Debug::SetStderrEnabled(true);
        auto t0 = Clock::now();
        for (const std::string& line : lines)
            engine::Debug::Log(line);
        // Inside the timed span, so lines still held back by the sink count towards its time.
        engine::Debug::Flush();
        auto t1 = Clock::now();
        engine::Debug::SetStderrEnabled(false);
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Once false it stays false, so one bad iteration fails the whole run.
        same = same && text.str() == all;
        // Opening and truncating happen before t2 and closing after t3, which leaves the single
        // write alone in the timing.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(::write(fd, all.data(), all.size()));
        auto t3 = Clock::now();
        ::close(fd);
        sinkTimes.Add(t1 - t0);
        writeTimes.Add(t3 - t2);
    }
    ::dup2(saved, 2);
    ::close(saved);
    std::filesystem::remove(path);
    if (!same) {
        state.SkipWithError("the stderr sink did not write exactly the logged lines");
        return;
    }
    state.counters["sink_us"] = sinkTimes.Median() * 1e6;
    state.counters["write_us"] = writeTimes.Median() * 1e6;
    state.counters["ratio"] = sinkTimes.Median() / writeTimes.Median();
}
BENCHMARK(LogLinesVersusOneWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
