/*
 * Converts points between world space, viewport fractions and screen pixels, and keeps the current
 * engine's list of enabled cameras. Screen points become viewport fractions, ViewportToCamera
 * turns those into camera space, and the transform's rotation and position carry them into the
 * world; the opposite direction goes through a CameraProjection snapshot. The pixel rect is
 * computed from Screen on each call, so camera results follow a size change while a kept snapshot
 * does not. OnActivate and OnDeactivate maintain the list that Main and AllCameras read.
 */
#include "platform/input/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/EngineModule.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Screen.h"

namespace engine {

namespace {

// Enabled cameras in the order they were enabled.
class CameraRegistry : public EngineModule {
  public:
    explicit CameraRegistry(Engine&) {}
    std::vector<Ref<Camera>> cameras;
};

// Half the view's height at depth 1: 60 degrees gives tan(30 degrees), about 0.577.
float TanHalfFov(float degrees) {
    return std::tan(degrees * 0.5f * MathUtil::kDeg2Rad);
}

// Keeps divisions defined for points on the camera plane.
float SafeDepth(float z) {
    constexpr float kMin = 1e-7f;
    if (std::fabs(z) >= kMin)
        return z;
    // The sign is kept so that a point just behind the plane still projects as one behind; zero
    // counts as in front.
    return z < 0 ? -kMin : kMin;
}

}  // namespace

Ref<Camera> Camera::Main() {
    Engine* e = Engine::TryCurrent();
    if (!e)
        return {};
    for (const Ref<Camera>& ref : e->GetModule<CameraRegistry>().cameras)
        if (Camera* c = ref.Get(); c && c->IsActiveAndEnabled() && c->CompareTag("MainCamera"))
            return ref;
    return {};
}

std::vector<Ref<Camera>> Camera::AllCameras() {
    std::vector<Ref<Camera>> out;
    AllCameras(out);
    return out;
}

void Camera::AllCameras(std::vector<Ref<Camera>>& out) {
    out.clear();
    if (Engine* e = Engine::TryCurrent())
        for (const Ref<Camera>& ref : e->GetModule<CameraRegistry>().cameras)
            if (Camera* c = ref.Get(); c && c->IsActiveAndEnabled())
                out.push_back(ref);
}

void Camera::OnActivate() {
    auto& list = Engine::Current().GetModule<CameraRegistry>().cameras;
    Ref<Camera> self(this);
    // A camera already listed keeps its place, and with it its rank for Main().
    if (std::find(list.begin(), list.end(), self) == list.end())
        list.push_back(self);
}

void Camera::OnDeactivate() {
    if (auto* registry = Engine::Current().FindModule<CameraRegistry>()) {
        auto& list = registry->cameras;
        // The others keep their order, while this camera goes to the end when it is activated
        // again, so Main() may then pick a different one.
        list.erase(std::remove(list.begin(), list.end(), Ref<Camera>(this)), list.end());
    }
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::Aspect() const {
    if (aspect_ > 0)
        return aspect_;
    Rect px = PixelRect();
    // An empty rect gives 1 instead of a division by zero, and fabs keeps the aspect positive for
    // a rect with a negative width or height.
    return px.height != 0 && px.width != 0 ? std::fabs(px.width / px.height) : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // The view matrix is the inverse of the camera's pose; the unit scale keeps the object's own
    // scale out of it.
    return Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic_) {
        float s = orthographicSize_;
        return Matrix4x4::Ortho(-s * aspect, s * aspect, -s, s, nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect, nearClipPlane_, farClipPlane_);
}

Vector3 Camera::ViewportToCamera(Vector3 viewport, float depth) const {
    // Maps 0..1 to -1..1, so viewport 0.5 is the center, 0.
    float nx = viewport.x * 2 - 1, ny = viewport.y * 2 - 1;
    float aspect = Aspect();
    if (orthographic_)
        return {nx * orthographicSize_ * aspect, ny * orthographicSize_, depth};
    float tanHalf = TanHalfFov(fieldOfView_);
    // The view widens in proportion to depth. With a 60 degree view, aspect 2 and depth 10,
    // viewport (1, 0.5) gives nx = 1 and ny = 0, so the point is about (11.55, 0, 10).
    return {nx * tanHalf * aspect * depth, ny * tanHalf * depth, depth};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    Rect px = PixelRect();
    float vx = px.width != 0 ? (p.x - px.x) / px.width : 0.0f;
    float vy = px.height != 0 ? (p.y - px.y) / px.height : 0.0f;
    return {vx, vy, p.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect px = PixelRect();
    return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    const Transform& t = GetTransform();
    Quaternion rot = t.Rotation();
    Vector3 origin = t.Position() + rot * ViewportToCamera(viewportPoint, nearClipPlane_);
    // Orthographic rays are all parallel to the forward axis. Perspective rays fan out from the
    // camera, and taking the point at depth 1 rather than at the near distance keeps the direction
    // nonzero even with a near plane of 0.
    Vector3 direction =
        orthographic_ ? rot * Vector3::Forward() : rot * ViewportToCamera(viewportPoint, 1.0f);
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    return ScreenPointToRay(Vector3(screenPoint));
}

CameraProjection Camera::Projection() const {
    const Transform& t = GetTransform();
    CameraProjection p;
    p.position = t.Position();
    // Inverting once here leaves a subtraction and a rotation per point to reach camera space.
    p.toCamera = Quaternion::Inverse(t.Rotation());
    p.orthographic = orthographic_;
    p.halfHeight = orthographic_ ? orthographicSize_ : TanHalfFov(fieldOfView_);
    p.aspect = Aspect();
    p.pixels = PixelRect();
    return p;
}

Vector3 CameraProjection::WorldToViewport(Vector3 worldPoint) const {
    Vector3 local = toCamera * (worldPoint - position);
    float nx, ny;
    if (orthographic) {
        nx = local.x / (halfHeight * aspect);
        ny = local.y / halfHeight;
    } else {
        float d = SafeDepth(local.z);
        nx = local.x / (d * halfHeight * aspect);
        ny = local.y / (d * halfHeight);
    }
    // z is the true depth, not the clamped one. Behind a perspective camera the negative divisor
    // mirrors x and y, so such a point can still land inside 0..1; test the sign of z before using
    // it.
    return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, local.z};
}

Vector3 CameraProjection::WorldToScreen(Vector3 worldPoint) const {
    Vector3 v = WorldToViewport(worldPoint);
    return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    return Projection().WorldToViewport(worldPoint);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return Projection().WorldToScreen(worldPoint);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const Transform& t = GetTransform();
    // The point's z is used as the depth, so with z = 0 a perspective camera returns its own
    // position whatever x and y are.
    return t.Position() + t.Rotation() * ViewportToCamera(viewportPoint, viewportPoint.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

}  // namespace engine
