/*
 * Plays a list of parsed commands against the running engine by feeding simulated touches for one
 * finger. Before each frame, BeforeFrame first uses up what earlier commands left pending (frame
 * waits, timed waits, then the release half of a tap), and only then takes new commands through
 * Execute. Execute's return value steers the loop: true lets a frame run, false goes straight on
 * to the next command. Failures are counted and logged, and the script carries on.
 */
#include "platform/desktop/ScriptRunner.h"

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"

namespace engine {

namespace {
constexpr int kFinger = 0;
// A wait ends when what is left is below this (float frame times do not sum exactly).
constexpr double kWaitEpsilon = 1e-6;
}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScreenshotRequest onScreenshot)
    : commands_(std::move(commands)), onScreenshot_(std::move(onScreenshot)) {}

bool ScriptRunner::Finished() const {
    return next_ >= commands_.size() && waitFrames_ == 0 && waitSeconds_ <= kWaitEpsilon &&
           !releaseAfterTap_;
}

// Scales each axis on its own, so half the reference width lands on half the screen width whatever
// the aspect ratio.
Vector2 ScriptRunner::ToScreen(Vector2 reference) {
    return Vector2(
        reference.x * static_cast<float>(Screen::Width()) / InputScript::kReferenceWidth,
        reference.y * static_cast<float>(Screen::Height()) / InputScript::kReferenceHeight);
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
    ++failures_;
    Debug::LogError("Input script line " + std::to_string(command.line) + ": " + why);
}

// At most one pending item is handled per call, so a wait or release takes a whole frame before
// new commands start.
bool ScriptRunner::BeforeFrame(float dt) {
    frameDt_ = dt;
    if (waitFrames_ > 0) {
        --waitFrames_;
        return true;
    }
    if (waitSeconds_ > kWaitEpsilon) {
        waitSeconds_ -= dt;
        return true;
    }
    if (releaseAfterTap_) {
        releaseAfterTap_ = false;
        SimulatedInput::Release(kFinger);
        return true;  // the release frame runs; the next command waits for the frame after
    }
    while (next_ < commands_.size()) {
        // The index moves on before the command runs, so no command is executed twice.
        const ScriptCommand& command = commands_[next_++];
        if (Execute(command))
            return true;
    }
    return false;
}

bool ScriptRunner::Execute(const ScriptCommand& command) {
    switch (command.op) {
        case ScriptOp::Wait:
            if (command.seconds <= kWaitEpsilon)
                return false;
            // With dt 0.02, a wait of 0.05 leaves 0.03 here, then 0.01, then -0.01: three frames
            // in all.
            waitSeconds_ = command.seconds - frameDt_;  // this frame is the first of the wait
            return true;
        case ScriptOp::Frames:
            if (command.frames <= 0)
                return false;
            waitFrames_ = command.frames - 1;  // this frame is the first one
            return true;
        case ScriptOp::Press:
            SimulatedInput::Press(kFinger, ToScreen(command.position));
            return true;
        case ScriptOp::Move:
            SimulatedInput::Move(kFinger, ToScreen(command.position));
            return true;
        case ScriptOp::Release:
            SimulatedInput::Release(kFinger);
            return true;
        case ScriptOp::TapAt:
            SimulatedInput::Press(kFinger, ToScreen(command.position));
            // The release is put off to the next call, so one frame runs with the finger down.
            releaseAfterTap_ = true;
            return true;
        case ScriptOp::Tap: {
            // The centre is already in screen pixels and must not go through ToScreen.
            auto center = UiTestDriver::ScreenCenterOf(command.name);
            if (!center) {
                Fail(command, "tap: no widget '" + command.name + "'");
                return false;
            }
            SimulatedInput::Press(kFinger, *center);
            releaseAfterTap_ = true;
            return true;
        }
        case ScriptOp::Screenshot:
            if (onScreenshot_)
                onScreenshot_(command.name);
            // Ending the batch here keeps later commands from changing the scene before the
            // requested frame.
            return true;
        case ScriptOp::ExpectText: {
            SceneObject* object = UiTestDriver::Find(command.name).Get();
            // The text may sit on a child of the named object.
            Text* text = object ? object->GetComponentInChildren<Text>().Get() : nullptr;
            if (!text) {
                Fail(command, "expect-text: no text at '" + command.name + "'");
            } else if (text->GetText() != command.text) {
                Fail(command, "expect-text " + command.name + ": expected '" + command.text +
                                  "', found '" + text->GetText() + "'");
            } else {
                Debug::Log("Input script line " + std::to_string(command.line) + ": " +
                           command.name + " reads '" + command.text + "'");
            }
            // Takes no frame, so several checks in a row all read the same state.
            return false;
        }
        case ScriptOp::Quit:
            Application::Quit();
            return true;
        case ScriptOp::Pause:
        case ScriptOp::Resume:
            Engine::Current().Pause(command.op == ScriptOp::Pause);
            return true;
    }
    return false;
}

}  // namespace engine
