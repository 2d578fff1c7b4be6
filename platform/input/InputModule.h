#pragma once
// InputModule: the engine module that owns the touches, the screen size and the simulated input.
//
// Frame step Input (OnInput, FramePriority::kTouches): touches that ended or were canceled last
// frame are dropped, the others become Stationary, then the queued simulated events are applied in
// order. A finger shows Began for exactly one frame: a move in that frame only updates its
// position, and a release (or cancel) in that frame, with everything queued after it for that
// finger, waits for the next frame. Touches are listed in the order their fingers went down. Then
// the pointer listeners run in the order they were added, still inside the input step. The UI event
// system has its own entry in that step at a later priority (FramePriority::kUiEvents), so it
// always sees this frame's touches.

#include <functional>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Object.h"
#include "platform/core/math/Vector2.h"
#include "platform/input/Touch.h"

namespace engine {

class Engine;

/// The input module of an engine.
class InputModule : public EngineModule {
  public:
    /// Creates the input module of an engine, with a 1920 x 1080 screen and no fingers.
    explicit InputModule(Engine& engine);

    /// Applies queued events and runs the pointer listeners (frame step Input, priority Touches).
    void OnInput();

    /// Fingers down this frame (including those that ended this frame).
    const std::vector<Touch>& Touches() const { return touches_; }
    /// Position of the first touch, or the last position a finger had (zero before any).
    Vector2 PointerPosition() const;

    /// Queues a finger press at a screen position, applied at the next input phase.
    void QueuePress(int fingerId, Vector2 position);
    /// Queues a move of a finger that is down.
    void QueueMove(int fingerId, Vector2 position);
    /// Queues the release of a finger.
    void QueueRelease(int fingerId);
    /// Queues the cancel of a finger (the system took the touch away).
    void QueueCancel(int fingerId);

    /// Screen width in pixels (default 1920).
    int ScreenWidth() const { return screenWidth_; }
    /// Screen height in pixels.
    int ScreenHeight() const { return screenHeight_; }
    /// Sets the screen size; sizes below 1 x 1 are refused with a warning.
    void SetScreenSize(int width, int height);

    /// Adds a function called every input phase right after touches are read; owner (may be
    /// null) names it in error logs. Returns an id for RemovePointerListener.
    int AddPointerListener(std::function<void()> listener, const Object* owner = nullptr);
    /// Removes a listener; unknown ids are ignored.
    void RemovePointerListener(int id);

  private:
    enum class EventKind { Press, Move, Release, Cancel };
    struct Event {
        EventKind kind;
        int fingerId;
        Vector2 position;
    };
    struct Listener {
        int id;
        std::function<void()> fn;
        const Object* owner;
    };
    // Returns false when the event must wait for the next frame.
    bool Apply(const Event& e, std::vector<int>& begunNow);
    Touch* Find(int fingerId);

    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    Vector2 lastPosition_;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
