// The game executable. Boots the engine and runs frames headless.
//
// Flags: --frames N (how many frames to run, default 120), --data-dir DIR (the persistent data
// folder), --seed N.

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "core/Core.h"

namespace {

struct Options {
    int frames = 120;
    std::string dataDir;
    std::uint32_t seed = 12345;
};

bool ParseInt(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool hasValue = i + 1 < argc;
        long long number = 0;
        if (arg == "--frames" && hasValue && ParseInt(argv[i + 1], number) && number >= 0) {
            options.frames = static_cast<int>(number);
            ++i;
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--seed" && hasValue && ParseInt(argv[i + 1], number)) {
            options.seed = static_cast<std::uint32_t>(number);
            ++i;
        } else if (arg == "--headless") {
        } else {
            std::cerr << "townlet: unknown or incomplete option '" << arg << "'\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;

    engine::EngineConfig config;
    config.persistentDataPath = options.dataDir;
    config.seed = options.seed;
    engine::Engine engine(config);
    engine::Debug::Log("Townlet " + engine::Application::Version() + " started; data folder " +
                       engine::Application::PersistentDataPath().string());

    constexpr float kFrame = 1.0f / 60.0f;
    for (int i = 0; i < options.frames && !engine::Application::QuitRequested(); ++i)
        engine.Step(kFrame);
    engine.Quit();
    engine::Debug::Log("Townlet ran " + std::to_string(engine::Time::FrameCount()) + " frames");
    return 0;
}
