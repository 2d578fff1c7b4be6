/*
 * Feeds arbitrary bytes to the game's loaders and goes on to use what they produce. Targets lists
 * the entries by name and FindTarget looks one up. Entries that need a running game go through
 * WithEngine, which empties the scratch folders, builds an engine, registers the types, runs the
 * entry's body and quits. Within the body the input must be in place, as a file or a stored text,
 * before the loader under test is called. The script and PNG entries work straight from memory.
 * Scratch folders and the UserData instance outlive a single engine, so they are reset between
 * inputs.
 */
#include "FuzzEntries.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "AppTypes.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UserData.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/desktop/InputScript.h"
#include "platform/desktop/PngImage.h"
#include "platform/media/Media.h"
#include "services/framework/core/GameSettings.h"
#include "services/framework/firebase/RemoteConfigLocalClient.h"
#include "services/framework/utilities/JsonUtils.h"

namespace fuzzing {

namespace {

// Scratch folders made once per process; each input clears them.
struct Folders {
    std::filesystem::path data;
    std::filesystem::path assets;
};

// mkdtemp replaces the six X characters in the buffer it is given, so the path is built in a
// modifiable string and that string is the result. Without a folder no entry can work, so failure
// ends the process.
std::filesystem::path MakeTempFolder(const char* kind) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("townlet-fuzz-") + kind + "-XXXXXX"))
            .string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

const Folders& Scratch() {
    // Created on the first call and then shared, so the paths stay the same for all inputs of the
    // process.
    static const Folders folders = [] {
        Folders f{MakeTempFolder("data"), MakeTempFolder("assets")};
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Scratch().data, ignored);
            std::filesystem::remove_all(Scratch().assets, ignored);
        });
        return f;
    }();
    return folders;
}

// Empties the folder but keeps it, since its path is reused. If it cannot be opened, the iterator
// is already at its end and nothing happens.
void Clear(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    // Clear removes subfolders such as "prefabs" and "resources", so they are made again for each
    // input.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // loader opens it. Binary mode keeps the bytes unchanged.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Passing the length keeps zero bytes inside the input; a string built from the pointer alone
// would stop at the first one.
std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A fresh engine on empty scratch folders, every type of the game registered, logs silent.
template <class Body>
void WithEngine(Body&& body) {
    engine::Debug::SetStderrEnabled(false);
    // Clearing at the start, not at the end, also removes what an interrupted run left behind.
    Clear(Scratch().data);
    Clear(Scratch().assets);
    engine::EngineConfig config;
    config.persistentDataPath = Scratch().data;
    // A fixed seed keeps the engine's random numbers from varying between runs, which helps an
    // input that fails to fail again.
    config.seed = 1;
    engine::Engine engine(config);
    engine::AssetStore::Current().SetRoot(Scratch().assets);
    RegisterAllTypes(engine::TypeRegistry::Current(), engine::AssetStore::Current());
    // The root is set once more because registration is handed the store; whatever it does there,
    // the body starts on the scratch folder.
    engine::AssetStore::Current().SetRoot(Scratch().assets);
    // A return inside a body leaves only that body, so Quit below still runs for rejected input.
    body(engine);
    engine.Quit();
}

}  // namespace

void FuzzPreferences(const std::uint8_t* data, std::size_t size) {
    WithEngine([&](engine::Engine& engine) {
        // The file has to be there before the first read below, or the input would not be what
        // GetString meets.
        WriteFile(Scratch().data / engine::PreferenceStore::kFileName, data, size);
        engine::PreferenceStore::GetString("UserData");
        // Adds a value of its own beside whatever was read, so the save that follows has a change
        // to write.
        engine::PreferenceStore::SetInt("fuzz", 1);
        engine::PreferenceStore::Save();
        engine.Pause(true);
    });
}

void FuzzRecord(const std::uint8_t* data, std::size_t size) {
    WithEngine([&](engine::Engine& engine) {
        // The record is a process-wide instance. It is dropped here so that GameManager starts
        // from the stored text, and again at the end so that nothing built from this input reaches
        // the next.
        UserData::SetInstance(nullptr);
        // The text must be stored before GameManager is added, because that component loads it.
        engine::PreferenceStore::SetString("UserData", Text(data, size));
        engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        engine.StepFrames(2, 1.0f / 60.0f);
        engine.Pause(true);
        UserData::SetInstance(nullptr);
    });
}

void FuzzScene(const std::uint8_t* data, std::size_t size) {
    WithEngine([&](engine::Engine& engine) {
        // The game's own prefabs and resources, when known, so instances in the input expand.
        if (const char* assets = std::getenv("TOWNLET_ASSETS"); assets && *assets)
            engine::AssetStore::Current().SetRoot(assets);
        engine::Scene& scene = engine.CreateScene("Fuzz");
        engine::SceneBuildResult result =
            engine::SceneFile::LoadTextInto(scene, Text(data, size), "scenes/Fuzz.json");
        // A refused scene is an ordinary outcome for arbitrary bytes; frames run only on one that
        // was built.
        if (result.ok)
            engine.StepFrames(2, 1.0f / 60.0f);
    });
}

void FuzzPrefab(const std::uint8_t* data, std::size_t size) {
    WithEngine([&](engine::Engine& engine) {
        WriteFile(Scratch().assets / "prefabs" / "Fuzz.json", data, size);
        std::string why;
        // A failed load and an asset of another type both end as null here, so one test covers
        // them.
        auto* prefab = dynamic_cast<engine::Prefab*>(
            engine::AssetStore::Current().Load(typeid(engine::Prefab), "Fuzz", why));
        if (!prefab)
            return;
        if (engine::SceneObject* first = engine::Instantiate(*prefab)) {
            // Copying the live object is a different path from instantiating the prefab, so both
            // are run before the frames.
            engine::Instantiate(*first);
            engine.StepFrames(2, 1.0f / 60.0f);
        }
    });
}

void FuzzController(const std::uint8_t* data, std::size_t size) {
    WithEngine([&](engine::Engine&) {
        WriteFile(Scratch().assets / "resources" / "Fuzz.json", data, size);
        std::string why;
        engine::AssetStore::Current().Load(typeid(engine::AnimatorController), "Fuzz", why);
    });
}

void FuzzScript(const std::uint8_t* data, std::size_t size) {
    // Parsing needs neither files nor an engine, so this entry skips WithEngine.
    engine::InputScript::Parse(Text(data, size));
}

void FuzzPng(const std::uint8_t* data, std::size_t size) {
    std::string error;
    // Counting colours makes use of the decoded image, so a wrong size or buffer can show up after
    // decoding as well.
    if (auto image = engine::DecodePng(std::span<const std::uint8_t>(data, size), error))
        image->DistinctColors(16);
}

void FuzzSettings(const std::uint8_t* data, std::size_t size) {
    WithEngine([&](engine::Engine&) {
        // The same bytes serve as resource and saved copy. Both files are written before
        // Instance() is called, and the saved copy is then loaded into the object it returns.
        WriteFile(Scratch().assets / "resources" / "GameSettings.json", data, size);
        WriteFile(Scratch().data / "GameSettings.json", data, size);
        Orvik::Core::GameSettings* settings = Orvik::Core::GameSettings::Instance();
        Orvik::Utilities::JsonUtils::LoadFromPersistentData(*settings, "GameSettings.json");
    });
}

void FuzzRemote(const std::uint8_t* data, std::size_t size) {
    WithEngine([&](engine::Engine&) {
        const std::filesystem::path file = Scratch().data / "RemoteConfig.json";
        WriteFile(file, data, size);
        Orvik::Firebase::RemoteConfig::RemoteConfigLocalClient client(file);
        // Fetching and activating come before the reads, so the values pass through the client's
        // full sequence. DoubleValue then converts whatever text the input gave for a key.
        client.FetchAsync(engine::TimeSpan(), [](auto) {});
        client.ActivateAsync([](bool) {});
        for (const char* key : {"interstitial_capping", "fuzz", ""})
            client.GetValue(key).DoubleValue();
    });
}

const FuzzTarget* Targets(std::size_t& count) {
    // Static storage keeps the returned pointer valid for the rest of the process; callers need
    // count, since the array has no end marker.
    static const FuzzTarget targets[] = {
        {"preferences", &FuzzPreferences},
        {"record", &FuzzRecord},
        {"scene", &FuzzScene},
        {"prefab", &FuzzPrefab},
        {"controller", &FuzzController},
        {"script", &FuzzScript},
        {"png", &FuzzPng},
        {"settings", &FuzzSettings},
        {"remote", &FuzzRemote},
    };
    count = std::size(targets);
    return targets;
}

// Names must match exactly, including case; an unknown name gives null, which the caller has to
// handle.
const FuzzTarget* FindTarget(std::string_view name) {
    std::size_t count = 0;
    const FuzzTarget* targets = Targets(count);
    for (std::size_t i = 0; i < count; ++i)
        if (name == targets[i].name)
            return &targets[i];
    return nullptr;
}

}  // namespace fuzzing
