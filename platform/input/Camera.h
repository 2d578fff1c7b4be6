#pragma once
// Camera: turns between world space, the viewport and screen pixels, and makes rays through
// screen points for picking.
//
// Conventions: the camera looks along its transform's +Z with +Y up (scale is ignored). Viewport
// coordinates run 0..1 over the camera's viewport rect, screen coordinates are pixels with the
// origin at the bottom-left and y up; the z of a screen or viewport point is the distance in
// front of the camera along its forward axis. Rays start on the near plane. A perspective
// camera has a vertical field of view in degrees; an orthographic one shows orthographicSize
// world units from the view's center to its top edge. The aspect is the pixel rect's width over
// height unless set.
//
// Camera::Main() is the first camera, in the order cameras were enabled, that is enabled, on an
// active object and tagged "MainCamera"; null when none is.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Ray.h"

namespace engine {

/// A camera's projection frozen at one moment (pose, aspect, pixel rect), for drawing many
/// points in one frame; it does not follow later changes of the camera or the screen.
struct CameraProjection {
    Vector3 position;           ///< The camera's world position.
    Quaternion toCamera;        ///< World to camera rotation (the inverse of the camera's).
    bool orthographic = false;  ///< Orthographic rather than perspective.
    float halfHeight = 1;       ///< Orthographic size, or tan of half the field of view.
    float aspect = 1;           ///< Width over height.
    Rect pixels;                ///< The viewport rect in screen pixels.

    /// World point to screen pixels, exactly as Camera::WorldToScreenPoint.
    Vector3 WorldToScreen(Vector3 worldPoint) const;
    /// World point to viewport coordinates, exactly as Camera::WorldToViewportPoint.
    Vector3 WorldToViewport(Vector3 worldPoint) const;
};

/// A camera.
class Camera : public Component {
  public:
    /// A perspective camera with a 60 degree view over the whole screen.
    Camera() = default;

    /// The main camera, or none.
    static Ref<Camera> Main();
    /// Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Ref<Camera>> AllCameras();
    /// The same list written into out (emptied first), so a caller keeping out allocates nothing.
    static void AllCameras(std::vector<Ref<Camera>>& out);

    /// Vertical field of view in degrees for perspective cameras (default 60).
    float FieldOfView() const { return fieldOfView_; }
    /// Sets the vertical field of view in degrees (not checked).
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    /// True for an orthographic projection (default false).
    bool Orthographic() const { return orthographic_; }
    /// Switches between orthographic and perspective projection.
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    /// Half the view's height in world units for orthographic cameras (default 5).
    float OrthographicSize() const { return orthographicSize_; }
    /// Sets half the view's height in world units.
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    /// Near clip distance (default 0.3).
    float NearClipPlane() const { return nearClipPlane_; }
    /// Sets the near clip distance.
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    /// Far clip distance (default 1000).
    float FarClipPlane() const { return farClipPlane_; }
    /// Sets the far clip distance.
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    /// Viewport rect as fractions of the screen (default (0, 0, 1, 1)).
    const Rect& ViewportRect() const { return rect_; }
    /// Sets the viewport rect as fractions of the screen.
    void SetViewportRect(const Rect& rect) { rect_ = rect; }
    /// The viewport rect in screen pixels.
    Rect PixelRect() const;
    /// Pixel rect width.
    float PixelWidth() const { return PixelRect().width; }
    /// Pixel rect height.
    float PixelHeight() const { return PixelRect().height; }
    /// Width over height: the set aspect, else the pixel rect's (1 for an empty rect).
    float Aspect() const;
    /// Fixes the aspect (values <= 0 go back to following the pixel rect).
    void SetAspect(float aspect) { aspect_ = aspect; }
    /// Follows the pixel rect's aspect again.
    void ResetAspect() { aspect_ = 0; }

    /// The projection as it stands now (see CameraProjection).
    CameraProjection Projection() const;
    /// World to camera space (camera at the origin looking along +Z).
    Matrix4x4 WorldToCameraMatrix() const;
    /// Camera space to clip space, for renderers.
    Matrix4x4 ProjectionMatrix() const;

    /// Ray from the near plane through a screen point (z ignored).
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    /// Ray from the near plane through a screen point in pixels, as a touch gives it
    /// (Input::GetTouch(i).position).
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    /// Ray from the near plane through a viewport point (z ignored).
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    /// World point to screen pixels; z is the distance in front of the camera (negative
    /// behind it).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    /// World point to viewport coordinates; z as for WorldToScreenPoint.
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    /// Screen pixels plus a distance z in front of the camera to a world point.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    /// Viewport coordinates plus a distance z in front of the camera to a world point.
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    /// Screen pixels to viewport coordinates (z kept).
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    /// Viewport coordinates to screen pixels (z kept).
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("fieldOfView", fieldOfView_);
        v("orthographic", orthographic_);
        v("orthographicSize", orthographicSize_);
        v("nearClipPlane", nearClipPlane_);
        v("farClipPlane", farClipPlane_);
        v("rect", rect_);
    }

    /// Engine callbacks: an active, enabled camera is listed in AllCameras.
    void OnActivate() override;
    void OnDeactivate() override;

  private:
    // Camera-space point (x, y at depth 1 for perspective, world units for orthographic).
    Vector3 ViewportToCamera(Vector3 viewport, float depth) const;

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    Rect rect_{0, 0, 1, 1};
    float aspect_ = 0;  // 0: follow the pixel rect
};

}  // namespace engine
