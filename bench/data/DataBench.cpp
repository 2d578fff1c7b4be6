// Data-layer benchmarks, each measured side by side with its baseline and reported as ratios:
//   Instantiate      a 50-object / 150-component tree: Instantiate(template) and Instantiate(prefab
//                    file) against building the same tree with AddComponent and field assignments
//   RecordJson       ToJson + FromJsonOverwrite of a record with 100 nested sub-records (maps and
//                    lists) against nlohmann's own dump + parse of the same text

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

struct Part {
    int id = 0;
    std::string label;
    Vector3 pos;
    // Fields go to the visitor by reference under a string key, so one listing can serve both
    // writing and reading. The keys have to match those NodeJson spells out by hand.
    template <class V>
    void VisitFields(V& v) {
        v("id", id);
        v("label", label);
        v("pos", pos);
    }
};

class Motor : public Component {
  public:
    int speed = 0;
    float torque = 0;
    std::string model;
    Vector3 axis;
    Ref<SceneObject> target;
    std::vector<int> gears;
    template <class V>
    void VisitFields(V& v) {
        v("speed", speed);
        v("torque", torque);
        v("model", model);
        v("axis", axis);
        v("target", target);
        v("gears", gears);
    }
};

class Light : public Component {
  public:
    Color color;
    bool on = false;
    Ref<Motor> motor;
    template <class V>
    void VisitFields(V& v) {
        v("color", color);
        v("on", on);
        v("motor", motor);
    }
};

class Parts : public Component {
  public:
    Part main;
    std::vector<Part> spare;
    template <class V>
    void VisitFields(V& v) {
        v("main", main);
        v("spare", spare);
    }
};

constexpr int kChildren = 7, kGrandChildren = 6;  // 1 + 7 + 42 = 50 objects, 3 components each

// Fills one node, where i is its number in walk order. NodeJson writes the same values as text, so
// change the two together: Outline compares only names and component types, and a difference in
// field values would not stop the benchmark.
void Fill(SceneObject& o, SceneObject& root, int i) {
    // Motor, Light, Parts is also the order in NodeJson. Outline lists components in the order it
    // meets them, so the order counts in the comparison.
    auto* m = o.AddComponent<Motor>();
    m->speed = i;
    m->torque = 1.5f;
    m->model = "M" + std::to_string(i);
    m->axis = {0, 1, 0};
    m->target = &root;
    m->gears = {1, 2, 3};
    auto* l = o.AddComponent<Light>();
    l->color = Color::Red();
    l->on = true;
    l->motor = m;
    auto* p = o.AddComponent<Parts>();
    // Part is filled by position, so this depends on its members staying in the order id, label,
    // pos.
    p->main = {i, "main", {1, 2, 3}};
    p->spare = {{1, "a", {}}, {2, "b", {}}};
}

SceneObject* BuildDirect() {
    SceneObject* root = SceneObject::Create("Root");
    Fill(*root, *root, 0);
    // Numbers run depth first with the root as 0: the first child is 1 and its leaves 2 to 7, the
    // second child is 8, and the last leaf is 49.
    int n = 1;
    for (int c = 0; c < kChildren; ++c) {
        SceneObject* child = SceneObject::Create("Child", &root->GetTransform());
        Fill(*child, *root, n++);
        for (int g = 0; g < kGrandChildren; ++g)
            Fill(*SceneObject::Create("Leaf", &child->GetTransform()), *root, n++);
    }
    return root;
}

// Returns one node as JSON text. The object's id is 1000 + i and its Motor's id is i, so with
// numbers 0 to 49 the two ranges never meet; "target" 1000 is the root and "motor" i is the Motor
// of the same node. Children come in as text already joined with commas, and an empty string
// leaves the key out. Nothing is escaped, so name must not hold quotes or backslashes.
std::string NodeJson(const std::string& name, int i, const std::string& children) {
    return "{\"name\": \"" + name + "\", \"id\": " + std::to_string(1000 + i) +
           ", \"components\": [{\"type\": \"Motor\", \"id\": " + std::to_string(i) +
           ", \"fields\": {\"speed\": " + std::to_string(i) + ", \"torque\": 1.5, \"model\": \"M" +
           std::to_string(i) +
           "\", \"axis\": {\"y\": 1}, \"target\": 1000, \"gears\": [1, 2, 3]}}, {\"type\": "
           "\"Light\", \"fields\": "
           "{\"color\": {\"r\": 1, \"g\": 0, \"b\": 0, \"a\": 1}, \"on\": true, \"motor\": " +
           std::to_string(i) +
           "}}, {\"type\": \"Parts\", \"fields\": {\"main\": {\"id\": " + std::to_string(i) +
           ", \"label\": \"main\", \"pos\": {\"x\": 1, \"y\": 2, \"z\": 3}}, \"spare\": [{\"id\": "
           "1, \"label\": "
           "\"a\"}, {\"id\": 2, \"label\": \"b\"}]}}]" +
           (children.empty() ? "" : ", \"children\": [" + children + "]") + "}";
}

std::string PrefabJson() {
    int n = 1;
    std::string children;
    for (int c = 0; c < kChildren; ++c) {
        // The child takes its number before its leaves do, as in BuildDirect. Taken after the
        // inner loop, the first child would be 7 instead of 1.
        int self = n++;
        std::string leaves;
        for (int g = 0; g < kGrandChildren; ++g)
            leaves += (g ? ", " : "") + NodeJson("Leaf", n++, "");
        children += (c ? ", " : "") + NodeJson("Child", self, leaves);
    }
    return NodeJson("Root", 0, children);
}

// Owns an engine and a temporary folder for one benchmark run; both are gone when it leaves scope.
struct BenchEngine {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "townlet-bench-data";
    std::unique_ptr<Engine> engine;
    BenchEngine() {
        Debug::SetStderrEnabled(false);
        // An ofstream does not create missing folders, so this one must exist before
        // BM_Instantiate writes its prefab there.
        std::filesystem::create_directories(dir / "assets/prefabs");
        EngineConfig config;
        config.persistentDataPath = dir / "data";
        engine = std::make_unique<Engine>(config);
        TypeRegistry& r = TypeRegistry::Current();
        RegisterDataTypes(r);
        // These registered names are the ones NodeJson writes under "type".
        r.Component<Motor>("Motor");
        r.Component<Light>("Light");
        r.Component<Parts>("Parts");
        AssetStore::Current().SetRoot(dir / "assets");
    }
    ~BenchEngine() {
        // The engine goes first because its persistent data path lies inside the folder removed
        // next.
        engine.reset();
        // With an error code, remove_all reports a failed removal here instead of throwing out of
        // the destructor, which would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Each way builds a batch of trees, timed, then the batch is destroyed untimed, so every way
// starts from the same allocator state.
template <class F>
double TimeBatch(F&& make) {
    constexpr int kBatch = 8;
    SceneObject* made[kBatch];
    auto t0 = Clock::now();
    for (auto& m : made)
        m = make();
    auto t1 = Clock::now();
    for (auto* m : made)
        if (m)
            DestroyNow(m);
    // The mean for one tree, so the sums built from it need dividing only by the iteration count.
    return Seconds(t0, t1) / kBatch;
}

// What a built tree holds, for comparing the ways: every object's name (clones keep their
// children's names; the root's " (Clone)" is left out) and component types, in walk order.
std::string Outline(const SceneObject& root) {
    std::string out;
    root.VisitSubtree(true, [&](const SceneObject& o) {
        out += &o == &root ? std::string("root") : o.Name();
        // Dereferencing makes typeid give the component's actual class. The text of name() depends
        // on the compiler, which is enough for comparing trees within one run.
        for (const auto& c : o.Components())
            out += " " + std::string(typeid(*c).name());
        out += "\n";
        return true;
    });
    return out;
}

void BM_Instantiate(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the prefab reference below.
    BenchEngine bench;
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before Load looks for it.
    std::ofstream(bench.dir / "assets/prefabs/Machine.json") << PrefabJson();
    Ref<Prefab> prefab = Resources::Load<Prefab>("Machine");
    SceneObject* original = BuildDirect();
    {
        SceneObject* copied = Instantiate(*original);
        SceneObject* loaded = prefab ? Instantiate(*prefab) : nullptr;
        // The null tests come first, so Outline never gets a missing tree.
        const bool same = copied && loaded && Outline(*copied) == Outline(*original) &&
                          Outline(*loaded) == Outline(*original);
        DestroyNow(copied);
        DestroyNow(loaded);
        if (!same) {
            state.SkipWithError("the copy, the prefab instance and the built tree differ");
            return;
        }
    }
    double direct = 0, copy = 0, fromFile = 0;
    // The library's own time column also includes destroying the batches; the counters below leave
    // that out.
    for (auto _ : state) {
        direct += TimeBatch([] { return BuildDirect(); });
        copy += TimeBatch([&] { return Instantiate(*original); });
        fromFile += TimeBatch([&] { return Instantiate(*prefab); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["direct_us"] = direct / n * 1e6;
    state.counters["copy_us"] = copy / n * 1e6;
    state.counters["prefab_us"] = fromFile / n * 1e6;
    // Above 1 means slower than building directly. The iteration count cancels out, so the raw
    // sums will do.
    state.counters["copy_ratio"] = copy / direct;
    state.counters["prefab_ratio"] = fromFile / direct;
}
BENCHMARK(BM_Instantiate)->Unit(benchmark::kMicrosecond);

struct Entry {
    int Key = 0;
    int Value = 0;
    template <class V>
    void VisitFields(V& v) {
        v("Key", Key);
        v("Value", Value);
    }
};
// A map kept as a plain list of pairs: nothing here looks up keys or rejects duplicates.
struct Map {
    std::vector<Entry> dicts;
    template <class V>
    void VisitFields(V& v) {
        v("dicts", dicts);
    }
};
struct Sub {
    int id = 0;
    std::string name;
    float value = 0;
    Vector3 pos;
    Map counts;
    std::vector<int> list;
    std::vector<std::string> tags;
    template <class V>
    void VisitFields(V& v) {
        v("id", id);
        v("name", name);
        v("value", value);
        v("pos", pos);
        v("counts", counts);
        v("list", list);
        v("tags", tags);
    }
};
struct Record {
    int version = 1;
    std::vector<Sub> subs;
    template <class V>
    void VisitFields(V& v) {
        v("version", version);
        v("subs", subs);
    }
};

void BM_RecordJson(benchmark::State& state) {
    BenchEngine bench;
    Record record;
    for (int i = 0; i < 100; ++i) {
        // Filled by position, in Sub's member order. Multiples of 0.25 up to 24.75 are exact in a
        // float, so value itself brings no rounding into the round trip.
        Sub s{i, "sub " + std::to_string(i), i * 0.25f, {1, 2, 3}, {}, {1, 2, 3, 4, 5}, {"a", "b"}};
        for (int k = 0; k < 5; ++k)
            s.counts.dicts.push_back({k, k * i});
        record.subs.push_back(s);
    }
    // Made once before the loop, so the nlohmann side is not charged for producing its input.
    const std::string text = ToJson(record, true);
    double ours = 0, raw = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        std::string written = ToJson(record, true);
        Record back;
        bool ok = FromJsonOverwrite(written, back);
        auto t1 = Clock::now();
        Json parsed = Json::parse(text);
        std::string dumped = parsed.dump(4);
        auto t2 = Clock::now();
        // Keeps the compiler from dropping the dump, whose result is not used otherwise.
        benchmark::DoNotOptimize(dumped);
        ours += Seconds(t0, t1);
        // Both sums are closed before the check below, so its extra ToJson and parse count towards
        // neither.
        raw += Seconds(t1, t2);
        // Both ways must have read the same document: the record back equals what was written.
        if (!ok || Json::parse(ToJson(back, true)) != parsed) {
            state.SkipWithError("the serialiser's round trip and the plain parse disagree");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["serialiser_us"] = ours / n * 1e6;
    state.counters["nlohmann_us"] = raw / n * 1e6;
    state.counters["ratio"] = ours / raw;
}
BENCHMARK(BM_RecordJson)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which runs the registered benchmarks; it has to stand outside the unnamed
// namespace.
BENCHMARK_MAIN();
