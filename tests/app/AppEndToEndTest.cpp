// The game executable run headless with input scripts, as `make play` runs it without a display:
// the placeholder button's tap changes its text, screenshots come out at the asked size, and
// script or command-line mistakes fail the run with their reason.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "desktop/PngImage.h"
#include "support/EngineTest.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

class AppEndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    RunResult Run(const std::string& arguments) {
        std::string command = Quote(TOWNLET_EXE) + " --headless --data-dir " +
                              Quote((dir_.Path() / "data").string()) + " " + arguments + " 2>&1";
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return result;
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            result.output.append(buffer, n);
        int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
    std::string Script(const std::string& text) {
        auto path = dir_.Path() / "script.txt";
        std::ofstream(path) << text;
        return Quote(path.string());
    }
    std::filesystem::path Shots() const { return dir_.Path() / "shots"; }

    engine::testing::TempDir dir_;
};

TEST_F(AppEndToEndTest, TappingThePlaceholderButtonChangesItsText) {
    RunResult run =
        Run("--size 640x360 --screenshot-dir " + Quote(Shots().string()) + " --script " +
            Script("wait 0.2\n"
                   "screenshot before\n"
                   "expect-text StatusText Tap the button\n"
                   "tap PlaceholderButton\n"
                   "expect-text StatusText Tapped 1 time\n"
                   "screenshot after\n"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The main scene loads and runs without a single warning or error.
    EXPECT_EQ(run.output.find("[warning]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("TapCounter: Tapped 1 time"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Input script line 5: StatusText reads 'Tapped 1 time'"),
              std::string::npos)
        << run.output;

    std::string error;
    auto before = engine::ReadPngFile(Shots() / "before.png", error);
    ASSERT_TRUE(before) << error;
    auto after = engine::ReadPngFile(Shots() / "after.png", error);
    ASSERT_TRUE(after) << error;
    EXPECT_EQ(after->width, 640);
    EXPECT_EQ(after->height, 360);
    EXPECT_GT(after->DistinctColors(), 20);  // a scene and a UI, not a blank frame
    // The status line's pixels changed with its text; the title bar did not.
    int statusChanged = 0, titleChanged = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            bool changed = before->At(x, y) != after->At(x, y);
            // The status panel spans x 213..427, y 262..292 of the 640 x 360 frame.
            if (y >= 265 && y < 290 && x >= 220 && x < 420)
                statusChanged += changed;
            if (y < 30)
                titleChanged += changed;
        }
    EXPECT_GT(statusChanged, 50);
    EXPECT_EQ(titleChanged, 0);
}

TEST_F(AppEndToEndTest, AFailedCheckFailsTheRun) {
    RunResult run =
        Run("--script " + Script("tap PlaceholderButton\nexpect-text StatusText Nope\n"));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Input script line 2: expect-text StatusText: expected 'Nope', found "
                              "'Tapped 1 time'"),
              std::string::npos)
        << run.output;
}

TEST_F(AppEndToEndTest, BadScriptsAndOptionsAreRefusedBeforeStarting) {
    RunResult script = Run("--script " + Script("wait 1\nfly away\n"));
    EXPECT_EQ(script.exitCode, 2);
    EXPECT_NE(script.output.find("script.txt: line 2: unknown command 'fly'"), std::string::npos)
        << script.output;
    RunResult option = Run("--frames many");
    EXPECT_EQ(option.exitCode, 2);
    EXPECT_NE(option.output.find("townlet: option '--frames' needs a frame count (0 or more)"),
              std::string::npos)
        << option.output;
}

TEST_F(AppEndToEndTest, HeadlessWithoutScriptRunsItsFramesAndQuits) {
    RunResult run = Run("--frames 5 --offline");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Townlet ran 5 frames"), std::string::npos) << run.output;
}

}  // namespace
