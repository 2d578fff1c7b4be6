// The log sinks are buffered: warnings and errors are written at once (with every line before
// them), other lines by the end of the frame, a quarter second after the oldest line held, or when
// the process exits; a long line arrives whole, in order. Both the file and stderr.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/core/Debug.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class LogFileTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debug::SetLogFile(dir_.Path() / "log.txt");
    }
    void TearDown() override {
        Debug::SetLogFile({});
        EngineTest::TearDown();
    }
    std::string OnDisk() const {
        std::ifstream in(dir_.Path() / "log.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    testing::TempDir dir_;
};

TEST_F(LogFileTest, WarningsAtOnceOtherLinesByTheFrameEndLongLinesWhole) {
    Debug::Log("first");
    Debug::LogWarning("careful");
    EXPECT_EQ(OnDisk(), "first\n[warning] careful\n");

    const std::string record = "Saved: {" + std::string(200000, 'x') + "}";
    Debug::Log(record);
    Debug::LogError("failed");
    Debug::Log("after");
    Step();
    EXPECT_EQ(OnDisk(), "first\n[warning] careful\n" + record + "\n[error] failed\nafter\n");
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points the process's stderr at a file while it lives, with the engine's stderr sink on.
class StderrToFile {
  public:
    explicit StderrToFile(const std::filesystem::path& path) {
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 2);
        ::close(fd);
        Debug::SetStderrEnabled(true);
    }
    ~StderrToFile() {
        Debug::SetStderrEnabled(false);
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
    }

  private:
    int saved_ = -1;
};

TEST_F(LogFileTest, StderrHoldsLinesUntilAWarningTheFrameEndOrAQuarterSecond) {
    const auto path = dir_.Path() / "stderr.txt";
    {
        StderrToFile redirect(path);
        Debug::Log("first");
        EXPECT_EQ(ReadAll(path), "");
        Debug::LogWarning("careful");
        EXPECT_EQ(ReadAll(path), "first\n[warning] careful\n");
        Debug::Log("second");
        Step();
        EXPECT_EQ(ReadAll(path), "first\n[warning] careful\nsecond\n");
        Debug::Log("third");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Debug::Log("fourth");  // comes long after the oldest line held
        EXPECT_EQ(ReadAll(path), "first\n[warning] careful\nsecond\nthird\nfourth\n");
        const std::string record = "Saved: {" + std::string(200000, 'x') + "}";
        Debug::Log(record);  // too long to hold
        EXPECT_EQ(ReadAll(path).size(), 44u + record.size() + 1);
    }
}

using LogExitDeathTest = LogFileTest;

TEST_F(LogExitDeathTest, HeldLinesReachStderrOnANormalExit) {
    EXPECT_EXIT(
        {
            Debug::SetStderrEnabled(true);
            Debug::Log("the last line before exit");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "the last line before exit");
}

}  // namespace
}  // namespace engine
