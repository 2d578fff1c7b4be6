// The log file sink is buffered: warnings and errors are on disk at once (with every line
// before them), other lines by the end of the frame; a long line arrives whole, in order.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace
}  // namespace engine
