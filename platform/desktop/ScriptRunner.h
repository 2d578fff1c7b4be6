#pragma once
// ScriptRunner: plays a parsed input script into the current engine, one frame at a time. The
// front end calls BeforeFrame(dt) before every Engine::Step(dt); the runner queues simulated
// touches and returns once the commands due in this frame are done (see InputScript.h for how
// many frames each command takes). It only reads the scene (widget centres, texts) and feeds
// SimulatedInput, so a player could do everything a script does.

#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/InputScript.h"

namespace engine {

/// Plays an input script.
class ScriptRunner {
  public:
    /// Called for a screenshot command with the file name stem; the next drawn frame is saved.
    using ScreenshotRequest = std::function<void(const std::string& name)>;

    /// Takes the commands to play; screenshot requests go to onScreenshot (may be empty).
    ScriptRunner(std::vector<ScriptCommand> commands, ScreenshotRequest onScreenshot);

    /// Runs the commands due before the next frame of dt seconds; false when the script has
    /// ended and needs no more frames (the commands left took no frame time).
    bool BeforeFrame(float dt);
    /// True once every command ran and the last wait is over.
    bool Finished() const;
    /// Number of failed commands (missing widgets, expect-text mismatches).
    int Failures() const { return failures_; }

  private:
    // Runs one command; returns true when the command lets frames run before the next one.
    bool Execute(const ScriptCommand& command);
    void Fail(const ScriptCommand& command, const std::string& why);
    static Vector2 ToScreen(Vector2 reference);

    std::vector<ScriptCommand> commands_;
    ScreenshotRequest onScreenshot_;
    std::size_t next_ = 0;
    double waitSeconds_ = 0;
    float frameDt_ = 0;
    int waitFrames_ = 0;
    bool releaseAfterTap_ = false;
    int failures_ = 0;
};

}  // namespace engine
