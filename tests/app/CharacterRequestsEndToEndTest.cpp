// The home building's characters as a player sees them come to life: the first asks for food with
// a bubble and an asking face, the others sit and lie in their postures, and their idle clips
// move them on from one moment to the next.

#include "AppRun.h"

namespace {

const std::string kScript = std::string(kEnterHome) +
                            "screenshot home-request\n"
                            "wait 0.5\n"
                            "screenshot home-later\n"
                            "quit\n";

TEST_F(AppEndToEndTest, AHomeCharacterAsksForFoodAndTheIdlePosesMove) {
    RunResult run = RunScript(kScript);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("---SwicthEmotion"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("start anim"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("has no state"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no animator controller"), std::string::npos) << run.output;
    std::string error;
    auto before = engine::ReadPngFile(Shots() / "home-request.png", error);
    ASSERT_TRUE(before) << error;
    auto after = engine::ReadPngFile(Shots() / "home-later.png", error);
    ASSERT_TRUE(after) << error;
    EXPECT_GT(ChangedPixels(*before, *after), 0) << "the idle clips did not move the characters";
}

}  // namespace
