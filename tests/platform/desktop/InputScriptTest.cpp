// Input script parsing: what each line becomes, and errors that name the line.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/InputScript.h"

namespace engine {
namespace {

// Each line is parsed as a script of its own, so the command's line number has to be 1 in every
// case.
TEST(InputScriptTest, ParsesEveryCommand) {
    // Members left out of a case keep their defaults, so the checks also prove that a command
    // leaves the fields it does not use at zero or empty.
    struct Case {
        std::string line;
        ScriptOp op;
        double seconds = 0;
        int frames = 0;
        Vector2 position;
        std::string name;
        std::string text;
    };
    // The less obvious rules: extra blanks around words are ignored, and x = 1920 is still inside
    // the screen. A tap name runs to the end of the line, so it may contain spaces. In expect-text
    // the first word is the widget and the rest is the text: "Gold" and "1 250 vàng". With no
    // rest, the expected text is empty.
    std::vector<Case> cases = {
        {"wait 0.5", ScriptOp::Wait, 0.5},
        {"wait 0", ScriptOp::Wait, 0},
        {"frames 12", ScriptOp::Frames, 0, 12},
        {"press 960 540", ScriptOp::Press, 0, 0, {960, 540}},
        {"  move   1920 0  ", ScriptOp::Move, 0, 0, {1920, 0}},
        {"tap-at 10.5 20.25", ScriptOp::TapAt, 0, 0, {10.5f, 20.25f}},
        {"release", ScriptOp::Release},
        {"tap PlayButton", ScriptOp::Tap, 0, 0, {}, "PlayButton"},
        {"tap Canvas/Bar/Play Button", ScriptOp::Tap, 0, 0, {}, "Canvas/Bar/Play Button"},
        {"screenshot 01-start_a.b", ScriptOp::Screenshot, 0, 0, {}, "01-start_a.b"},
        {"expect-text Gold 1 250 vàng", ScriptOp::ExpectText, 0, 0, {}, "Gold", "1 250 vàng"},
        {"expect-text Empty", ScriptOp::ExpectText, 0, 0, {}, "Empty", ""},
        {"quit", ScriptOp::Quit},
        {"pause", ScriptOp::Pause},
        {"resume", ScriptOp::Resume},
    };
    for (const Case& c : cases) {
        auto result = InputScript::Parse(c.line);
        // Guards the access to commands[0] below, and prints the first parse error if there is
        // one.
        ASSERT_TRUE(result.ok) << c.line << ": " << (result.errors.empty() ? "" : result.errors[0]);
        ASSERT_EQ(result.commands.size(), 1u) << c.line;
        const ScriptCommand& command = result.commands[0];
        EXPECT_EQ(command.op, c.op) << c.line;
        EXPECT_EQ(command.line, 1) << c.line;
        EXPECT_DOUBLE_EQ(command.seconds, c.seconds) << c.line;
        EXPECT_EQ(command.frames, c.frames) << c.line;
        EXPECT_EQ(command.position, c.position) << c.line;
        EXPECT_EQ(command.name, c.name) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
    }
}

// Places each bad line in the middle of an otherwise good script, to check the message together
// with its line number.
TEST(InputScriptTest, BadLinesAreReportedWithTheirLineNumbers) {
    struct Case {
        std::string line;
        std::string error;
    };
    // Some cases sit right beside a valid one. "wait nan" is refused although C number parsing
    // accepts it, and "wait 1s" because of the trailing letter. 1921 is one past the last allowed
    // x. A screenshot name may contain dots but not start with one, and slashes are refused. A
    // bare "expect-text" fails, while a widget name without a text is fine.
    std::vector<Case> cases = {
        {"jump 1 2", "unknown command 'jump'"},
        {"wait", "wait needs one number of seconds (0 or more)"},
        {"wait -1", "wait needs one number of seconds (0 or more)"},
        {"wait 1s", "wait needs one number of seconds (0 or more)"},
        {"wait nan", "wait needs one number of seconds (0 or more)"},
        {"frames 1.5", "frames needs one whole number (0 or more)"},
        {"press 10", "press needs two numbers: x y"},
        {"press 10 20 30", "press needs two numbers: x y"},
        {"move a b", "move needs two numbers: x y"},
        {"press 1921 5", "press point is outside the 1920 x 1080 reference screen"},
        {"tap-at 5 -1", "tap-at point is outside the 1920 x 1080 reference screen"},
        {"release now", "release takes no arguments"},
        {"quit 0", "quit takes no arguments"},
        {"pause 2", "pause takes no arguments"},
        {"tap", "tap needs a widget name"},
        {"screenshot", "screenshot needs a name of letters, digits, '-', '_' and '.'"},
        {"screenshot ../escape", "screenshot needs a name of letters, digits, '-', '_' and '.'"},
        {"screenshot a/b", "screenshot needs a name of letters, digits, '-', '_' and '.'"},
        {"screenshot .hidden", "screenshot needs a name of letters, digits, '-', '_' and '.'"},
        {"expect-text", "expect-text needs a widget name and a text"},
    };
    for (const Case& c : cases) {
        // Two good lines, a comment and a blank line before: the error names line 5.
        std::string text = "wait 1\n# a comment\n\npress 1 1\n" + c.line + "\nrelease\n";
        auto result = InputScript::Parse(text);
        EXPECT_FALSE(result.ok) << c.line;
        // One bad line voids the whole script: the wait, press and release around it are good, yet
        // no command is returned.
        EXPECT_TRUE(result.commands.empty()) << c.line;
        // Exactly one error, so the bad line does not upset the parsing of the release after it.
        ASSERT_EQ(result.errors.size(), 1u) << c.line;
        EXPECT_EQ(result.errors[0], "line 5: " + c.error);
    }
}

TEST(InputScriptTest, ReportsEveryBadLineAndSkipsCommentsAndCarriageReturns) {
    auto result = InputScript::Parse("wait 1\r\n  # note\r\nfly\r\n\r\nrelease\r\nsing\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errors, (std::vector<std::string>{"line 3: unknown command 'fly'",
                                                       "line 6: unknown command 'sing'"}));
    auto good = InputScript::Parse("# only comments\n\n");
    // A script without commands is valid, so an empty command list alone does not mean failure.
    EXPECT_TRUE(good.ok);
    EXPECT_TRUE(good.commands.empty());
}

TEST(InputScriptTest, MissingFileIsOneError) {
    auto result = InputScript::Load("/nonexistent/script.txt");
    EXPECT_FALSE(result.ok);
    // No line was read, so the path takes the place of the line number in the message.
    EXPECT_EQ(result.errors, (std::vector<std::string>{"/nonexistent/script.txt: cannot open"}));
}

// The shipped scripts (the demo of `make play`) must stay valid.
TEST(InputScriptTest, ShippedScriptsParse) {
    const char* assets = std::getenv("TOWNLET_ASSETS");
    // Has to stop the test here, because building a path from a null pointer is undefined.
    ASSERT_NE(assets, nullptr);
    int seen = 0;
    // Looks only at the folder itself, not at folders inside it. If scripts is missing, the
    // iterator throws and the test fails.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(assets) / "scripts")) {
        if (entry.path().extension() != ".txt")
            continue;
        ++seen;
        auto result = InputScript::Load(entry.path());
        EXPECT_TRUE(result.ok) << entry.path() << ": "
                               << (result.errors.empty() ? "" : result.errors[0]);
    }
    // Without this the test would pass when the folder holds no .txt file, having checked nothing.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace engine
