#pragma once
// UiTestDriver: drives UI widgets through simulated touches, for tests and input scripts. Every
// gesture queues SimulatedInput events and steps the current engine by frameSeconds per frame
// (press, one frame per move, release, one frame after), so handlers have run when it returns.
// Widgets are found by object name ("PlayButton", first active match) or by a path whose first
// name is any active object and the rest a child path ("Canvas/Bar/PlayButton").

#include <optional>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Vector2.h"

namespace engine {

class SceneObject;
class UiTransform;

/// Touch gestures on UI widgets.
class UiTestDriver {
  public:
    /// Frame length used when stepping (1/60 s).
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    /// The active object with this name or path, or null (an error is logged).
    static Ref<SceneObject> Find(std::string_view nameOrPath);
    /// The screen centre of the widget, or nothing when it is missing or has no UiTransform.
    static std::optional<Vector2> ScreenCenterOf(std::string_view nameOrPath);

    /// Taps the widget's centre with one finger; false (logged) when it is not found.
    static bool Tap(std::string_view nameOrPath, int fingerId = 0);
    /// Presses at the centre, moves by screenDelta in `moves` equal steps, releases.
    static bool Drag(std::string_view nameOrPath, Vector2 screenDelta, int moves = 5,
                     int fingerId = 0);
    /// A quick drag: two moves.
    static bool Swipe(std::string_view nameOrPath, Vector2 screenDelta, int fingerId = 0);

    /// Taps a screen point.
    static void TapAt(Vector2 screenPoint, int fingerId = 0);
    /// Drags between screen points in `moves` equal steps (at least one).
    static void DragAt(Vector2 from, Vector2 to, int moves = 5, int fingerId = 0);

    /// Puts a finger down, then runs one frame.
    static void Press(Vector2 screenPoint, int fingerId = 0);
    /// Moves a finger that is down, then runs one frame.
    static void Move(Vector2 screenPoint, int fingerId = 0);
    /// Lifts a finger, then runs one frame.
    static void Release(int fingerId = 0);
    /// Runs frames of kFrameSeconds.
    static void Step(int frames = 1);
};

}  // namespace engine
