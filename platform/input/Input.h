#pragma once
// Input: the game's read-only view of touches (static facade over the current engine's
// InputModule), and SimulatedInput, the API that tests, input scripts and the desktop front end
// (the mouse is finger 0) drive it with. Values change only in the frame's input phase.

#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/input/Touch.h"

namespace engine {

/// Touches of the current frame.
class Input {
  public:
    /// Number of fingers this frame (0 when none is down).
    static int TouchCount();
    /// The touch at index (0..TouchCount()-1, in the order fingers went down); an out-of-range
    /// index logs a warning and returns the empty Touch (fingerId -1, Canceled).
    static Touch GetTouch(int index);
    /// The first touch's position, or the last position a finger had, as (x, y, 0); zero before
    /// any touch.
    static Vector3 MousePosition();
    /// True while the first finger is down (button 0 only; other buttons read false).
    static bool GetMouseButton(int button);
    /// True in the frame the first finger began (button 0 only).
    static bool GetMouseButtonDown(int button);
    /// True in the frame the first finger ended or was canceled (button 0 only).
    static bool GetMouseButtonUp(int button);
};

/// Drives the touches; every call takes effect at the next frame's input phase.
class SimulatedInput {
  public:
    /// Puts finger fingerId down at a screen position (pixels, origin bottom-left).
    static void Press(int fingerId, Vector2 position);
    /// Moves a finger that is down.
    static void Move(int fingerId, Vector2 position);
    /// Lifts a finger.
    static void Release(int fingerId);
    /// Cancels a finger's touch.
    static void Cancel(int fingerId);
};

}  // namespace engine
