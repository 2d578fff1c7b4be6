// Core frame costs, each measured side by side with its reference in one run:
//  - Update dispatch over 10,000 components vs a hand-written loop of the same virtual calls;
//  - a frame with 10,000 delayed calls and 10,000 routines none of which is due vs one where all
//  are;
//  - a frame with 10,000 repeating delayed calls all due vs a hand loop making the same calls
//  (both must have made the same number of calls).

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/core/Core.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Ticker : engine::Component {
    int ticks = 0;
    void OnFrame() override { ++ticks; }
};

struct Idler : engine::Component {
    int calls = 0;
    void Call() { ++calls; }
    engine::Routine Loop(float wait) {
        for (;;) {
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
    e.Step(0.016f);
    double engineTime = 0, loopTime = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        e.Step(0.016f);
        auto t1 = Clock::now();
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
        c->CallLater(&Idler::Call, 1e6f);
        c->StartRoutine(c->Loop(1e6f));
    }
    idle.Step(0.016f);
    double idleTime = 0;
    {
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
    const int before = viaEngine[0]->calls;
    double engineTime = 0, loopTime = 0;
    void (Idler::*method)() = &Idler::Call;
    for (auto _ : state) {
        auto t0 = Clock::now();
        e.Step(0.016f);
        auto t1 = Clock::now();
        for (Idler* c : byHand)
            (c->*method)();
        auto t2 = Clock::now();
        engineTime += Seconds(t1 - t0);
        loopTime += Seconds(t2 - t1);
    }
    if (viaEngine[0]->calls - before != byHand[0]->calls ||
        viaEngine.back()->calls - before != byHand.back()->calls) {
        state.SkipWithError("the engine and the hand loop made different numbers of calls");
        return;
    }
    state.counters["due_us"] = engineTime / state.iterations() * 1e6;
    state.counters["loop_us"] = loopTime / state.iterations() * 1e6;
    state.counters["ratio"] = engineTime / loopTime;
}
BENCHMARK(DueCallsVersusHandLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
