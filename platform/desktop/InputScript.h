#pragma once
// InputScript: a timed list of touches and checks that drives a run, headless or in the window,
// through the engine's input only (so one script gives the same result in both).
//
// One command a line; blank lines and lines starting with '#' are ignored. Coordinates are pixels
// of the 1920 x 1080 reference screen with the origin at the bottom-left and y up (the engine's
// screen convention), scaled to the real screen when the command runs.
//
//   wait <seconds>              let frames run until that much game time passed (>= 0)
//   frames <n>                  let n frames run (n >= 0)
//   press <x> <y>               finger 0 goes down; one frame runs
//   move <x> <y>                finger 0 moves; one frame runs
//   release                     finger 0 lifts; one frame runs
//   tap <widget>                press at the centre of a UI widget (object name or path such as
//                               "Canvas/Panel/OkButton"), one frame, release, one frame
//   tap-at <x> <y>              the same at a screen point
//   screenshot <name>           writes <screenshot folder>/<name>.png after the next frame is
//                               drawn; name is letters, digits, '-', '_' and '.'; one frame runs
//   expect-text <widget> <text> the widget's Text (on it or below it) must read exactly <text>
//                               (the rest of the line); a mismatch is logged and fails the run
//   pause                       sends the engine's pause notification (OnPause(true)), as the
//                               window does when it is minimised; one frame runs
//   resume                      sends OnPause(false), as the window does when it is restored;
//                               one frame runs
//   quit                        asks the application to quit
//
// Parse errors name the line: "line 4: press needs two numbers: x y".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/Vector2.h"

namespace engine {

/// What a script line does.
enum class ScriptOp : int {
    Wait = 0,        ///< wait <seconds>
    Frames = 1,      ///< frames <n>
    Press = 2,       ///< press <x> <y>
    Move = 3,        ///< move <x> <y>
    Release = 4,     ///< release
    Tap = 5,         ///< tap <widget>
    TapAt = 6,       ///< tap-at <x> <y>
    Screenshot = 7,  ///< screenshot <name>
    ExpectText = 8,  ///< expect-text <widget> <text>
    Quit = 9,        ///< quit
    Pause = 10,      ///< pause
    Resume = 11      ///< resume
};

/// One parsed script line.
struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;  ///< The command.
    int line = 0;                  ///< 1-based line number in the script text.
    double seconds = 0;            ///< Wait: game seconds.
    int frames = 0;                ///< Frames: frame count.
    Vector2 position;              ///< Press, Move, TapAt: reference-screen pixels.
    std::string name;              ///< Tap, ExpectText: widget; Screenshot: file name stem.
    std::string text;              ///< ExpectText: the expected text.
};

/// Outcome of parsing a script.
struct ScriptParseResult {
    bool ok = false;                      ///< True when every line parsed.
    std::vector<ScriptCommand> commands;  ///< The commands (empty on failure).
    std::vector<std::string> errors;      ///< "line N: why", in line order.
};

/// Parsing of input scripts.
class InputScript {
  public:
    /// Width of the reference screen the coordinates are given in.
    static constexpr float kReferenceWidth = 1920.0f;
    /// Height of the reference screen.
    static constexpr float kReferenceHeight = 1080.0f;

    /// Parses script text.
    static ScriptParseResult Parse(std::string_view text);
    /// Reads and parses a script file; a missing file is one error "<path>: cannot open".
    static ScriptParseResult Load(const std::filesystem::path& path);
    /// True for a screenshot name the script may use (no folders, no dot-dot).
    static bool IsValidScreenshotName(std::string_view name);
};

}  // namespace engine
