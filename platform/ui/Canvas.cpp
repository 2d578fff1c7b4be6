/*
 * Sizes and places the rect of a screen-space root canvas, and answers which root, scale and
 * camera apply to a canvas. The event system calls UpdateLayout for each root canvas: the target
 * pixel rect is divided by the scale factor to get the size in canvas units, then the transform is
 * scaled back up to pixels or to the camera's view. The setters that affect drawing or camera
 * choice note a structure change, which makes the event system lay out fully and rebuild its draw
 * list. Questions about overlay and event camera are answered from the root's settings.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Camera.h"
#include "platform/input/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiScaler.h"
#include "platform/ui/UiTransform.h"

namespace engine {

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    // Clearing the driven flag makes the next screen-space layout count as a resize, so the
    // children are laid out even if the size comes out the same.
    if (UiTransform* rect = GetUiTransform())
        rect->drivenByCanvas_ = false;
    SceneObject::NoteStructureChange();  // the next layout places the rect anew
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    SceneObject::NoteStructureChange();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting_ = value;
    SceneObject::NoteStructureChange();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = Ref<Camera>(camera);
    SceneObject::NoteStructureChange();
}

// An enabled UiScaler overrides the stored factor. A stored factor of zero or less becomes 1,
// because UpdateLayout divides by the result.
float Canvas::ScaleFactor() const {
    auto* scaler = GetSceneObject().FindComponent<UiScaler>();
    if (scaler && scaler->Enabled()) {
        Rect pixels = TargetPixelRect();
        return scaler->ComputeScaleFactor(Vector2(pixels.width, pixels.height));
    }
    return scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
}

bool Canvas::IsRootCanvas() const {
    SceneObject* parent = GetSceneObject().Parent();
    // The search starts at the parent, since a search from this object would find this canvas
    // itself.
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // Walks all the way up and keeps the last canvas found, so the topmost one wins over nearer
    // ones.
    for (SceneObject* o = GetSceneObject().Parent(); o; o = o->Parent())
        if (auto* c = o->FindComponent<Canvas>())
            root = c;
    return *root;
}

bool Canvas::IsOverlay() const {
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    return root.renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode_ == RenderMode::ScreenSpaceCamera && !root.worldCamera_);
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
    switch (root.renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root.worldCamera_.Get();
        case RenderMode::WorldSpace:
            // A world-space root falls back to the main camera, while camera mode without a camera
            // returns null and is treated as an overlay.
            return root.worldCamera_ ? root.worldCamera_.Get() : Camera::Main().Get();
    }
    return nullptr;
}

UiTransform* Canvas::GetUiTransform() const {
    return dynamic_cast<UiTransform*>(&GetTransform());
}

Rect Canvas::TargetPixelRect() const {
    // A camera may cover just part of the screen, so its own pixel rect decides the canvas size.
    if (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_)
        return worldCamera_->PixelRect();
    return Rect(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

void Canvas::PlaceForCamera(UiTransform& rect, const Camera& camera, float scale) {
    float distance = planeDistance_;
    // Height of the camera's view at the plane: twice the orthographic size, or 2 x distance x
    // tan(half the field of view) for perspective.
    float worldHeight =
        camera.Orthographic()
            ? 2.0f * camera.OrthographicSize()
            : 2.0f * distance * std::tan(camera.FieldOfView() * 0.5f * MathUtil::kDeg2Rad);
    float pixelHeight = camera.PixelHeight() > 0 ? camera.PixelHeight() : 1.0f;
    // With orthographic size 5, 1000 pixels of height and scale 2, the view is 10 units high and
    // one canvas unit is 10 / 1000 x 2 = 0.02 world units.
    float unit = worldHeight / pixelHeight * scale;  // world units per canvas unit
    const Transform& eye = camera.GetTransform();
    Vector3 position = eye.Position() + eye.Forward() * distance;
    if (!(rect.Position() == position) || !(rect.Rotation() == eye.Rotation()))
        rect.SetPositionAndRotation(position, eye.Rotation());
    if (!(rect.LocalScale() == Vector3(unit, unit, unit)))
        rect.SetLocalScale(Vector3(unit, unit, unit));
}

void Canvas::UpdateLayout() {
    UpdateLayout(true);
}

void Canvas::UpdateLayout(bool full) {
    UiTransform* rect = GetUiTransform();
    if (!rect)
        return;
    bool screenSpace = renderMode_ != RenderMode::WorldSpace;
    // Nested and world-space canvases keep their own rect; their subtree is laid out in a full
    // pass only.
    if (!screenSpace || !IsRootCanvas()) {
        rect->drivenByCanvas_ = false;
        if (full)
            rect->ApplyLayoutToSubtree();
        return;
    }
    float scale = ScaleFactor();
    Rect pixels = TargetPixelRect();
    // A 1920 x 1080 target at scale 2 gives a 960 x 540 canvas, which the local scale of 2 set
    // below maps back to the full pixel size.
    Vector2 size(pixels.width / scale, pixels.height / scale);
    auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
    // Compared before the fields are overwritten; a canvas not yet driven counts as resized
    // whatever its values.
    bool resized = !rect->drivenByCanvas_ || !same(rect->sizeDelta_, size) ||
                   !same(rect->pivot_, Vector2(0.5f, 0.5f)) ||
                   !same(rect->anchorMin_, Vector2::Zero()) ||
                   !same(rect->anchorMax_, Vector2::Zero());
    // The fields below are written directly, so the layout epoch is raised here to make cached
    // placements out of date.
    if (resized)
        ++UiTransform::layoutEpoch_;
    rect->drivenByCanvas_ = true;
    rect->anchorMin_ = rect->anchorMax_ = Vector2::Zero();
    rect->pivot_ = Vector2(0.5f, 0.5f);
    rect->sizeDelta_ = size;
    rect->anchoredPosition_ = Vector2::Zero();
    Camera* camera = worldCamera_.Get();
    if (renderMode_ == RenderMode::ScreenSpaceCamera && camera) {
        PlaceForCamera(*rect, *camera, scale);
    } else {
        Vector3 centre(pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0);
        // Position, rotation and scale are written only when they differ, so an unchanged canvas
        // leaves its transform alone each frame.
        if (!(rect->Position() == centre) || !(rect->Rotation() == Quaternion::Identity()))
            rect->SetPositionAndRotation(centre, Quaternion::Identity());
        if (!(rect->LocalScale() == Vector3(scale, scale, scale)))
            rect->SetLocalScale(Vector3(scale, scale, scale));
    }
    rect->appliedLocal_ = Vector2(rect->LocalPosition());
    if (full || resized)
        rect->RelayoutChildren(false);  // inactive panels catch up when they are activated
}

void Canvas::OnCreate() {
    UiTransform::Ensure(GetSceneObject());
}

void Canvas::OnActivate() {
    EventSystem::Current().AddCanvas(*this);
    // Lays out at once, so the rect is already sized before the next input step.
    UpdateLayout();
}

void Canvas::OnDeactivate() {
    // Uses the lookups that can return null, so deactivation without an engine or event system
    // does nothing.
    if (Engine* e = Engine::TryCurrent())
        if (auto* events = e->FindModule<EventSystem>())
            events->RemoveCanvas(*this);
}

}  // namespace engine
