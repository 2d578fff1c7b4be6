// One game per data folder: while a game runs, a second one started on the same folder exits at
// once with its own exit code and a clear message, and leaves the folder alone; once the first is
// gone (even killed), the folder is free again.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "AppRun.h"
#include "support/EngineTest.h"

extern char** environ;

namespace {

class DataFolderLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        if (first_ > 0) {
            kill(first_, SIGKILL);
            waitpid(first_, nullptr, 0);
        }
    }
    std::string Folder() const { return (dir_.Path() / "data").string(); }
    /// Starts a game that runs for a long time; returns once it holds the folder's lock.
    bool StartLongGame() {
        std::vector<std::string> args = {TOWNLET_EXE, "--headless", "--offline", "--frames",
                                         "100000000", "--data-dir", Folder()};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&first_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return false;
        const std::string lock = Folder() + "/townlet.lock";
        for (int i = 0; i < 600; ++i) {  // up to a minute under the sanitizers
            const int fd = open(lock.c_str(), O_RDWR);
            if (fd >= 0) {
                const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
                close(fd);  // a lock this test took goes with the descriptor
                if (held)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    RunResult Run(const std::string& arguments) {
        return RunCommand(std::string(TOWNLET_EXE) + " --headless --offline --data-dir '" +
                          Folder() + "' " + arguments + " 2>&1");
    }

    engine::testing::TempDir dir_;
    pid_t first_ = -1;
};

TEST_F(DataFolderLockTest, ASecondGameOnTheSameFolderExitsAndTheFolderIsFreeOnceTheFirstIsGone) {
    ASSERT_TRUE(StartLongGame());
    RunResult second = Run("--frames 5");
    EXPECT_EQ(second.exitCode, 4) << second.output;
    EXPECT_EQ(second.output, "townlet: the data folder '" + Folder() +
                                 "' is in use by another running Townlet; close that one first "
                                 "or choose another folder with --data-dir\n");

    kill(first_, SIGKILL);  // no quit, no unlock: the lock still goes with the process
    waitpid(first_, nullptr, 0);
    first_ = -1;
    RunResult third = Run("--frames 5");
    EXPECT_EQ(third.exitCode, 0) << third.output;
    EXPECT_NE(third.output.find("Townlet ran 5 frames"), std::string::npos) << third.output;
}

}  // namespace
