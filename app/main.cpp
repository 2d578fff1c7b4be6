// The game executable: registers every type, loads "MainScene" (or the scene --scene names) and
// runs it in a window (the mouse is the finger) or headless, optionally driven by an input
// script. Flags: see AppOptions.h. Exit codes: 0 done, 1 the scene could not load or a script
// check failed, 2 bad command line or script, 3 no display for a window, 4 the data folder is in
// use by another running game.

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "AppOptions.h"
#include "AppTypes.h"
#include "DataFolderLock.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/desktop/Desktop.h"
#include "platform/services/Services.h"

namespace {

constexpr int kHeadlessDefaultFrames = 120;
constexpr int kExitDataFolderInUse = 4;
constexpr float kHeadlessFrame = 1.0f / 60.0f;

void PointAssetsFolder() {
    // An explicit $TOWNLET_ASSETS wins (the data layer reads it); else the source tree's.
    if (const char* env = std::getenv("TOWNLET_ASSETS"); env && *env)
        return;
    engine::AssetStore::Current().SetRoot(TOWNLET_ASSETS_DIR);
}

// Headless without drawing: frames back to back at a fixed step.
int RunPlain(engine::Engine& engine, engine::ScriptRunner* script, int maxFrames) {
    if (!script && maxFrames < 0)
        maxFrames = kHeadlessDefaultFrames;
    int frames = 0;
    while (!engine::Application::QuitRequested() && !engine.HasEnded()) {
        if (maxFrames >= 0 && frames >= maxFrames)
            break;
        if (script && !script->BeforeFrame(kHeadlessFrame) && maxFrames < 0)
            break;
        if (engine::Application::QuitRequested())
            break;
        engine.Step(kHeadlessFrame);
        ++frames;
    }
    engine.Quit();
    return frames;
}

engine::FrontEndOptions FrontEndOptionsFor(const AppOptions& options) {
    engine::FrontEndOptions fe;
    fe.mode = options.headless ? engine::FrontEndMode::Offscreen : engine::FrontEndMode::Window;
    fe.width = options.width;
    fe.height = options.height;
    fe.assetsRoot = engine::AssetStore::Current().Root();
    fe.screenshotDir = options.screenshotDir;
    return fe;
}

void WriteLastFrame(const engine::DesktopFrontEnd& frontEnd, const std::filesystem::path& dir) {
    std::string error;
    std::filesystem::path file = dir / "last-frame.png";
    auto frame = frontEnd.Capture();
    if (frame && engine::WritePngFile(file, *frame, error))
        engine::Debug::Log("Screenshot written: " + file.string());
    else
        engine::Debug::LogError("Screenshot not written: " +
                                (error.empty() ? file.string() : error));
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseAppOptions(argc, argv, options, error)) {
        std::cerr << "townlet: " << error << "\n" << AppUsage();
        return 2;
    }
    if (options.help) {
        std::cout << AppUsage();
        return 0;
    }
    std::optional<engine::ScriptParseResult> script;
    if (!options.script.empty()) {
        script = engine::InputScript::Load(options.script);
        if (!script->ok) {
            for (const auto& e : script->errors)
                std::cerr << "townlet: " << e << "\n";
            return 2;
        }
    }
    if (!options.headless && !engine::DesktopFrontEnd::DisplayAvailable()) {
        std::cerr << "townlet: no display available (run with --headless)\n";
        return 3;
    }

    engine::EngineConfig config;
    config.persistentDataPath = options.dataDir;
    config.seed = options.seed;
    engine::Engine engine(config);
    // Before anything reads or writes the folder: a second game there would lose saves.
    DataFolderLock folderLock;
    const std::filesystem::path dataFolder = engine::Application::PersistentDataPath();
    switch (folderLock.Take(dataFolder, error)) {
        case DataFolderLock::Outcome::Held:
            break;
        case DataFolderLock::Outcome::InUse:
            std::cerr << "townlet: the data folder '" << dataFolder.string()
                      << "' is in use by another running Townlet; close that one first or "
                         "choose another folder with --data-dir\n";
            return kExitDataFolderInUse;
        case DataFolderLock::Outcome::Unavailable:
            // A folder that cannot hold the lock file cannot hold saves either; the save errors
            // will say so. Play goes on.
            engine::Debug::LogWarning("Data folder not locked: " + error);
            break;
    }
    if (options.offline)
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    PointAssetsFolder();
    // The sample answers of the simulated services ship with the game; a data-folder copy wins.
    engine::services::ServiceHub::Current().SetShippedSettings(
        engine::AssetStore::Current().Root() / "settings" /
        engine::services::ServiceHub::kSettingsFile);
    RegisterAllTypes(engine::TypeRegistry::Current(), engine::AssetStore::Current());
    engine::Debug::Log("Townlet " + engine::Application::Version() + " started; data folder " +
                       engine::Application::PersistentDataPath().string());

    std::unique_ptr<engine::DesktopFrontEnd> frontEnd;
    if (!options.headless || !options.screenshotDir.empty()) {
        frontEnd = std::make_unique<engine::DesktopFrontEnd>(engine, FrontEndOptionsFor(options));
        if (!frontEnd->Open(error)) {
            std::cerr << "townlet: " << error << "\n";
            return options.headless ? 1 : 3;
        }
    }
    if (!engine::SceneManager::LoadScene(options.scene)) {
        std::cerr << "townlet: the scene '" << options.scene << "' could not be loaded\n";
        return 1;
    }

    std::unique_ptr<engine::ScriptRunner> runner;
    if (script) {
        runner = std::make_unique<engine::ScriptRunner>(
            script->commands, [&frontEnd](const std::string& name) {
                if (frontEnd)
                    frontEnd->RequestScreenshot(name);
                else
                    engine::Debug::LogWarning("Screenshot '" + name +
                                              "' skipped: no screenshot folder");
            });
    }
    int frames = frontEnd ? frontEnd->Run(runner.get(), options.frames)
                          : RunPlain(engine, runner.get(), options.frames);
    if (frontEnd && options.headless && !runner)
        WriteLastFrame(*frontEnd, options.screenshotDir);
    engine.Quit();
    engine::Debug::Log("Townlet ran " + std::to_string(frames) + " frames");
    int failures = runner ? runner->Failures() : 0;
    if (failures > 0) {
        std::cerr << "townlet: " << failures << " input script check(s) failed\n";
        return 1;
    }
    return 0;
}
