/*
 * Converts screen points to points on a rectangle's plane and back, for hit tests and pointer
 * handling. The containment test calls the local-point conversion, which calls the ray and plane
 * intersection, and a false result passes straight up that chain. A null camera means that screen
 * coordinates serve directly as world x and y, in both directions. The intersection and
 * ScreenCenter update the layout first, so the rect may change although it is passed as const.
 */
#include "ui/RectTransformUtility.h"

#include <cmath>

#include "input/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& worldPoint) {
    // Layout may be stale right after a load or a re-parent; bring this chain up to date.
    const_cast<RectTransform&>(rect).ApplyLayoutUpwards();
    // Without a camera the ray starts at the screen point on z = 0 and runs along Forward.
    Vector3 origin(screenPoint.x, screenPoint.y, 0);
    Vector3 direction = Vector3::Forward();
    if (camera) {
        Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
        origin = ray.origin;
        direction = ray.direction;
    }
    Vector3 normal = rect.Forward();
    float facing = Vector3::Dot(direction, normal);
    // A ray almost parallel to the plane has no usable hit, and dividing by such a small number
    // would give huge values.
    if (std::fabs(facing) < 1e-6f)
        return false;
    // Solves for the distance at which the ray meets the plane: origin z 0, direction (0, 0, 1)
    // and a plane at z = 5 with the same normal give t = 5 / 1 = 5.
    float t = Vector3::Dot(rect.Position() - origin, normal) / facing;
    // A negative t lies behind the camera. Without a camera it is accepted, as the rect may then
    // sit on either side of z = 0.
    if (camera && t < 0)
        return false;
    worldPoint = origin + direction * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    return rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (!camera)
        return Vector2(worldPoint.x, worldPoint.y);
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

Camera* RectTransformUtility::EventCameraOf(const RectTransform& rect) {
    Canvas* canvas = rect.FindCanvas();
    return canvas ? canvas->EventCamera() : nullptr;
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform& rect) {
    const_cast<RectTransform&>(rect).ApplyLayoutUpwards();
    Rect r = rect.GetRect();
    // GetRect is in local space, so the centre must go to world space before it can be projected.
    Vector3 world = rect.TransformPoint(Vector3(r.Center().x, r.Center().y, 0));
    return WorldToScreenPoint(EventCameraOf(rect), world);
}

}  // namespace engine
