// Save benchmark: the player record grown to 80 characters and 400 items (80 own characters with
// their clothing, 80 characters placed over four buildings, 400 unlocked clothing items and 400
// unlocked building objects), saved the way a pause saves it: GameManager's pause save (the
// record's text into the preference store, its log line, then the record file "UserData.json" and
// the store's file "Preferences.json" written in one durable batch).
//
// Side by side in one run, alternating each iteration:
//   engine    Engine::Pause(true) with the game manager in the scene (the whole pause save), and
//             the same save step by step for its split: build-text (text, store, log line),
//             prefs-text (the store's file text, which carries the record's text escaped),
//             write-files (both files in one batch)
//   baseline  the save as it was first written, kept here as functions: the record built as a
//             JSON tree and dumped, each file written with a file sync, a rename and a folder sync;
//             its split: build-text, write-record-file, prefs-text, write-preference-file
//   previous  the save before the batched write, kept here for the side by side: the record file
//             written, flushed and renamed, then the store's file, sharing one folder sync
// Both must write the same bytes, and the files read back must give the record that was saved.
// Every figure is the median over the iterations (the shared disk has bursts). A second pause with
// nothing changed since the first (a pause, then a quit) is reported beside the baseline's save of
// the same record again.
//
// The data folder is TOWNLET_BENCH_DIR when set, else the system's temporary folder: a folder in
// memory hides what the syncs cost, so point it at the disk the game's data lives on.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/FoundationTypes.h"
#include "foundation/framework/JsonHandle.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UserData.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kCharacters = 80;
constexpr int kItems = 400;
constexpr int kBuildings = 4;
constexpr const char* kRecordKey = "UserData";
constexpr const char* kRecordFile = "UserData.json";

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

fs::path BenchFolder() {
    const char* dir = std::getenv("TOWNLET_BENCH_DIR");
    return (dir && *dir ? fs::path(dir) : fs::temp_directory_path()) / "townlet-bench-save";
}

// A record such as a long-played game holds.
void Grow(UserData& data) {
    data.gold = 123456;
    for (int i = 0; i < kCharacters; ++i) {
        auto c = Tessik::Shared<CharacterInfor>::Make();
        c->characterID = i;
        c->userCharacter = true;
        c->bodySize = i % 2 ? BodySize::Small : BodySize::Big;
        c->bodyColorID = i % 7;
        c->hairColorID = i % 5;
        c->leftHandObj = i % 3 ? -1 : 1000 + i;
        for (int k = 0; k < 6; ++k)
            c->clothingDict.Add(static_cast<CustomType>(k * 2), 100 * k + i);
        data.characterData.characterInfors.push_back(c);
    }
    for (int b = 0; b < kBuildings; ++b) {
        auto map = Tessik::Shared<MapData>::Make();
        for (int i = 0; i < kCharacters / kBuildings; ++i)
            map->characterInMap.emplace_back(
                i % 2 == 0, i, engine::Vector3{i * 0.37f - 4.1f, 0.0f, b * 1.3f - 2.25f},
                engine::Vector3{0, i * 17.5f, 0}, static_cast<MainAnimType>(i % 3),
                "Idle_" + std::to_string(i % 4), i % 3 ? -1 : i);
        data.mapData.Add("MapHome" + std::to_string(b), map);
        data.unlockedMaps.push_back("MapHome" + std::to_string(b));
        data.playTimeInBuilding.Add("MapHome" + std::to_string(b), 600 * b + 17);
    }
    for (int i = 0; i < kItems; ++i) {
        data.unlockedClothing.push_back("Shirt" + std::to_string(i));
        data.itemInBuilding.push_back(5000 + i);
    }
    for (int i = 0; i < 12; ++i)
        data.characterAnimationUnlocked.push_back("Dance_" + std::to_string(i));
    data.lastDayLogin = "2026-12-28T03:00:00.0000000+07:00";
}

// The durable write as first written: temp file, write, file sync, rename, folder sync.
bool BaselineWrite(const fs::path& file, std::string_view text) {
    const fs::path temp = fs::path(file) += ".baseline.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (!ok || ec)
        return false;
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string BaselineDump(const engine::Json& value) {
    return value.dump(4, ' ', false, engine::Json::error_handler_t::replace);
}

struct Split {
    double build = 0, record = 0, prefsText = 0, prefs = 0;
    double Total() const { return build + record + prefsText + prefs; }
};

// The save as first written, into its own folder, with a store of its own holding the same
// values as the engine's.
struct BaselineSave {
    fs::path dir;
    engine::Json store = engine::Json::object();
    std::string lastText;
    Split Save(const UserData& data) {
        auto t0 = Clock::now();
        engine::FieldWriteContext ctx(engine::FieldMode::Record);
        std::string text = BaselineDump(engine::WriteRecord(const_cast<UserData&>(data), ctx));
        store[kRecordKey] = text;
        engine::Debug::Log("Đã lưu vào PreferenceStore với khóa 'UserData': " + text);
        auto t1 = Clock::now();
        const bool recordOk = BaselineWrite(dir / kRecordFile, text);
        auto t2 = Clock::now();
        const std::string storeText = BaselineDump(store);
        auto t3 = Clock::now();
        const bool prefsOk = BaselineWrite(dir / "Preferences.json", storeText);
        auto t4 = Clock::now();
        lastText = recordOk && prefsOk ? std::move(text) : std::string();
        return {Seconds(t0, t1), Seconds(t1, t2), Seconds(t2, t3), Seconds(t3, t4)};
    }
};

struct SaveBench {
    fs::path dir = BenchFolder();
    std::unique_ptr<engine::Engine> engine;
    GameManager* manager = nullptr;
    SaveBench() {
        engine::Debug::SetStderrEnabled(false);
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir / "baseline");
        engine::EngineConfig config;
        config.persistentDataPath = dir / "engine";
        engine = std::make_unique<engine::Engine>(config);
        RegisterFoundationTypes(engine::TypeRegistry::Current());
        UserData::SetInstance(nullptr);
        engine::Debug::SetLogFile(dir / "townlet.log");  // the game logs to a file as well
        auto* obj = engine::SceneObject::Create("GameManager");
        manager = obj->AddComponent<GameManager>();
        Grow(UserData::Instance());
    }
    ~SaveBench() {
        engine::Debug::SetLogFile({});
        UserData::SetInstance(nullptr);  // a new record reads the engine's clock
        engine.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The log file grows by the record's text on every save; start it again now and then.
    void TrimLog() {
        engine::Debug::SetLogFile({});
        std::error_code ec;
        fs::remove(dir / "townlet.log", ec);
        engine::Debug::SetLogFile(dir / "townlet.log");
    }
};

// The engine's save step by step, as GameManager's pause save runs it (the store's file text as
// the store builds it); the record counts the write of both files.
Split EngineSaveSplit(const UserData& data, const engine::PreferenceStoreModule& store) {
    auto t0 = Clock::now();
    std::string text = engine::ToJson(data, true);
    engine::PreferenceStore::SetString(kRecordKey, text);
    engine::Debug::Log("Đã lưu vào PreferenceStore với khóa 'UserData': " + text);
    auto t1 = Clock::now();
    const std::string storeText = engine::DumpJson(store.Values(), true);
    auto t2 = Clock::now();
    const engine::FileText both[] = {{kRecordFile, text},
                                     {engine::PreferenceStore::kFileName, storeText}};
    const std::vector<engine::FileResult> written = engine::Files::WriteAllTexts(both);
    auto t3 = Clock::now();
    if (!written[0] || !written[1])
        return {-1, -1, -1, -1};
    return {Seconds(t0, t1), Seconds(t2, t3), Seconds(t1, t2), 0};
}

// The durable write before the batched one: temp file, write, data sync, rename (the folder
// sync is the caller's, one for both files).
bool PreviousWrite(const fs::path& file, std::string_view text) {
    const fs::path temp = fs::path(file) += ".previous.tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = ::fdatasync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    fs::rename(temp, file, ec);
    return ok && !ec;
}

// The save before the batched write: each file flushed and renamed on its own, one folder sync.
Split PreviousSaveSplit(const UserData& data, const engine::PreferenceStoreModule& store,
                        const fs::path& dir) {
    auto t0 = Clock::now();
    std::string text = engine::ToJson(data, true);
    engine::PreferenceStore::SetString(kRecordKey, text);
    engine::Debug::Log("Đã lưu vào PreferenceStore với khóa 'UserData': " + text);
    auto t1 = Clock::now();
    const bool recordOk = PreviousWrite(dir / kRecordFile, text);
    auto t2 = Clock::now();
    const std::string storeText = engine::DumpJson(store.Values(), true);
    auto t3 = Clock::now();
    const bool prefsOk = PreviousWrite(dir / engine::PreferenceStore::kFileName, storeText);
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    auto t4 = Clock::now();
    if (!recordOk || !prefsOk)
        return {-1, -1, -1, -1};
    return {Seconds(t0, t1), Seconds(t1, t2), Seconds(t2, t3), Seconds(t3, t4)};
}

// What a fresh run would load from the files of a folder: the record file and the preference
// store's copy both read back, populated into a new record and written again.
bool ReadsBackAs(const fs::path& folder, const std::string& saved) {
    const engine::FileResult file = engine::Files::ReadAllText(folder / kRecordFile);
    const engine::FileResult prefs = engine::Files::ReadAllText(folder / "Preferences.json");
    if (!file || !prefs || file.text != saved)
        return false;
    const engine::JsonParseResult store = engine::ParseJson(prefs.text);
    if (!store.ok || !store.value.is_object() || !store.value.contains(kRecordKey) ||
        store.value[kRecordKey] != saved)
        return false;
    UserData back;
    back.lastDayLogin.clear();
    return engine::FromJsonOverwrite(file.text, back) && engine::ToJson(back, true) == saved;
}

std::optional<bool> SameFile(const fs::path& a, const fs::path& b, const char* name) {
    const engine::FileResult x = engine::Files::ReadAllText(a / name);
    const engine::FileResult y = engine::Files::ReadAllText(b / name);
    if (!x || !y)
        return std::nullopt;
    return x.text == y.text;
}

// The middle of a series: the shared disk has bursts that a mean would carry into every figure.
double MedianMs(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2] * 1e3;
}

void BM_GrownRecordSave(benchmark::State& state) {
    SaveBench bench;
    UserData& data = UserData::Instance();
    BaselineSave baseline{bench.dir / "baseline", engine::Json::object(), {}};
    baseline.store = bench.engine->GetModule<engine::PreferenceStoreModule>().Values();
    std::vector<double> pause, unchangedPause, baseUnchanged, build, write, prefsText, total,
        baseBuild, baseRecord, basePrefsText, basePrefs, baseTotal, prevTotal;
    const auto& store = bench.engine->GetModule<engine::PreferenceStoreModule>();
    std::size_t bytes = 0;
    int n = 0;
    for (auto _ : state) {
        // Time passes between saves, so every save writes a changed record.
        data.playTime += 1.25f;
        auto t0 = Clock::now();
        bench.engine->Pause(true);
        auto t1 = Clock::now();
        bench.engine->Pause(false);
        const std::string pauseText = engine::PreferenceStore::GetString(kRecordKey);
        // A second pause with nothing changed (a pause, then a quit): the store's file stays.
        auto t2 = Clock::now();
        bench.engine->Pause(true);
        auto t3 = Clock::now();
        bench.engine->Pause(false);

        data.playTime += 1.25f;
        const Split p = PreviousSaveSplit(data, store, bench.dir / "engine");
        data.playTime += 1.25f;
        const Split e = EngineSaveSplit(data, store);
        const Split b = baseline.Save(data);
        const Split bAgain = baseline.Save(data);
        const std::string engineText = engine::PreferenceStore::GetString(kRecordKey);
        if (e.build < 0 || p.build < 0 || baseline.lastText.empty() ||
            engineText != baseline.lastText || pauseText.empty()) {
            state.SkipWithError("a save failed, or the engine and the baseline wrote other bytes");
            return;
        }
        // The round trip, checked on the first iterations and now and then after.
        if (n < 3 || n % 25 == 0) {
            if (!ReadsBackAs(bench.dir / "engine", engineText) ||
                !ReadsBackAs(baseline.dir, baseline.lastText) ||
                SameFile(bench.dir / "engine", baseline.dir, "Preferences.json") != true) {
                state.SkipWithError("a saved file does not read back as the record saved");
                return;
            }
        }
        bytes = engineText.size();
        pause.push_back(Seconds(t0, t1));
        unchangedPause.push_back(Seconds(t2, t3));
        baseUnchanged.push_back(bAgain.Total());
        build.push_back(e.build), write.push_back(e.record), prefsText.push_back(e.prefsText);
        total.push_back(e.Total());
        prevTotal.push_back(p.Total());
        baseBuild.push_back(b.build), baseRecord.push_back(b.record);
        basePrefsText.push_back(b.prefsText), basePrefs.push_back(b.prefs);
        baseTotal.push_back(b.Total());
        if (++n % 20 == 0)
            bench.TrimLog();
    }
    const double baseMs = MedianMs(baseTotal);
    state.counters["record_kB"] = bytes / 1024.0;
    state.counters["pause_ms"] = MedianMs(pause);
    state.counters["eng_build_ms"] = MedianMs(build);
    state.counters["eng_prefs_text_ms"] = MedianMs(prefsText);
    state.counters["eng_write_both_ms"] = MedianMs(write);
    state.counters["eng_total_ms"] = MedianMs(total);
    state.counters["base_build_ms"] = MedianMs(baseBuild);
    state.counters["base_record_ms"] = MedianMs(baseRecord);
    state.counters["base_prefs_text_ms"] = MedianMs(basePrefsText);
    state.counters["base_prefs_ms"] = MedianMs(basePrefs);
    state.counters["base_total_ms"] = baseMs;
    state.counters["pause_ratio"] = MedianMs(pause) / baseMs;
    state.counters["split_ratio"] = MedianMs(total) / baseMs;
    state.counters["prev_total_ms"] = MedianMs(prevTotal);
    state.counters["prev_ratio"] = MedianMs(prevTotal) / baseMs;
    state.counters["unchanged_pause_ms"] = MedianMs(unchangedPause);
    state.counters["base_unchanged_ms"] = MedianMs(baseUnchanged);
    state.counters["unchanged_ratio"] = MedianMs(unchangedPause) / MedianMs(baseUnchanged);
}
BENCHMARK(BM_GrownRecordSave)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
