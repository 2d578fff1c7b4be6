#pragma once
// PointerEventData: what the event system knows about one finger, handed to every pointer
// handler. The same object lives from the press to the release of that finger; handlers may read
// it freely and may clear pointerDrag in OnInitializePotentialDrag or OnBeginDrag to refuse a drag.

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/math/Math.h"
#include "platform/input/Camera.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

/// Which button a pointer event comes from (touches are always Left).
enum class PointerButton : int {
    Left = 0,   ///< The primary button; every touch.
    Right = 1,  ///< The secondary button.
    Middle = 2  ///< The middle button.
};

/// One UI element found under a screen point.
struct RaycastResult {
    Ref<SceneObject> object;  ///< The hit graphic's object; none when nothing was hit.
    Ref<Graphic> graphic;     ///< The hit graphic.
    Ref<Canvas> canvas;       ///< The root canvas the graphic is drawn on.
    Vector2 screenPosition;   ///< The screen point tested (pixels, origin bottom-left).
    int sortingOrder = 0;     ///< Sorting order of the graphic's canvas.
    int depth = 0;            ///< Draw position: higher is drawn later (on top).

    /// True when something was hit and is still alive.
    bool IsValid() const { return static_cast<bool>(object); }
};

/// The state of one finger as seen by UI handlers.
struct PointerEventData {
    int pointerId = -1;                   ///< The finger id.
    Vector2 position;                     ///< Current screen position.
    Vector2 delta;                        ///< Movement since the previous frame.
    Vector2 pressPosition;                ///< Screen position at the press.
    Ref<SceneObject> pointerEnter;        ///< Object the pointer is over (for enter/exit).
    Ref<SceneObject> pointerPress;        ///< Object that took the press (down or click handler).
    Ref<SceneObject> rawPointerPress;     ///< Object hit at the press, handler or not.
    Ref<SceneObject> pointerDrag;         ///< Object that takes drag events.
    RaycastResult pointerCurrentRaycast;  ///< What lies under the pointer this frame.
    RaycastResult pointerPressRaycast;    ///< What lay under the pointer at the press.
    Ref<Camera> pressEventCamera;         ///< Camera of the pressed canvas; none for overlay.
    Ref<Camera> enterEventCamera;         ///< Camera of the canvas under the pointer now.
    bool eligibleForClick = false;        ///< Cleared once the pointer dragged.
    bool dragging = false;                ///< A drag began (past the threshold).
    bool useDragThreshold = true;         ///< False: a drag begins at the first move.
    int clickCount = 0;                   ///< 1 while a click is delivered.
    PointerButton button = PointerButton::Left;  ///< Always Left for touches.

    /// True when the pointer moved this frame.
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    /// The object under the pointer now (none when the pointer is not over UI).
    SceneObject* CurrentObject() const { return pointerCurrentRaycast.object.Get(); }
};

}  // namespace engine
