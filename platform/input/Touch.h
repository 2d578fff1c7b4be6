#pragma once
// Touch: one finger on the screen during one frame.

#include "platform/core/math/Vector2.h"

namespace engine {

/// What a finger did since the previous frame.
enum class TouchPhase : int {
    Began = 0,       ///< The finger went down.
    Moved = 1,       ///< The finger moved.
    Stationary = 2,  ///< The finger stayed down without moving.
    Ended = 3,       ///< The finger lifted.
    Canceled = 4     ///< The system took the touch away.
};

/// A finger's state this frame. Screen pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = -1;      ///< Stable id while the finger is down; -1 for the empty touch.
    Vector2 position;       ///< Position now.
    Vector2 deltaPosition;  ///< Movement since the previous frame (zero in Began).
    TouchPhase phase = TouchPhase::Canceled;  ///< The empty touch reads as Canceled.
    int tapCount = 0;                         ///< 1 for a real touch, 0 for the empty one.
};

}  // namespace engine
