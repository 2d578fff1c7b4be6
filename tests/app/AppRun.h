#pragma once
// Runs the game executable headless with an input script in a fresh data folder, for the
// end-to-end tests: each test file holds one area of the game as a player sees it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/desktop/PngImage.h"
#include "support/EngineTest.h"

namespace townlet_e2e {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

inline std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs a shell command line and collects what it writes; exitCode is -1 when it could not be
// started or did not exit by itself.
inline RunResult RunCommand(const std::string& command) {
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class AppEndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Runs the game; unless the test asked for the shipped service answers (or wrote its own
    // settings file), the simulated services answer with their defaults (no ad ever fills).
    RunResult Run(const std::string& arguments) {
        const std::filesystem::path settings = DataFolder() / "SimulatedServices.json";
        if (!shippedServices_ && !std::filesystem::exists(settings)) {
            std::filesystem::create_directories(DataFolder());
            std::ofstream(settings) << "{}\n";
        }
        return RunCommand(Quote(TOWNLET_EXE) + " --headless --data-dir " +
                          Quote(DataFolder().string()) + " " + arguments + " 2>&1");
    }
    // Runs the game at 640 x 360 with the input script text, screenshots going to Shots().
    RunResult RunScript(const std::string& text) {
        return Run("--size 640x360 --screenshot-dir " + Quote(Shots().string()) + " --script " +
                   Script(text));
    }
    // Runs the shipped demo script at 640 x 360 with the shipped service answers (the demo meets
    // the sample advertisements), screenshots going to Shots(); without TOWNLET_ASSETS the test
    // fails and the result reads as not started.
    RunResult RunDemo() {
        UseShippedServices();
        const char* assets = std::getenv("TOWNLET_ASSETS");
        EXPECT_NE(assets, nullptr);
        if (!assets)
            return {};
        const std::filesystem::path demo = std::filesystem::path(assets) / "scripts" / "demo.txt";
        return Run("--size 640x360 --screenshot-dir " + Quote(Shots().string()) + " --script " +
                   Quote(demo.string()));
    }
    std::string Script(const std::string& text) {
        auto path = dir_.Path() / "script.txt";
        std::ofstream(path) << text;
        return Quote(path.string());
    }
    std::filesystem::path Shots() const { return dir_.Path() / "shots"; }
    // Runs the game like RunScript and expects it to end cleanly: exit code 0, no error line.
    RunResult RunCleanScript(const std::string& text) {
        RunResult run = RunScript(text);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        return run;
    }
    // The screenshot the script took as "screenshot name"; a missing or unreadable one fails the
    // test and reads as none.
    std::optional<engine::PngImage> Screenshot(const std::string& name) const {
        std::string error;
        auto image = engine::ReadPngFile(Shots() / (name + ".png"), error);
        if (!image)
            ADD_FAILURE() << name << ": " << error;
        return image;
    }
    std::filesystem::path DataFolder() const { return dir_.Path() / "data"; }
    // Lets the shipped sample answers of the simulated services (assets/settings/) apply.
    void UseShippedServices() { shippedServices_ = true; }

    engine::testing::TempDir dir_;
    bool shippedServices_ = false;
};

// Pixels that differ between two frames of the same size.
inline int ChangedPixels(const engine::PngImage& a, const engine::PngImage& b) {
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            changed += a.At(x, y) != b.At(x, y);
    return changed;
}

// Pixels that differ between two frames inside a square of half-size r around (cx, cy)
// (image pixels, origin top-left; the part outside the frame counts nothing).
inline int ChangedNear(const engine::PngImage& a, const engine::PngImage& b, int cx, int cy,
                       int r) {
    int changed = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if (x >= 0 && y >= 0 && x < a.width && y < a.height)
                changed += a.At(x, y) != b.At(x, y);
    return changed;
}

// From the opening into the home building, its room shown.
inline constexpr const char* kEnterHome =
    "wait 10\n"
    "tap HomeBuildingButton\n"
    "wait 3\n";
// In the home building, a drag across the floor that pans the camera to the right end of its
// rail, where the room's coordinates of the furniture tests hold.
inline constexpr const char* kPanToRightEnd =
    "press 1300 250\nmove 1200 250\nmove 1100 250\nmove 1000 250\n"
    "move 900 250\nmove 800 250\nmove 700 250\nrelease\n"
    "wait 1\n";

// A first game's tutorial as a player finishes it, from the town after the opening: into the home
// building and back (kTutorialHomeVisit), then two pages, the login claim and its last step
// (kTutorialAfterHome). Until it ends only the home building answers in town.
inline constexpr const char* kTutorialHomeVisit =
    "tap HomeBuildingButton\n"
    "wait 3\n"
    "tap BackButton\n"
    "wait 3\n";
inline constexpr const char* kTutorialAfterHome =
    "tap NextButton\n"
    "wait 1\n"
    "tap NextButton\n"
    "wait 1.5\n"
    "tap ClaimButton\n"
    "wait 1\n"
    "tap DailyQuestPanel/Base/CloseButton\n"
    "wait 1\n"
    "tap-at 960 60\n"
    "wait 1\n";

}  // namespace townlet_e2e

using townlet_e2e::AppEndToEndTest;
using townlet_e2e::ChangedNear;
using townlet_e2e::ChangedPixels;
using townlet_e2e::kEnterHome;
using townlet_e2e::kPanToRightEnd;
using townlet_e2e::kTutorialAfterHome;
using townlet_e2e::kTutorialHomeVisit;
using townlet_e2e::Quote;
using townlet_e2e::RunCommand;
using townlet_e2e::RunResult;
