#pragma once
// Conversions between screen points (pixels, origin bottom-left, y up), world points and points
// in a UiTransform's local rect. The camera is the rect's canvas event camera: null for overlay
// canvases, whose world space is screen pixels. A screen point becomes a ray (straight along +z
// without a camera) that meets the rect's plane; the calls fail when it cannot.

#include "platform/core/math/Math.h"

namespace engine {

class Camera;
class UiTransform;

/// UI coordinate conversions (static only).
class UiTransformUtility {
  public:
    /// World point where the screen point's ray meets the rect's plane; false when parallel or
    /// behind the camera (worldPoint is then untouched).
    static bool ScreenPointToWorldPointInRectangle(const UiTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    /// The screen point in the rect's local space (origin at the pivot); false as above.
    static bool ScreenPointToLocalPointInRectangle(const UiTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    /// True when the screen point lies inside the rect (min edges in, max edges out).
    static bool RectangleContainsScreenPoint(const UiTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    /// Screen position of a world point (for overlay, the point's x and y).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    /// The event camera of the rect's canvas (null for overlay or when it has no canvas).
    static Camera* EventCameraOf(const UiTransform& rect);
    /// Centre of the rect on screen through its canvas's camera.
    static Vector2 ScreenCenter(const UiTransform& rect);
};

}  // namespace engine
