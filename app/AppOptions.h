#pragma once
// The game executable's command line.
//
//   --headless            no window: frames run back to back at a fixed step (drawn offscreen
//                         only when --screenshot-dir is given)
//   --frames N            stop after N frames (headless default: 120, or the end of --script)
//   --script FILE         play an input script (see platform/desktop/InputScript.h)
//   --screenshot-dir DIR  folder for the script's screenshots (and, headless without a script,
//                         one picture of the last frame)
//   --data-dir DIR        the persistent data folder (default: the user's data folder, Townlet)
//   --seed N              random seed (default 12345)
//   --offline             the internet reads as not reachable
//   --size WxH            window or offscreen size in pixels (default 1280x720)
//   --scene NAME          the scene to open (default MainScene; developers' scenes such as
//                         DebugTools are opened only this way)

#include <cstdint>
#include <filesystem>
#include <string>

/// Parsed command line.
struct AppOptions {
    bool headless = false;
    int frames = -1;  ///< -1: no limit given.
    std::filesystem::path script;
    std::filesystem::path screenshotDir;
    std::filesystem::path dataDir;
    std::uint32_t seed = 12345;
    bool offline = false;
    int width = 1280;
    int height = 720;
    std::string scene = "MainScene";
    bool help = false;
};

/// Parses argv; false with error naming the bad option.
bool ParseAppOptions(int argc, char** argv, AppOptions& options, std::string& error);
/// The usage text.
const char* AppUsage();
