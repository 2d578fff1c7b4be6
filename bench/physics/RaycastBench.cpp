// Ray casts against 2,000 colliders of mixed kinds spread over a building-sized area (40 x 12 x 30
// units, a floor and four walls), measured side by side in one run: the broad phase
// (PhysicsWorld::Raycast) against testing every collider's kept world shape (RaycastBruteForce,
// so the ratio measures the grid, not shape upkeep). Every ray's two answers must name the same
// collider at the same distance; one object moves per iteration, as the held item of a drag
// does, so the broad phase's upkeep is part of the measure.
// RaycastWhileSixtyMove: one drag ray a frame while 60 colliders move every frame, the upkeep of
// the moves included, against the same ray cast again once the broad phase is wholly up to date
// (the synced ray, after PhysicsWorld::SyncNow, which is not timed), and against the brute-force
// ray over the kept world shapes; all three must give the same answer. Each by the median of its
// frames. The two timed grid rays meet the same cache: each follows a walk of the same ray over
// the grid's cells and then a pass over every shape (untimed before the moves).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "bench/Samples.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace engine;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BuildBuilding(std::mt19937& rng) {
    std::uniform_real_distribution<float> x(-20, 20), y(0, 12), z(-15, 15), size(0.2f, 1.2f),
        angle(0, 360);
    auto wall = [](const char* name, Vector3 at, Vector3 size) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<BoxCollider>()->SetSize(size);
        o->SetLayer(6);
    };
    wall("floor", {0, -0.5f, 0}, {40, 1, 30});
    wall("back", {0, 6, 15.5f}, {40, 12, 1});
    wall("left", {-20.5f, 6, 0}, {1, 12, 30});
    wall("right", {20.5f, 6, 0}, {1, 12, 30});
    wall("ceiling", {0, 12.5f, 0}, {40, 1, 30});
    for (int i = 0; i < 2000; ++i) {
        SceneObject* o = SceneObject::Create("c" + std::to_string(i));
        o->GetTransform().SetPosition({x(rng), y(rng), z(rng)});
        o->GetTransform().SetEulerAngles({angle(rng), angle(rng), angle(rng)});
        switch (i % 3) {
            case 0:
                o->AddComponent<BoxCollider>()->SetSize({size(rng), size(rng), size(rng)});
                break;
            case 1:
                o->AddComponent<SphereCollider>()->SetRadius(size(rng) * 0.5f);
                break;
            default: {
                auto* c = o->AddComponent<CapsuleCollider>();
                c->SetRadius(size(rng) * 0.3f);
                c->SetHeight(size(rng) * 2);
                break;
            }
        }
        o->SetLayer(i % 3 == 0 ? 7 : 0);
        if (i % 10 == 0)
            o->AddComponent<BoxCollider>()->SetIsTrigger(true);
    }
}

// Drag-step rays: from the camera through points of the building, 25 units long.
std::vector<Ray> DragRays(std::mt19937& rng, int count) {
    std::uniform_real_distribution<float> x(-18, 18), y(0, 10), z(-14, 14);
    std::vector<Ray> rays;
    const Vector3 eye(0, 8, -24);
    for (int i = 0; i < count; ++i)
        rays.emplace_back(eye, Vector3(x(rng), y(rng), z(rng)) - eye);
    return rays;
}

void RaycastBroadPhaseVersusBruteForce(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    EngineConfig config;
    config.persistentDataPath = std::filesystem::temp_directory_path() / "townlet-bench-physics";
    Engine e(config);
    std::mt19937 rng(2024);
    BuildBuilding(rng);
    std::vector<Ray> rays = DragRays(rng, 64);
    PhysicsWorld& world = e.GetModule<PhysicsWorld>();
    SceneObject* held = FindObjectByName("c1").Get();
    const int masks[] = {kDefaultRaycastLayers, 1 << 7, 1 << 6};
    double broadTime = 0, bruteTime = 0;
    long long hits = 0, casts = 0;
    int frame = 0;
    for (auto _ : state) {
        held->GetTransform().SetPosition({std::sin(frame * 0.1f) * 10, 3, 0});
        ++frame;
        std::vector<std::optional<RayHit>> fast, slow;
        fast.reserve(rays.size());
        slow.reserve(rays.size());
        auto t0 = Clock::now();
        for (size_t i = 0; i < rays.size(); ++i)
            fast.push_back(world.Raycast(rays[i], 25.0f, masks[i % 3]));
        auto t1 = Clock::now();
        for (size_t i = 0; i < rays.size(); ++i)
            slow.push_back(world.RaycastBruteForce(rays[i], 25.0f, masks[i % 3]));
        auto t2 = Clock::now();
        broadTime += Seconds(t1 - t0);
        bruteTime += Seconds(t2 - t1);
        for (size_t i = 0; i < rays.size(); ++i) {
            bool same = bool(fast[i]) == bool(slow[i]) &&
                        (!fast[i] || (fast[i]->collider == slow[i]->collider &&
                                      fast[i]->distance == slow[i]->distance));
            if (!same) {
                state.SkipWithError("broad phase and brute force disagree");
                return;
            }
            hits += fast[i] ? 1 : 0;
        }
        casts += static_cast<long long>(rays.size());
    }
    state.counters["broad_us_per_ray"] = broadTime / casts * 1e6;
    state.counters["brute_us_per_ray"] = bruteTime / casts * 1e6;
    state.counters["hit_fraction"] = static_cast<double>(hits) / casts;
    state.counters["ratio"] = bruteTime / broadTime;
}
BENCHMARK(RaycastBroadPhaseVersusBruteForce)->Unit(benchmark::kMillisecond);

void RaycastWhileSixtyMove(benchmark::State& state) {
    Debug::SetStderrEnabled(false);
    EngineConfig config;
    config.persistentDataPath = std::filesystem::temp_directory_path() / "townlet-bench-physics";
    Engine e(config);
    std::mt19937 rng(2024);
    BuildBuilding(rng);
    std::vector<Ray> rays = DragRays(rng, 64);
    PhysicsWorld& world = e.GetModule<PhysicsWorld>();
    std::vector<Transform*> movers;
    for (int i = 0; i < 60; ++i)
        movers.push_back(&FindObjectByName("c" + std::to_string(i * 30 + 1))->GetTransform());
    std::vector<Vector3> homes;
    for (Transform* t : movers)
        homes.push_back(t->Position());
    bench::Samples movingTimes, syncedTimes, bruteTimes;
    long long frames = 0, hits = 0;
    auto same = [](const std::optional<RayHit>& a, const std::optional<RayHit>& b) {
        return bool(a) == bool(b) &&
               (!a || (a->collider == b->collider && a->distance == b->distance));
    };
    for (auto _ : state) {
        const Ray& ray = rays[static_cast<std::size_t>(frames) % rays.size()];
        benchmark::DoNotOptimize(world.Raycast(ray, 25.0f));
        benchmark::DoNotOptimize(world.RaycastBruteForce(ray, 25.0f));
        const float s = std::sin(static_cast<float>(frames) * 0.1f);
        for (std::size_t i = 0; i < movers.size(); ++i)
            movers[i]->SetPosition(homes[i] + Vector3(s, 0, 0));
        auto t0 = Clock::now();
        std::optional<RayHit> moving = world.Raycast(ray, 25.0f);
        auto t1 = Clock::now();
        world.SyncNow();
        auto t2 = Clock::now();
        std::optional<RayHit> brute = world.RaycastBruteForce(ray, 25.0f);
        auto t3 = Clock::now();
        std::optional<RayHit> synced = world.Raycast(ray, 25.0f);
        auto t4 = Clock::now();
        movingTimes.Add(t1 - t0);
        bruteTimes.Add(t3 - t2);
        syncedTimes.Add(t4 - t3);
        if (!same(moving, synced) || !same(moving, brute)) {
            state.SkipWithError("the ray after the moves, the synced ray and brute force disagree");
            return;
        }
        hits += moving ? 1 : 0;
        ++frames;
    }
    const double movingTime = movingTimes.Median(), syncedTime = syncedTimes.Median();
    state.counters["moving_us_per_ray"] = movingTime * 1e6;
    state.counters["synced_us_per_ray"] = syncedTime * 1e6;
    state.counters["brute_us_per_ray"] = bruteTimes.Median() * 1e6;
    state.counters["hit_fraction"] = static_cast<double>(hits) / frames;
    state.counters["ratio"] = movingTime / syncedTime;
}
BENCHMARK(RaycastWhileSixtyMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
