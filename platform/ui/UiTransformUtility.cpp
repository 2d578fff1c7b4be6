/*
 * Maps screen points onto a rect's plane and rect centres back to the screen. The containment test
 * builds on the local conversion, which builds on the world conversion, and a failure at the
 * bottom passes up as false. The world conversion and ScreenCenter lay out the rect and its
 * ancestors first, so these calls can move transforms although they take a const rect.
 */
#include "platform/ui/UiTransformUtility.h"

#include <cmath>

#include "platform/input/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTransform.h"

namespace engine {

bool UiTransformUtility::ScreenPointToWorldPointInRectangle(const UiTransform& rect,
                                                            Vector2 screenPoint,
                                                            const Camera* camera,
                                                            Vector3& worldPoint) {
    // Layout may be stale right after a load or a re-parent; bring this chain up to date.
    const_cast<UiTransform&>(rect).ApplyLayoutUpwards();
    Vector3 origin(screenPoint.x, screenPoint.y, 0);
    Vector3 direction = Vector3::Forward();
    if (camera) {
        Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
        origin = ray.origin;
        direction = ray.direction;
    }
    Vector3 normal = rect.Forward();
    float facing = Vector3::Dot(direction, normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::fabs(facing) < 1e-6f)
        return false;
    // Distance along the ray to the plane through the pivot. From z 0 looking along +z at an
    // unrotated rect at z 5, it is 5 / 1 = 5.
    float t = Vector3::Dot(rect.Position() - origin, normal) / facing;
    // Without a camera a negative distance is accepted, so an overlay rect at z -5 can still be
    // hit.
    if (camera && t < 0)
        return false;
    worldPoint = origin + direction * t;
    return true;
}

bool UiTransformUtility::ScreenPointToLocalPointInRectangle(const UiTransform& rect,
                                                            Vector2 screenPoint,
                                                            const Camera* camera,
                                                            Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    // Going to local space removes the rect's rotation and scale, so the point can be compared
    // with GetRect directly.
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool UiTransformUtility::RectangleContainsScreenPoint(const UiTransform& rect, Vector2 screenPoint,
                                                      const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    return rect.GetRect().Contains(local);
}

Vector2 UiTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera)
        return Vector2(worldPoint.x, worldPoint.y);
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

Camera* UiTransformUtility::EventCameraOf(const UiTransform& rect) {
    Canvas* canvas = rect.FindCanvas().Get();
    return canvas ? canvas->EventCamera() : nullptr;
}

Vector2 UiTransformUtility::ScreenCenter(const UiTransform& rect) {
    const_cast<UiTransform&>(rect).ApplyLayoutUpwards();
    Rect r = rect.GetRect();
    // The transform's position is the pivot, not the centre: with pivot (0, 0) and size 100 x 40,
    // the local centre is (50, 20).
    Vector3 world = rect.TransformPoint(Vector3(r.Center().x, r.Center().y, 0));
    return WorldToScreenPoint(EventCameraOf(rect), world);
}

}  // namespace engine
